/*
 * Adds one amount over a range of payslips to a total the caller already holds. Each public
 * function loads that seven-byte total into a Somma, has the standard payslip reader call a
 * visitor on the payslips it selects, and saves the total back. The Somma reaches the visitor
 * through an untyped pointer, so the type passed and the type cast to must stay the same. As the
 * sum starts from the incoming value, `totale` must hold a valid decimal before the call.
 */
#include "payslip_engine/somme_sbuste.hpp"

#include <array>
#include <cstring>

#include "payslip_engine/campi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace cb = campi_busta;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_DATA = 4;
// Payslips of kinds A and B: date of hiring; S data: the two amounts totalled.
constexpr int DATA_ASSUNZIONE = 1540;
constexpr int SBUSTE_IMPORTO_498 = 498;
constexpr int SBUSTE_IMPORTO_FONDO = 447;
// Payslips of kinds C, I and L: the date and the building-fund amount of the record itself.
constexpr int DATA_ALTRI_GENERI = 12;
constexpr int IMPORTO_FONDO_ALTRI_GENERI = 107;

bool genereAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool genereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

bool stessaData(const char* a, const char* b) {
    return std::memcmp(a, b, LUNGHEZZA_DATA) == 0;
}

// The amount at `offset` of the payslip's S data; zero when the payslip has none.
Dec importoSBuste(const char* busta, int offset) {
    std::array<char, lf::LUNGHEZZA_RECORD_SBUSTE> sbuste{};
    // Any result other than 0 gives zero, so a payslip whose S data cannot be read leaves the sum
    // unchanged.
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return Dec();
    return Dec::carica(sbuste.data() + offset, LUNGHEZZA_DECIMALE);
}

struct Somma {
    Dec totale;
    const char* data = nullptr;  // the date that selects the payslips, or none
};

int sommaImportoSBuste(char* busta, void* dati) {
    auto& somma = *static_cast<Somma*>(dati);
    if (!genereAB(busta[cb::TIPO])) return 1;
    // Without a date every A or B payslip counts; with one, only those with the same four date
    // bytes.
    if (somma.data != nullptr && !stessaData(busta + DATA_ASSUNZIONE, somma.data)) return 1;
    somma.totale += importoSBuste(busta, SBUSTE_IMPORTO_498);
    return 1;
}

int sommaImportiFondo(char* busta, void* dati) {
    auto& somma = *static_cast<Somma*>(dati);
    const char genere = busta[cb::TIPO];
    if (genereAB(genere)) {
        // The date is compared without a null test: the only caller always points it into its own
        // record.
        if (stessaData(busta + DATA_ASSUNZIONE, somma.data))
            somma.totale += importoSBuste(busta, SBUSTE_IMPORTO_FONDO);
    } else if (genereCIL(genere)) {
        // These kinds carry the amount in the payslip itself, so no S data are read for them.
        if (stessaData(busta + DATA_ALTRI_GENERI, somma.data))
            somma.totale += Dec::carica(busta + IMPORTO_FONDO_ALTRI_GENERI, LUNGHEZZA_DECIMALE);
    }
    return 1;
}

}  // namespace

void sbSommaImportoSBuste(int anno, int daMese, int aMese, int dipendente, int limite, int genere,
                          int numero, char* totale, const char* dataFiltro) {
    if (totale == nullptr) return;
    Somma somma{Dec::carica(totale, LUNGHEZZA_DECIMALE), dataFiltro};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, daMese, dipendente, "AB", limite, aMese, genere,
                                             numero, 0, sommaImportoSBuste, &somma);
    somma.totale.salva(totale, LUNGHEZZA_DECIMALE);
}

void sbSommaImportiBusteFondo(const char* record, int limite, char* totale) {
    if (record == nullptr || totale == nullptr) return;
    const char genere = record[cb::TIPO];
    // A record of another kind leaves the total untouched, as there is no known place to take its
    // date from.
    if (!genereAB(genere) && !genereCIL(genere)) return;
    Somma somma{Dec::carica(totale, LUNGHEZZA_DECIMALE),
                record + (genereAB(genere) ? DATA_ASSUNZIONE : DATA_ALTRI_GENERI)};
    // The period runs from month 1 to the record's own month of the same year: a record of month 5
    // asks for months 1 to 5.
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        core::caricaInt16(record + cb::ANNO), 1, core::caricaInt16(record + cb::DIPENDENTE),
        "ABCIL", limite, core::caricaInt16(record + cb::MESE), genere,
        core::caricaInt16(record + cb::NUMERO), 0, sommaImportiFondo, &somma);
    somma.totale.salva(totale, LUNGHEZZA_DECIMALE);
}

}  // namespace kal::payslip
