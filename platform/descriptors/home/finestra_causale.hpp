#pragma once
// finestra_causale: the 2,048-byte work record of a payslip operation as the engine hands it to
// the host's entry windows of the pay items that need more than a grid row (notice, military
// recall, blood donation) and to the header window of an item: the payslip's key, the values of
// the payslip the window shows and changes, the periods of the item cut by year with their
// amounts, and the item's whole period.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::finestra_causale {

// The payslip's key (year, employee, month, kind) in the header window.
inline constexpr Campo FCA_CHIAVE_BUSTA{"FCA_CHIAVE_BUSTA", 1, 7, TipoCampo::Testo, 0};
// The handicap, minor-care and welfare windows: the item's code, its description and
// personalisation, the employee's code (HANDIC, ASHAND) and three values the welfare window
// starts from zero.
inline constexpr Campo FCA_CODICE_FISCALE{"FCA_CODICE_FISCALE", 65, 16, TipoCampo::Testo, 0};
inline constexpr Campo FCA_DESCRIZIONE{"FCA_DESCRIZIONE", 114, 30, TipoCampo::Testo, 0};
inline constexpr Campo FCA_CAUSALE{"FCA_CAUSALE", 180, 2, TipoCampo::Intero, 0};
// The welfare window of a collaborator's payslip takes the item's code here.
inline constexpr Campo FCA_CAUSALE_COLLABORATORE{"FCA_CAUSALE_COLLABORATORE", 170, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo FCA_WELFARE{"FCA_WELFARE", 202, 2, TipoCampo::Intero, 0, "", 3, 2};
inline constexpr Campo FCA_PERSONALIZZAZIONE{"FCA_PERSONALIZZAZIONE", 518, 6, TipoCampo::Testo, 0};
// The blood donations of the payslip, and the two further values the donation window keeps.
inline constexpr Campo FCA_DONAZIONI_SANGUE{"FCA_DONAZIONI_SANGUE", 160, 2, TipoCampo::Intero, 0};
inline constexpr Campo FCA_DONAZIONE_200{"FCA_DONAZIONE_200", 200, 1, TipoCampo::Testo, 0};
inline constexpr Campo FCA_DONAZIONE_228{"FCA_DONAZIONE_228", 228, 2, TipoCampo::Intero, 0};
// The header window: the mark of arrears of earlier years, the payslip's byte 186, the
// reference year of the arrears, the separately taxed tax, the payslip's decimal at 1819 and
// the year of the arrears deductions.
inline constexpr Campo FCA_ARRETRATI_ANNI_PRECEDENTI{"FCA_ARRETRATI_ANNI_PRECEDENTI", 184, 1,
                                                     TipoCampo::Testo, 0};
inline constexpr Campo FCA_186{"FCA_186", 186, 1, TipoCampo::Testo, 0};
inline constexpr Campo FCA_ANNO_RIFERIMENTO_VOCI{"FCA_ANNO_RIFERIMENTO_VOCI", 188, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo FCA_IMPOSTA_SEPARATA{"FCA_IMPOSTA_SEPARATA", 992, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FCA_1819{"FCA_1819", 1819, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FCA_ANNO_DETRAZIONE_ARRETRATA{"FCA_ANNO_DETRAZIONE_ARRETRATA", 1761, 2,
                                                     TipoCampo::Intero, 0};
// The weeks of a military recall and of a notice.
inline constexpr Campo FCA_SETTIMANE_RICHIAMO{"FCA_SETTIMANE_RICHIAMO", 1512, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo FCA_SETTIMANE_PREAVVISO{"FCA_SETTIMANE_PREAVVISO", 1763, 2,
                                               TipoCampo::Intero, 0};
// The item's period cut by year: three pairs of dates and their amounts.
inline constexpr Campo FCA_PERIODO_INIZIO{
    "FCA_PERIODO_INIZIO", 1995, 4, TipoCampo::Data, 0, "", 3, 4};
inline constexpr Campo FCA_PERIODO_FINE{"FCA_PERIODO_FINE", 2007, 4, TipoCampo::Data, 0, "", 3, 4};
inline constexpr Campo FCA_PERIODO_IMPORTO{
    "FCA_PERIODO_IMPORTO", 2019, 7, TipoCampo::Decimale, 5, "", 3, 7};
// The item's whole period.
inline constexpr Campo FCA_INIZIO{"FCA_INIZIO", 2040, 4, TipoCampo::Data, 0};
inline constexpr Campo FCA_FINE{"FCA_FINE", 2044, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {FCA_CHIAVE_BUSTA,
                                  FCA_CODICE_FISCALE,
                                  FCA_DESCRIZIONE,
                                  FCA_DONAZIONI_SANGUE,
                                  FCA_CAUSALE_COLLABORATORE,
                                  FCA_CAUSALE,
                                  FCA_ARRETRATI_ANNI_PRECEDENTI,
                                  FCA_186,
                                  FCA_ANNO_RIFERIMENTO_VOCI,
                                  FCA_DONAZIONE_200,
                                  FCA_WELFARE,
                                  FCA_DONAZIONE_228,
                                  FCA_PERSONALIZZAZIONE,
                                  FCA_IMPOSTA_SEPARATA,
                                  FCA_SETTIMANE_RICHIAMO,
                                  FCA_ANNO_DETRAZIONE_ARRETRATA,
                                  FCA_SETTIMANE_PREAVVISO,
                                  FCA_1819,
                                  FCA_PERIODO_INIZIO,
                                  FCA_PERIODO_FINE,
                                  FCA_PERIODO_IMPORTO,
                                  FCA_INIZIO,
                                  FCA_FINE};

inline constexpr Tracciato tracciato{"finestra_causale", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::finestra_causale
