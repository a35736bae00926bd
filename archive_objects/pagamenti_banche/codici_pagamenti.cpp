/*
 * Converts payment codes to single-bit numbers and back: due-date types by shifting, start dates
 * and tax charging through small tables without descriptions.
 */
#include "archive_objects/pagamenti_banche/codici_pagamenti.hpp"

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

namespace {

constexpr VoceCodice kDecorrenze[] = {{"0", 1, ""}, {"1", 2, ""}, {"2", 4, ""}};
constexpr VoceCodice kAddebitiImposta[] = {{"S", 1, ""}, {"I", 2, ""}, {"N", 4, ""}};
constexpr TabellaCodici decorrenze{kDecorrenze};
constexpr TabellaCodici addebitiImposta{kAddebitiImposta};

constexpr int kUltimoCodiceScadenza = 6;

}  // namespace

int32_t fnEnumTipoScadenzaFromValue(int32_t codice) {
    // Code 0 gives 1, code 3 gives 8 and code 6 gives 64. The range test comes first because
    // shifting by a negative count is undefined.
    return codice >= 0 && codice <= kUltimoCodiceScadenza ? int32_t{1} << codice : 0;
}

// The loop can skip code 0 because value 1 falls through to the final 0, as does a value outside
// the set, such as 3.
int32_t fnValueTipoScadenzaFromEnum(int32_t valore) {
    for (int32_t codice = 1; codice <= kUltimoCodiceScadenza; ++codice)
        if (valore == (int32_t{1} << codice)) return codice;
    return 0;
}

int32_t fnEnumDecorrenzaFromValue(std::string_view codice) {
    return decorrenze.enumDaValore(codice);
}
std::string fnValueDecorrenzaFromEnum(int32_t valore) {
    return decorrenze.valoreDaEnum(valore);
}
int32_t fnEnumAddebitoImpostaFromValue(std::string_view codice) {
    return addebitiImposta.enumDaValore(codice);
}
std::string fnValueAddebitoImpostaFromEnum(int32_t valore) {
    return addebitiImposta.valoreDaEnum(valore);
}

}  // namespace kal::archivi
