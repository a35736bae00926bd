#include "filing_engine/tfr_funds/quote_tesoreria_mesi.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace dp = pds::dip;
namespace fo = pds::fondo;
namespace lf = labor::files;

constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;
constexpr int LUNGHEZZA_RECORD = 2048;
// Fund table.
constexpr int CODICE_TABELLA_FONDI = 83;

int periodo(int anno, int mese) {
    return anno * 100 + mese;
}

// The fund's rate of the employee (his own, else the fund table's) when his fund record is read
// and is not of type 'F'; zero otherwise.
Dec aliquotaFondoDipendente(const char* dipendente) {
    const int codice = pds::intero(dipendente, dp::DIP_CODICE_FONDO);
    const int sottocodice = pds::intero(dipendente, dp::DIP_SOTTOCODICE_FONDO);
    if (codice == 0 || sottocodice == 0) return Dec();
    std::vector<char> fondo(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(sottocodice, codice, CODICE_TABELLA_FONDI,
                                            "/usr/pag/base/fondo", fondo.data(), 1) != 1 ||
        pds::lettera(fondo.data(), fo::FO_ESCLUSO) == 'F')
        return Dec();
    const Dec propria = pds::dec(dipendente, dp::DIP_ALIQUOTA_FONDO);
    return propria.zero() ? pds::dec(fondo.data(), fo::FO_ALIQUOTA) : propria;
}

struct Scansione {
    const char* parametri;
    const char* dipendente;
    char* mesi;
    int* contatore;
    RigaQualificaTfr riga;
    const VisitaBustaTfr* visita;
    bool conVoce;  // with the worker's record: a month that declares CF01 is passed over
    VoceDM10 voce;
};

int visitaBusta(char* busta, void* dati) {
    auto* s = static_cast<Scansione*>(dati);
    if (s->conVoce && fnEsisteVoceFondoPeriodo(&s->voce, pds::intero(busta, bu::BU_MESE),
                                               pds::intero(busta, bu::BU_ANNO), "CF01") == 1)
        return 3;
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, conguaglio.data(), lf::MODO_LEGGI,
                                                           aziendaParametri(s->parametri), 0) != 0)
        return 3;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    const bool letta = fnPreparaDatiQualifica(busta, conguaglio.data(), qualifica.data()) == 1;
    if (!letta && s->riga == RigaQualificaTfr::Richiesta) return 3;
    fnTfrMeseCorrente(s->parametri, s->dipendente, busta, s->mesi, s->contatore);
    if (*s->visita) (*s->visita)(busta, letta ? qualifica.data() : nullptr);
    return 1;
}

}  // namespace

void fnTfrMeseCorrente(const char* parametri, const char* dipendente, const char* busta,
                       char* mesi, int* contatore) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mesi == nullptr || mese < 1 || mese > 12) return;
    const Dec quotaBusta = pds::dec(busta, bu::BU_QUOTA_TFR_MESE);
    Dec quota = quotaBusta;
    const int32_t scelta = pds::data(dipendente, dp::DIP_DATA_SCELTA);
    const bool primaDelMese =
        periodo(anno, mese) < periodo(annoParametri(parametri), meseParametri(parametri));
    if (scelta > 0 && !quota.zero() && primaDelMese &&
        periodo(anno, mese) >
            periodo(core::dataDaNumero(scelta).anno, core::dataDaNumero(scelta).mese) &&
        quota == pds::dec(busta, bu::BU_DIVISORE_QUOTE) &&
        fnEsisteCausaleClasseBuste(parametri, aziendaParametri(parametri), anno, mese,
                                   pds::intero(busta, bu::BU_DIPENDENTE), "COTFRM") == 1) {
        const Dec aliquota = aliquotaFondoDipendente(dipendente);
        if (!aliquota.zero())
            quota -= arrotondatoValuta(Dec::dividi(quota * aliquota, Dec::daIntero(100)));
    }
    char* entrata = mesi + LD * (mese - 1);
    (Dec::carica(entrata, LD) + quota).salva(entrata, LD);
    if (!quotaBusta.zero() && contatore != nullptr) ++*contatore;
}

int fnTfrMesiRapporto(const char* parametri, const char* mtele, const char* dipendente, int anno,
                      int daMese, int aMese, char* mesi, int* contatore, RigaQualificaTfr riga,
                      const VisitaBustaTfr& visita) {
    Scansione s{parametri, dipendente, mesi, contatore, riga, &visita, mtele != nullptr, {}};
    if (s.conVoce) sbInizializzaVoceDM10(&s.voce, parametri, mtele);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", aziendaParametri(parametri));
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    bool aperto = true;
    auto scandisci = [&](int a, int da, int fino) {
        if (da > fino || !aperto) return;
        if (lf::fnLAVFunzioneStandardLetturaBusteExW32(percorso.c_str(), a, da, numero, "AB", 0,
                                                       fino, ' ', 0, 0, visitaBusta, &s) < 0)
            aperto = false;
    };
    if (daMese <= 0 && aMese <= 0) {
        scandisci(anno - 1, 12 + daMese, 12 + aMese);
    } else if (daMese <= 0) {
        scandisci(anno - 1, 12 + daMese, 12);
        scandisci(anno, 1, aMese);
    } else {
        scandisci(anno, daMese, aMese);
    }
    if (!aperto) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), "buste");
        return -1;
    }
    return 0;
}

}  // namespace kal::filing
