#pragma once
// tabdma: the code tables of the public-sector declaration, "/usr/lav/base/tabdma" (and the tables
// of the same layout the look-ups are given by name). The record type begins every key: "C" the
// funds, "D" the cessation and suspension codes, "I" the kinds of employment, "S" the kinds of
// service, "V" the kinds of payment owed, "P" the kinds of contribution of amortisation plans. A
// row is found by its numeric code (key 0) or by its alphanumeric code (key 1).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabdma {

inline constexpr Campo TBDMA_TREC{"TBDMA_TREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TBDMA_CODICE{"TBDMA_CODICE", 1, 2, TipoCampo::Intero, 0};
// The management of a fund ("1" pensions ... "5" ENAM), for the rows of type "C".
inline constexpr Campo TBDMA_FLAGTIPO{"TBDMA_FLAGTIPO", 3, 1, TipoCampo::Testo, 0};
inline constexpr Campo TBDMA_DESCR{"TBDMA_DESCR", 4, 512, TipoCampo::Testo, 0};
// The alphanumeric code: the look-ups use its first 2 characters.
inline constexpr Campo TBDMA_CODALFA{"TBDMA_CODALFA", 2038, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TBDMA_TREC, TBDMA_CODICE, TBDMA_FLAGTIPO, TBDMA_DESCR,
                                  TBDMA_CODALFA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
// Only some record types carry an alphanumeric code: the others share a blank one.
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 1), parteTesto(2038, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tabdma", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabdma
