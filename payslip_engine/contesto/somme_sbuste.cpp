#include "payslip_engine/contesto/somme_sbuste.hpp"

#include <array>
#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace lf = labor::files;
using core::Dec;

namespace bu = pds::buste;
namespace sb = pds::sbuste;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_DATA = 4;

bool genereAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool genereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

bool stessaData(const char* a, const char* b) {
    return std::memcmp(a, b, LUNGHEZZA_DATA) == 0;
}

// An amount of the payslip's S data; zero when the payslip has none.
Dec importoSBuste(const char* busta, const pds::Campo& importo) {
    // A fresh zeroed buffer for each payslip, so no amount is carried over from the one before.
    std::array<char, lf::LUNGHEZZA_RECORD_SBUSTE> sbuste{};
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return Dec();
    return pds::dec(sbuste.data(), importo);
}

struct Somma {
    Dec totale;
    // Borrowed, not copied: the date must stay in place until the reading ends.
    const char* data = nullptr;  // the date that selects the payslips, or none
};

int sommaImportoSBuste(char* busta, void* dati) {
    auto& somma = *static_cast<Somma*>(dati);
    if (!genereAB(*pds::posto(busta, bu::BU_GENERE))) return 1;
    // Without a date every A or B payslip counts. The answer is 1 for a skipped payslip as well as
    // for an added one.
    if (somma.data != nullptr && !stessaData(pds::posto(busta, bu::BU_DATA_ASSUNZIONE), somma.data))
        return 1;
    somma.totale += importoSBuste(busta, sb::SB_FONDO_PENSIONE_SGRAVATO);
    return 1;
}

int sommaImportiFondo(char* busta, void* dati) {
    auto& somma = *static_cast<Somma*>(dati);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genereAB(genere)) {
        // This callback needs a date, which sbSommaImportiBusteFondo always sets.
        if (stessaData(pds::posto(busta, bu::BU_DATA_ASSUNZIONE), somma.data))
            somma.totale += importoSBuste(busta, sb::SB_IMPORTO_2);
    } else if (genereCIL(genere)) {
        if (stessaData(pds::posto(busta, bu::BU_DATA_ASSUNZIONE_CIL), somma.data))
            somma.totale += pds::dec(busta, bu::BU_IMPORTO_CIL_2);
    }
    return 1;
}

}  // namespace

void sbSommaImportoSBuste(int anno, int daMese, int aMese, int dipendente, int limite, int genere,
                          int numero, char* totale, const char* dataFiltro) {
    if (totale == nullptr) return;
    // The sum goes on from what `totale` holds: 100 on entry and payslips of 20 and 30 give 150.
    // For the bare sum the caller must pass a decimal zero.
    Somma somma{Dec::carica(totale, LUNGHEZZA_DECIMALE), dataFiltro};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, daMese, dipendente, "AB", limite, aMese, genere,
                                             numero, 0, sommaImportoSBuste, &somma);
    somma.totale.salva(totale, LUNGHEZZA_DECIMALE);
}

void sbSommaImportiBusteFondo(const char* record, int limite, char* totale) {
    if (record == nullptr || totale == nullptr) return;
    const char genere = *pds::posto(record, bu::BU_GENERE);
    if (!genereAB(genere) && !genereCIL(genere)) return;
    Somma somma{
        Dec::carica(totale, LUNGHEZZA_DECIMALE),
        pds::posto(record, genereAB(genere) ? bu::BU_DATA_ASSUNZIONE : bu::BU_DATA_ASSUNZIONE_CIL)};
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(record, bu::BU_ANNO), 1, pds::intero(record, bu::BU_DIPENDENTE), "ABCIL",
        limite, pds::intero(record, bu::BU_MESE), genere, pds::intero(record, bu::BU_NUMERO), 0,
        sommaImportiFondo, &somma);
    somma.totale.salva(totale, LUNGHEZZA_DECIMALE);
}

}  // namespace kal::payslip
