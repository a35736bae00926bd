#include "filing_engine/posting/voci_periodo_buste.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;

constexpr int LUNGHEZZA_DECIMALE = 7;
// The items of a termination or adjustment payslip: ten codes and their amounts.
constexpr int NUMERO_VOCI = bu::BU_VOCE_CODICE_CIL.ripetizioni;

bool isGenereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

// The month's first payslip of the worker, which posts the items of the month once.
bool primaBustaMese(const char* busta, int azienda) {
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return false;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    return genere == 'A' || (genere == 'B' && fnEsisteBustaTipoAAzienda(busta, azienda) == 0);
}

// The DM10 code of an item's definition: 57, else the number at 55 as "%-4d"; blank when none.
std::string codiceDM10(const char* causa) {
    std::string codice(pds::posto(causa, ca::CA_CODICE_DM10), 4);
    if (codice == "    ") {
        const int numero = pds::intero(causa, ca::CA_CODICE_DM10_NUMERICO);
        if (numero != 0) codice = fmt::format("{:<4d}", numero).substr(0, 4);
    }
    return codice;
}

void postaVociBusta(const char* parametri, const char* mtele, const char* qualifica,
                    const char* voci) {
    std::vector<char> causa(ca::tracciato.lunghezza, 0);
    auto voce = std::make_unique<VoceDM10>();
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codiceVoce = pds::intero(voci, bu::BU_VOCE_CODICE_CIL, i);
        if (codiceVoce == 0) break;
        core::Dec importo = pds::dec(voci, bu::BU_VOCE_IMPORTO_CIL, i);
        if (importo.zero() || fnLeggiCausa(codiceVoce, causa.data()) != 1) continue;
        const std::string codice = codiceDM10(causa.data());
        if (codice == "    ") continue;
        if (importo.segno() < 0) importo = -importo;
        sbInizializzaVoceDM10(voce.get(), parametri, mtele);
        voce->RecordQualifica = qualifica;
        std::memcpy(voce->Codice, codice.data(), sizeof voce->Codice);
        importo.salva(voce->Importo, LUNGHEZZA_DECIMALE);
        if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
        fnPostaVoceDM10(voce.get());
    }
}

}  // namespace

void sbPostaVociPeriodoBuste(const char* parametri, const char* /*azienda*/, const char* mtele,
                             const char* /*dipendente*/, const char* busta, const char* qualifica) {
    const int ditta = aziendaParametri(parametri);
    if (!primaBustaMese(busta, ditta)) return;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r, bu::BU_TIPO, pds::lettera(busta, bu::BU_TIPO));
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    // The month's payslips are filed by kind after the month: the walk starts at the first
    // termination or adjustment kind, past the base and additional payslips it would skip, and
    // at the lowest payslip number.
    pds::setLettera(r, bu::BU_GENERE, 'C');
    pds::setIntero(r.data(), bu::BU_NUMERO, std::numeric_limits<int16_t>::min());
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r, bu::BU_TIPO) != pds::lettera(busta, bu::BU_TIPO) ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese)
            break;
        if (isGenereCIL(pds::lettera(r, bu::BU_GENERE)))
            postaVociBusta(parametri, mtele, qualifica, r.data());
    }
}

}  // namespace kal::filing
