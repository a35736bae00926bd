#pragma once
// sub_dati_conguaglio: the new-adjustment data of a collaborators' payslip, the record 'E' of the
// company's "abuste" (2,048 bytes, the payslip's key after the letter): the year-end figures and
// the results of the month that the adjustment takes up.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_dati_conguaglio {

inline constexpr Campo SC_TIPO{"SC_TIPO", 0, 1, TipoCampo::Testo, 0};
// An extra company contribution of the adjustment.
inline constexpr Campo SC_CONTRIBUTO_AGGIUNTIVO{"SC_CONTRIBUTO_AGGIUNTIVO", 503, 7,
                                                TipoCampo::Decimale, 5};
// The default of the payslip's second master code (the master's at 553).
inline constexpr Campo SC_CODICE_584{"SC_CODICE_584", 584, 2, TipoCampo::Intero, 0};
// The net IRPEF and the net pay at the end of the month's computation.
inline constexpr Campo SC_IRPEF_NETTA{"SC_IRPEF_NETTA", 1083, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NETTO{"SC_NETTO", 1090, 7, TipoCampo::Decimale, 5};
// The IRPEF taxable of the adjustment.
inline constexpr Campo SC_IMPONIBILE_FISCALE{"SC_IMPONIBILE_FISCALE", 1097, 7, TipoCampo::Decimale,
                                             5};
// The total of the deductions and credits.
inline constexpr Campo SC_TOTALE_DETRAZIONI_CREDITI{"SC_TOTALE_DETRAZIONI_CREDITI", 1174, 7,
                                                    TipoCampo::Decimale, 5};
// The tax credits of the year.
inline constexpr Campo SC_CREDITI_ANNO{
    "SC_CREDITI_ANNO", 1363, 7, TipoCampo::Decimale, 5, "", 2, 7};
// The further deduction of D.L. 3/2020 of the month.
inline constexpr Campo SC_DETRAZIONE_DL3_MESE{"SC_DETRAZIONE_DL3_MESE", 1632, 7,
                                              TipoCampo::Decimale, 5};
// The carried further deduction and its credit.
inline constexpr Campo SC_ULTERIORE_DETRAZIONE{
    "SC_ULTERIORE_DETRAZIONE", 1923, 7, TipoCampo::Decimale, 5, "", 2, 7};

// Three characters of the master (its 1919) that the adjustment keeps.
inline constexpr Campo SC_CODICE_2028{"SC_CODICE_2028", 2028, 3, TipoCampo::Testo, 0};

// 'S': the payslip of a ceased collaborator; the save then marks 1922 with 'X'.
inline constexpr Campo SC_CESSATO_RICHIESTO{"SC_CESSATO_RICHIESTO", 1921, 1, TipoCampo::Testo, 0};
// 'X' once the save saw 1921 'S'.
inline constexpr Campo SC_CESSATO_SEGNATO{"SC_CESSATO_SEGNATO", 1922, 1, TipoCampo::Testo, 0};
// The spouse deduction of the year the save carries onto the numeric sheet.
inline constexpr Campo SC_DETRAZIONE_CONIUGE{"SC_DETRAZIONE_CONIUGE", 1854, 7, TipoCampo::Decimale,
                                             5};
// The children deduction of the year.
inline constexpr Campo SC_DETRAZIONE_FIGLI{"SC_DETRAZIONE_FIGLI", 1861, 7, TipoCampo::Decimale, 5};
// The child-in-place-of-spouse deduction of the year.
inline constexpr Campo SC_DETRAZIONE_FIGLIO_IN_LUOGO{"SC_DETRAZIONE_FIGLIO_IN_LUOGO", 1875, 7,
                                                     TipoCampo::Decimale, 5};
// The other family members' deduction of the year.
inline constexpr Campo SC_DETRAZIONE_ALTRI_FAMILIARI{"SC_DETRAZIONE_ALTRI_FAMILIARI", 1889, 7,
                                                     TipoCampo::Decimale, 5};
// The annual bonus of the year.
inline constexpr Campo SC_BONUS_ANNUALE{"SC_BONUS_ANNUALE", 209, 7, TipoCampo::Decimale, 5};
// The integrative treatment of the year.
inline constexpr Campo SC_TRATTAMENTO_INTEGRATIVO{"SC_TRATTAMENTO_INTEGRATIVO", 1618, 7,
                                                  TipoCampo::Decimale, 5};
// The further deduction of the year.
inline constexpr Campo SC_ULTERIORE_DETRAZIONE_ANNO{"SC_ULTERIORE_DETRAZIONE_ANNO", 1639, 7,
                                                    TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {SC_TIPO,
                                  SC_CODICE_2028,
                                  SC_CONTRIBUTO_AGGIUNTIVO,
                                  SC_CODICE_584,
                                  SC_IRPEF_NETTA,
                                  SC_NETTO,
                                  SC_IMPONIBILE_FISCALE,
                                  SC_TOTALE_DETRAZIONI_CREDITI,
                                  SC_CREDITI_ANNO,
                                  SC_DETRAZIONE_DL3_MESE,
                                  SC_ULTERIORE_DETRAZIONE,
                                  SC_CESSATO_RICHIESTO,
                                  SC_CESSATO_SEGNATO,
                                  SC_DETRAZIONE_CONIUGE,
                                  SC_DETRAZIONE_FIGLI,
                                  SC_DETRAZIONE_FIGLIO_IN_LUOGO,
                                  SC_DETRAZIONE_ALTRI_FAMILIARI,
                                  SC_BONUS_ANNUALE,
                                  SC_TRATTAMENTO_INTEGRATIVO,
                                  SC_ULTERIORE_DETRAZIONE_ANNO};

inline constexpr Tracciato tracciato{"sub_dati_conguaglio", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_dati_conguaglio
