#pragma once
// The figures of the No Tax Area (tax years before 2007) that the host shows in its recalculation
// windows: the first bytes of the calculation context's 2,048-byte result block, which the
// engine clears before each computation and copies to the host record. The monthly deduction and
// the seasonal workers' deduction lay the block out in two ways; each figure is written by its
// slot number (1-14 and 1-21).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ricalcolo_notax {

// The monthly deduction: ceiling, base deduction and the category's text and additional
// deduction (both proportioned to the days), the coefficient's numerator, the constant 100, the
// percentage, base plus additional, the deduction, the days, the master's presumed income, the
// numeric sheet's percentage, base plus additional again, and the numeric sheet's deduction.
inline constexpr Campo RN_TETTO{"RN_TETTO", 0, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_BASE{"RN_BASE", 7, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_CATEGORIA{"RN_CATEGORIA", 14, 10, TipoCampo::Testo, 0};
inline constexpr Campo RN_AGGIUNTIVA{"RN_AGGIUNTIVA", 24, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_NUMERATORE{"RN_NUMERATORE", 31, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_CENTO{"RN_CENTO", 38, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_PERCENTUALE{"RN_PERCENTUALE", 45, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_DEDUZIONE_TEORICA{"RN_DEDUZIONE_TEORICA", 52, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_DEDUZIONE{"RN_DEDUZIONE", 59, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_GIORNI{"RN_GIORNI", 66, 2, TipoCampo::Intero, 0};
inline constexpr Campo RN_REDDITO_PRESUNTO{"RN_REDDITO_PRESUNTO", 68, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RN_PERCENTUALE_NUMERICA{"RN_PERCENTUALE_NUMERICA", 75, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo RN_DEDUZIONE_TEORICA_RICALCOLATA{"RN_DEDUZIONE_TEORICA_RICALCOLATA", 82, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo RN_DEDUZIONE_NUMERICA{"RN_DEDUZIONE_NUMERICA", 89, 7, TipoCampo::Decimale,
                                             5};

// In slot order: slot n is campi[n - 1].
inline constexpr Campo campi[] = {RN_TETTO,
                                  RN_BASE,
                                  RN_CATEGORIA,
                                  RN_AGGIUNTIVA,
                                  RN_NUMERATORE,
                                  RN_CENTO,
                                  RN_PERCENTUALE,
                                  RN_DEDUZIONE_TEORICA,
                                  RN_DEDUZIONE,
                                  RN_GIORNI,
                                  RN_REDDITO_PRESUNTO,
                                  RN_PERCENTUALE_NUMERICA,
                                  RN_DEDUZIONE_TEORICA_RICALCOLATA,
                                  RN_DEDUZIONE_NUMERICA};

inline constexpr Tracciato tracciato{"ricalcolo_notax", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ricalcolo_notax

namespace kal::pds::ricalcolo_notax_stagionale {

// The seasonal worker's deduction: base days, category text, days before the payslip, the
// payslip's own days, days up to it, income before it, of it and up to it, the year's base
// deduction and its proportioned part, the category's additional deduction, the divisor 365 and
// the proportioned additional part, the deduction up to the payslip, the ceiling, the numerator,
// the text "100,00", the percentage, the reduced deduction, what was granted before and the
// payslip's amount.
inline constexpr Campo RS_GIORNI_BASE{"RS_GIORNI_BASE", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_CATEGORIA{"RS_CATEGORIA", 2, 10, TipoCampo::Testo, 0};
inline constexpr Campo RS_GIORNI_PRECEDENTI{"RS_GIORNI_PRECEDENTI", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_GIORNI_BUSTA{"RS_GIORNI_BUSTA", 14, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_GIORNI_TOTALI{"RS_GIORNI_TOTALI", 16, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_REDDITO_PRECEDENTE{"RS_REDDITO_PRECEDENTE", 18, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo RS_REDDITO_BUSTA{"RS_REDDITO_BUSTA", 25, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_REDDITO_TOTALE{"RS_REDDITO_TOTALE", 32, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_BASE_ANNO{"RS_BASE_ANNO", 39, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_QUOTA_BASE{"RS_QUOTA_BASE", 46, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_AGGIUNTIVA_ANNO{"RS_AGGIUNTIVA_ANNO", 53, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_DIVISORE{"RS_DIVISORE", 60, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_QUOTA_AGGIUNTIVA{"RS_QUOTA_AGGIUNTIVA", 62, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_DEDUZIONE{"RS_DEDUZIONE", 69, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_TETTO{"RS_TETTO", 76, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_NUMERATORE{"RS_NUMERATORE", 83, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_TESTO_CENTO{"RS_TESTO_CENTO", 90, 6, TipoCampo::Testo, 0};
inline constexpr Campo RS_PERCENTUALE{"RS_PERCENTUALE", 96, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_DEDUZIONE_RIDOTTA{"RS_DEDUZIONE_RIDOTTA", 103, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RS_CONCESSA_PRECEDENTE{"RS_CONCESSA_PRECEDENTE", 110, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo RS_IMPORTO_BUSTA{"RS_IMPORTO_BUSTA", 117, 7, TipoCampo::Decimale, 5};

// In slot order: slot n is campi[n - 1].
inline constexpr Campo campi[] = {
    RS_GIORNI_BASE,       RS_CATEGORIA,           RS_GIORNI_PRECEDENTI,
    RS_GIORNI_BUSTA,      RS_GIORNI_TOTALI,       RS_REDDITO_PRECEDENTE,
    RS_REDDITO_BUSTA,     RS_REDDITO_TOTALE,      RS_BASE_ANNO,
    RS_QUOTA_BASE,        RS_AGGIUNTIVA_ANNO,     RS_DIVISORE,
    RS_QUOTA_AGGIUNTIVA,  RS_DEDUZIONE,           RS_TETTO,
    RS_NUMERATORE,        RS_TESTO_CENTO,         RS_PERCENTUALE,
    RS_DEDUZIONE_RIDOTTA, RS_CONCESSA_PRECEDENTE, RS_IMPORTO_BUSTA};

inline constexpr Tracciato tracciato{"ricalcolo_notax_stagionale", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ricalcolo_notax_stagionale

namespace kal::pds::ricalcolo_notax_family {

// The No Tax Family figures of the host's recalculation window: the threshold, the spouse,
// children "F", children "M", further flag, disabled children and other dependants shares, an
// unused slot, the income, threshold plus total less income, the constant 100, the percentage,
// the total before and after the coefficient, the master's income and the numeric sheet's
// percentage and total.
inline constexpr Campo RF_SOGLIA{"RF_SOGLIA", 0, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_CONIUGE{"RF_CONIUGE", 7, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_FIGLI_F{"RF_FIGLI_F", 14, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_FIGLI_M{"RF_FIGLI_M", 21, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_ULTERIORE{"RF_ULTERIORE", 28, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_FIGLI_H{"RF_FIGLI_H", 35, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_ALTRI{"RF_ALTRI", 42, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_LIBERO{"RF_LIBERO", 49, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_REDDITO{"RF_REDDITO", 56, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_NUMERATORE{"RF_NUMERATORE", 63, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_CENTO{"RF_CENTO", 70, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_PERCENTUALE{"RF_PERCENTUALE", 77, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_TOTALE_PRIMA{"RF_TOTALE_PRIMA", 84, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_TOTALE_DOPO{"RF_TOTALE_DOPO", 91, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RF_REDDITO_ANAGRAFICA{"RF_REDDITO_ANAGRAFICA", 98, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo RF_PERCENTUALE_NUMERICA{"RF_PERCENTUALE_NUMERICA", 105, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo RF_TOTALE_NUMERICA{"RF_TOTALE_NUMERICA", 112, 7, TipoCampo::Decimale, 5};

// In slot order: slot n is campi[n - 1].
inline constexpr Campo campi[] = {RF_SOGLIA,
                                  RF_CONIUGE,
                                  RF_FIGLI_F,
                                  RF_FIGLI_M,
                                  RF_ULTERIORE,
                                  RF_FIGLI_H,
                                  RF_ALTRI,
                                  RF_LIBERO,
                                  RF_REDDITO,
                                  RF_NUMERATORE,
                                  RF_CENTO,
                                  RF_PERCENTUALE,
                                  RF_TOTALE_PRIMA,
                                  RF_TOTALE_DOPO,
                                  RF_REDDITO_ANAGRAFICA,
                                  RF_PERCENTUALE_NUMERICA,
                                  RF_TOTALE_NUMERICA};

inline constexpr Tracciato tracciato{"ricalcolo_notax_family", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ricalcolo_notax_family
