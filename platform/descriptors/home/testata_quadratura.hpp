#pragma once
// testata_quadratura: the company heading (record type 3) of the reconciliation prints, in the
// text area of a print job: the position's atele record, the job's code, the company's name and,
// in the company print, the balance of the atele totals and the month's name.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::testata_quadratura {

// The atele record of the position.
inline constexpr Campo T3_ATELE{"T3_ATELE", 0, 512, TipoCampo::Testo, 0};
// Company name of the worker print, its two parts joined.
inline constexpr Campo T3_NOME_AZIENDA{"T3_NOME_AZIENDA", 528, 50, TipoCampo::Testo, 0};
inline constexpr Campo T3_CODICE_STAMPA{"T3_CODICE_STAMPA", 578, 4, TipoCampo::Testo, 0};
// The same bytes as the print job fills them: the print date.
inline constexpr Campo T3_DATA_STAMPA{"T3_DATA_STAMPA", 578, 4,
                                      TipoCampo::Data,  0,   "T3_CODICE_STAMPA"};
// Company name of the company print, as the company record's two parts.
inline constexpr Campo T3_RAGIONE_SOCIALE{"T3_RAGIONE_SOCIALE", 582, 40, TipoCampo::Testo, 0};
inline constexpr Campo T3_RAGIONE_SOCIALE_2{"T3_RAGIONE_SOCIALE_2", 622, 25, TipoCampo::Testo, 0};
// Debit total minus credit total of the atele record, rounded to the currency.
inline constexpr Campo T3_DIFFERENZA{"T3_DIFFERENZA", 647, 7, TipoCampo::Decimale, 5};
// The month's name, blank-filled.
inline constexpr Campo T3_MESE{"T3_MESE", 654, 15, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    T3_ATELE,           T3_NOME_AZIENDA,      T3_CODICE_STAMPA, T3_DATA_STAMPA,
    T3_RAGIONE_SOCIALE, T3_RAGIONE_SOCIALE_2, T3_DIFFERENZA,    T3_MESE};

inline constexpr Tracciato tracciato{"testata_quadratura", 1024, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::testata_quadratura
