#include "filing_engine/tfr_funds/recuperi_tfr.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/tfr_funds/archivio_mtele402.hpp"
#include "filing_engine/tfr_funds/rectfrso_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/rectfrso.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace rs = pds::rectfrso;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_IMPORTO = 7;
// The solidarity-contract table of "/usr/pag/base/tabe": record kind 'S' (layout code 83), the
// DM10 codes of the quota before and after 24 September 2015.
constexpr int TABE_SOLIDARIETA = 'S';
constexpr int LUNGHEZZA_CODICE = 4;

bool codiceVuoto(const char* c) {
    for (int i = 0; i < LUNGHEZZA_CODICE; ++i)
        if (c[i] != ' ' && c[i] != '\0') return false;
    return true;
}

// The two codes of solidarity table `numero`; false when the table record is not read.
bool codiciTabella(int numero, char* ante, char* post) {
    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(numero, 0, TABE_SOLIDARIETA, "/usr/pag/base/tabe",
                                            tabe.data(), 0) != 1)
        return false;
    std::memcpy(ante, pds::posto(tabe.data(), pds::tabe::TE_CODICE_TFR_ANTE), LUNGHEZZA_CODICE);
    std::memcpy(post, pds::posto(tabe.data(), pds::tabe::TE_CODICE_TFR_POST), LUNGHEZZA_CODICE);
    return true;
}

}  // namespace

void sbElaboraRecuperiTFR(const char* parametri, const char* mtele, const char* /*azienda*/,
                          const char* dipendente, const char* busta, int* flag) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr || busta == nullptr)
        return;
    const int azienda = aziendaParametri(parametri);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, 0);
    int numeroPosizione = 0;
    const bool accentrata = fnLeggiPosizioneINPS_ConAccentramento(azienda, posizione.data()) == 1;
    if (accentrata) {
        if (pds::testo(mtele, pds::mtele::MT_POSIZIONE) !=
            pds::testo(posizione.data(), pds::inps::IN_CODICE))
            return;
    } else {
        numeroPosizione =
            fnCercaPosizioneINPS_DaMatricola(azienda, pds::posto(mtele, pds::mtele::MT_POSIZIONE));
    }

    Dec ante, post;
    char codiceAnte[LUNGHEZZA_CODICE];
    char codicePost[LUNGHEZZA_CODICE];
    std::memset(codiceAnte, ' ', LUNGHEZZA_CODICE);
    std::memset(codicePost, ' ', LUNGHEZZA_CODICE);
    int tabella = 0;
    const bool letto = fnScorriRectfrsoMese(parametri, dipendente,
                                            accentrata ? -1 : numeroPosizione, [&](const char* r) {
                                                const Dec importo = pds::dec(r, rs::RS_IMPORTO);
                                                if (importo.zero()) return;
                                                if (pds::lettera(r, rs::RS_TIPO_QUOTA) == 'X')
                                                    post = post + importo;
                                                else
                                                    ante = ante + importo;
                                                tabella = pds::intero(r, rs::RS_TABELLA);
                                                codiciTabella(tabella, codiceAnte, codicePost);
                                            });
    if (!letto) return;
    // Without an amount to recover nothing is written: the payslip's R data are not read.
    if (ante.zero() && post.zero()) return;

    const char genere = pds::lettera(busta, pds::buste::BU_GENERE);
    if (genere == 'A' || genere == 'B') {
        std::vector<char> datiR(LUNGHEZZA_RECORD, 0);
        if (labor::files::fnLAVAccessoDatiArchivioRBusteWithPathNameW32(busta, datiR.data(), 1,
                                                                        azienda, 0) == 0) {
            const int numero = pds::intero(datiR.data(), pds::rbuste::RB_TABELLA_FONDO);
            if (codiciTabella(numero, codiceAnte, codicePost)) tabella = numero;
        }
    }

    const struct {
        const Dec& totale;
        const char* codice;
    } quote[] = {{ante, codiceAnte}, {post, codicePost}};
    for (const auto& q : quote) {
        if (q.totale.zero()) continue;
        if (!codiceVuoto(q.codice)) {
            char importo[LUNGHEZZA_IMPORTO];
            q.totale.salva(importo, LUNGHEZZA_IMPORTO);
            fnScriviMtele402(mtele, busta, q.codice, importo, 0, nullptr);
            if (flag != nullptr) *flag |= FLAG_RECUPERO_TFR;
        } else if (tabella > 0) {
            fnScriviMtele402(mtele, busta, nullptr, nullptr, tabella, nullptr);
        }
    }
}

void sbRecuperiTfrBustaConguaglio(const char* parametri, const char* azienda,
                                  const char* dipendente, const char* /*datiAggiuntivi*/,
                                  const char* busta, const char* bustaConguaglio, const char* mtele,
                                  int* flag) {
    if (parametri == nullptr || busta == nullptr || bustaConguaglio == nullptr) return;
    const int codiceAzienda = aziendaParametri(parametri);
    std::vector<char> qualifica(LUNGHEZZA_RECORD, 0);
    if (fnPreparaDatiQualifica(busta, nullptr, qualifica.data()) != 1) return;
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(
            bustaConguaglio, conguaglio.data(), 1, codiceAzienda, 0) != 0)
        return;
    if (fnCreaArchivioCodiciPostati() >= 0 && fnEsisteBustaBaseAzienda(busta, codiceAzienda) != 1 &&
        fnEsisteBustaTipoAAzienda(busta, codiceAzienda) != 1)
        sbElaboraRecuperiTFR(parametri, mtele, azienda, dipendente, busta, flag);
    sbCancellaArchivioCodiciPostati();
}

}  // namespace kal::filing
