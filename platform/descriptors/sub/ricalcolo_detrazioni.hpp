#pragma once
// ricalcolo_detrazioni: the 2,048-byte exchange record of the collaborator's deductions window
// (the host's first operation buffer). The engine fills it with the deductions it works out
// for the open payslip and the figures they came from; the host shows them, lets the user
// change the income, the days and the options, and hands the record back to be applied.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_ricalcolo_detrazioni {

// The income for the deductions, the days of the year and the month's deductions: work, spouse,
// child in the spouse's place, children, other members.
inline constexpr Campo RD_REDDITO{"RD_REDDITO", 0, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_GIORNI_ANNO{"RD_GIORNI_ANNO", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo RD_LAVORO{"RD_LAVORO", 9, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_CONIUGE{"RD_CONIUGE", 16, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_FIGLIO_IN_LUOGO{"RD_FIGLIO_IN_LUOGO", 23, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_FIGLI{"RD_FIGLI", 30, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_ALTRI{"RD_ALTRI", 37, 7, TipoCampo::Decimale, 5};
// The same five worked out for the year.
inline constexpr Campo RD_LAVORO_ANNO{"RD_LAVORO_ANNO", 44, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_CONIUGE_ANNO{"RD_CONIUGE_ANNO", 51, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_FIGLIO_IN_LUOGO_ANNO{"RD_FIGLIO_IN_LUOGO_ANNO", 58, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo RD_FIGLI_ANNO{"RD_FIGLI_ANNO", 65, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_ALTRI_ANNO{"RD_ALTRI_ANNO", 72, 7, TipoCampo::Decimale, 5};
// The payslip's minimum-deduction choice ('S', 'N', blank), the income entered on the master and
// the days of the numeric sheet (or of the payslip).
inline constexpr Campo RD_DETRAZIONE_MINIMA{"RD_DETRAZIONE_MINIMA", 79, 1, TipoCampo::Testo, 0};
inline constexpr Campo RD_REDDITO_ANAGRAFICA{"RD_REDDITO_ANAGRAFICA", 80, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo RD_GIORNI_SCHEDA{"RD_GIORNI_SCHEDA", 87, 2, TipoCampo::Intero, 0};
// The numeric sheet's work, spouse, child-in-place, children and other-members amounts, as the
// deductions found them and as the record was compiled.
inline constexpr Campo RD_SCHEDA_LAVORO{"RD_SCHEDA_LAVORO", 89, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_SCHEDA_CONIUGE{"RD_SCHEDA_CONIUGE", 96, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_SCHEDA_FIGLIO_IN_LUOGO{"RD_SCHEDA_FIGLIO_IN_LUOGO", 103, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo RD_SCHEDA_FIGLI{"RD_SCHEDA_FIGLI", 110, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_SCHEDA_ALTRI{"RD_SCHEDA_ALTRI", 117, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_COMPILATO_LAVORO{"RD_COMPILATO_LAVORO", 124, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_COMPILATO_CONIUGE{"RD_COMPILATO_CONIUGE", 131, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_COMPILATO_FIGLIO_IN_LUOGO{"RD_COMPILATO_FIGLIO_IN_LUOGO", 138, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo RD_COMPILATO_FIGLI{"RD_COMPILATO_FIGLI", 145, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_COMPILATO_ALTRI{"RD_COMPILATO_ALTRI", 152, 7, TipoCampo::Decimale, 5};
// The annual bonus of D.L. 66/2014: due, the sheet's, worked out for the year, the sheet's again.
inline constexpr Campo RD_BONUS{"RD_BONUS", 159, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_SCHEDA_BONUS{"RD_SCHEDA_BONUS", 166, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_BONUS_ANNO{"RD_BONUS_ANNO", 173, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_COMPILATO_BONUS{"RD_COMPILATO_BONUS", 180, 7, TipoCampo::Decimale, 5};
// The income options of the payslip and of the master ('N' none, 'F' fixed, else projected), and
// the two further income amounts.
inline constexpr Campo RD_OPZIONE_REDDITO{"RD_OPZIONE_REDDITO", 187, 1, TipoCampo::Testo, 0};
inline constexpr Campo RD_OPZIONE_ANAGRAFICA{"RD_OPZIONE_ANAGRAFICA", 188, 1, TipoCampo::Testo, 0};
inline constexpr Campo RD_REDDITO_2{"RD_REDDITO_2", 189, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_REDDITO_3{"RD_REDDITO_3", 196, 7, TipoCampo::Decimale, 5};
// The integrative treatment and the further deduction of D.L. 3/2020, each as the bonus above.
inline constexpr Campo RD_TRATTAMENTO{"RD_TRATTAMENTO", 203, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_SCHEDA_TRATTAMENTO{"RD_SCHEDA_TRATTAMENTO", 210, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo RD_TRATTAMENTO_ANNO{"RD_TRATTAMENTO_ANNO", 217, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_COMPILATO_TRATTAMENTO{"RD_COMPILATO_TRATTAMENTO", 224, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo RD_ULTERIORE{"RD_ULTERIORE", 231, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_SCHEDA_ULTERIORE{"RD_SCHEDA_ULTERIORE", 238, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_ULTERIORE_ANNO{"RD_ULTERIORE_ANNO", 245, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RD_COMPILATO_ULTERIORE{"RD_COMPILATO_ULTERIORE", 252, 7, TipoCampo::Decimale,
                                              5};

inline constexpr Campo campi[] = {RD_REDDITO,
                                  RD_GIORNI_ANNO,
                                  RD_LAVORO,
                                  RD_CONIUGE,
                                  RD_FIGLIO_IN_LUOGO,
                                  RD_FIGLI,
                                  RD_ALTRI,
                                  RD_LAVORO_ANNO,
                                  RD_CONIUGE_ANNO,
                                  RD_FIGLIO_IN_LUOGO_ANNO,
                                  RD_FIGLI_ANNO,
                                  RD_ALTRI_ANNO,
                                  RD_DETRAZIONE_MINIMA,
                                  RD_REDDITO_ANAGRAFICA,
                                  RD_GIORNI_SCHEDA,
                                  RD_SCHEDA_LAVORO,
                                  RD_SCHEDA_CONIUGE,
                                  RD_SCHEDA_FIGLIO_IN_LUOGO,
                                  RD_SCHEDA_FIGLI,
                                  RD_SCHEDA_ALTRI,
                                  RD_COMPILATO_LAVORO,
                                  RD_COMPILATO_CONIUGE,
                                  RD_COMPILATO_FIGLIO_IN_LUOGO,
                                  RD_COMPILATO_FIGLI,
                                  RD_COMPILATO_ALTRI,
                                  RD_BONUS,
                                  RD_SCHEDA_BONUS,
                                  RD_BONUS_ANNO,
                                  RD_COMPILATO_BONUS,
                                  RD_OPZIONE_REDDITO,
                                  RD_OPZIONE_ANAGRAFICA,
                                  RD_REDDITO_2,
                                  RD_REDDITO_3,
                                  RD_TRATTAMENTO,
                                  RD_SCHEDA_TRATTAMENTO,
                                  RD_TRATTAMENTO_ANNO,
                                  RD_COMPILATO_TRATTAMENTO,
                                  RD_ULTERIORE,
                                  RD_SCHEDA_ULTERIORE,
                                  RD_ULTERIORE_ANNO,
                                  RD_COMPILATO_ULTERIORE};

inline constexpr Tracciato tracciato{"ricalcolo_detrazioni", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_ricalcolo_detrazioni
