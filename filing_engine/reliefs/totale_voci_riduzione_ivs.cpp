/*
 * Adds the amounts of a payslip's matching items onto a running total, so calls over several
 * payslips accumulate. The caller must therefore set the total to a valid decimal before the first
 * call; a null pointer leaves it untouched.
 */
#include "filing_engine/reliefs/totale_voci_riduzione_ivs.hpp"

#include "filing_engine/archives/campi_record.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/cbuste.hpp"

namespace kal::filing {

namespace {
namespace cb = pds::cbuste;
constexpr int NUMERO_VOCI = 40;

bool voceRiduzioneIVS(int codice) {
    // Codes 10471 to 10473 lie between the two ranges and are not counted.
    return (codice >= 10465 && codice <= 10470) || (codice >= 10474 && codice <= 10497);
}
}  // namespace

void sbTotaleVociRiduzioneIVS(const char* causaliBusta, char* totale) {
    if (causaliBusta == nullptr || totale == nullptr) return;
    core::Dec somma = campi::decimale(totale, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = static_cast<int>(pds::intero(causaliBusta, cb::CB_CODICE, i));
        if (codice == 0) break;
        // A total of 5 with item 10470 of 10 and item 10472 of 20 becomes 15.
        if (voceRiduzioneIVS(codice)) somma = somma + pds::dec(causaliBusta, cb::CB_IMPORTO, i);
    }
    campi::salvaDecimale(totale, 0, somma);
}

}  // namespace kal::filing
