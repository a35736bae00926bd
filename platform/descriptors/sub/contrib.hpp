#pragma once
// sub_contrib: the collaborators' contribution table "/usr/sub/base/contrib", one record per
// contribution code (the code a collaborator payslip names), read through the shared-table reader
// with its amounts converted to the payslip currency. Rates are percentages.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_contrib {

// The first rate of the half-base regime, which the collaborator's second worker record carries
// when his payslip gives none.
inline constexpr Campo CB_ALIQUOTA_MEZZO_IMPONIBILE{"CB_ALIQUOTA_MEZZO_IMPONIBILE", 89, 7,
                                                    TipoCampo::Decimale, 5};

inline constexpr Campo CB_TIPO{"CB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CB_CODICE{"CB_CODICE", 1, 2, TipoCampo::Intero, 0};
// The first band's total and collaborator's rates, the second band's, the annual threshold of the
// first band (zero: one band up to the ceiling) and the sports workers' exemption threshold.
inline constexpr Campo CB_ALIQUOTA_TOTALE_1{"CB_ALIQUOTA_TOTALE_1", 43, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CB_ALIQUOTA_COLLABORATORE_1{"CB_ALIQUOTA_COLLABORATORE_1", 50, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo CB_ALIQUOTA_TOTALE_2{"CB_ALIQUOTA_TOTALE_2", 61, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CB_ALIQUOTA_COLLABORATORE_2{"CB_ALIQUOTA_COLLABORATORE_2", 68, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo CB_SOGLIA_FASCIA_1{"CB_SOGLIA_FASCIA_1", 75, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CB_SOGLIA_ESENZIONE_SPORTIVI{"CB_SOGLIA_ESENZIONE_SPORTIVI", 82, 7,
                                                    TipoCampo::Decimale, 5};
// The second rate of the half-base regime (the collaborator's).
inline constexpr Campo CB_ALIQUOTA_MEZZO_IMPONIBILE_COLLABORATORE{
    "CB_ALIQUOTA_MEZZO_IMPONIBILE_COLLABORATORE", 96, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {CB_TIPO,
                                  CB_CODICE,
                                  CB_ALIQUOTA_TOTALE_1,
                                  CB_ALIQUOTA_COLLABORATORE_1,
                                  CB_ALIQUOTA_TOTALE_2,
                                  CB_ALIQUOTA_COLLABORATORE_2,
                                  CB_SOGLIA_FASCIA_1,
                                  CB_SOGLIA_ESENZIONE_SPORTIVI,
                                  CB_ALIQUOTA_MEZZO_IMPONIBILE,
                                  CB_ALIQUOTA_MEZZO_IMPONIBILE_COLLABORATORE};

// The record kind 'A' and the contribution code.
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sub_contrib", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_contrib
