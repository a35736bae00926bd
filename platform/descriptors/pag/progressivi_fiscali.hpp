#pragma once
// progressivi_fiscali: the summary record ('T', the year and the employee) of the archive of an
// employee's fiscal progressive figures that the caller names (2,048 bytes, keyed as the
// payslips). Its payslip records carry the payslip's own fields at their places in the payslip
// layout (buste); the summary holds the year's figures from outside the payslips: the unpaid
// payslips, the earlier employments and other positions, the previous December, the data C and
// the card acquired from another payroll.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::progressivi_fiscali {

inline constexpr Campo PFD_TIPO{"PFD_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PFD_ANNO{"PFD_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo PFD_DIPENDENTE{"PFD_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
// The taxable income and tax of the unpaid payslips (supplementary data), net of the month's
// unpaid payslips the year's figures hold.
inline constexpr Campo PFD_IMPONIBILE_NON_PAGATE{"PFD_IMPONIBILE_NON_PAGATE", 10, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo PFD_RITENUTE_NON_PAGATE{"PFD_RITENUTE_NON_PAGATE", 17, 7,
                                               TipoCampo::Decimale, 5};
// The earlier employments and the other positions of the person: taxable income, tax withheld and
// the further amount (the municipal surcharge of the other positions' adjustment payslips).
inline constexpr Campo PFD_IMPONIBILE_ALTRI_RAPPORTI{"PFD_IMPONIBILE_ALTRI_RAPPORTI", 24, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo PFD_RITENUTE_ALTRI_RAPPORTI{"PFD_RITENUTE_ALTRI_RAPPORTI", 31, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo PFD_ALTRO_ALTRI_RAPPORTI{"PFD_ALTRO_ALTRI_RAPPORTI", 38, 7,
                                                TipoCampo::Decimale, 5};
// The previous December not adjusted (numeric sheet, less its unpaid payslips).
inline constexpr Campo PFD_IMPONIBILE_DICEMBRE_PRECEDENTE{"PFD_IMPONIBILE_DICEMBRE_PRECEDENTE", 45,
                                                          7, TipoCampo::Decimale, 5};
inline constexpr Campo PFD_RITENUTE_DICEMBRE_PRECEDENTE{"PFD_RITENUTE_DICEMBRE_PRECEDENTE", 52, 7,
                                                        TipoCampo::Decimale, 5};
// The two amounts of the data C at 67 and 74.
inline constexpr Campo PFD_DATI_C_67{"PFD_DATI_C_67", 59, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PFD_DATI_C_74{"PFD_DATI_C_74", 66, 7, TipoCampo::Decimale, 5};
// The card acquired from another payroll: taxable income, tax withheld and its companion's 1504.
inline constexpr Campo PFD_IMPONIBILE_ACQUISITO{"PFD_IMPONIBILE_ACQUISITO", 73, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo PFD_RITENUTE_ACQUISITE{"PFD_RITENUTE_ACQUISITE", 80, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo PFD_ACQUISITO_1504{"PFD_ACQUISITO_1504", 87, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {PFD_TIPO,
                                  PFD_ANNO,
                                  PFD_DIPENDENTE,
                                  PFD_IMPONIBILE_NON_PAGATE,
                                  PFD_RITENUTE_NON_PAGATE,
                                  PFD_IMPONIBILE_ALTRI_RAPPORTI,
                                  PFD_RITENUTE_ALTRI_RAPPORTI,
                                  PFD_ALTRO_ALTRI_RAPPORTI,
                                  PFD_IMPONIBILE_DICEMBRE_PRECEDENTE,
                                  PFD_RITENUTE_DICEMBRE_PRECEDENTE,
                                  PFD_DATI_C_67,
                                  PFD_DATI_C_74,
                                  PFD_IMPONIBILE_ACQUISITO,
                                  PFD_RITENUTE_ACQUISITE,
                                  PFD_ACQUISITO_1504};

inline constexpr Tracciato tracciato{"progressivi_fiscali", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::progressivi_fiscali
