#pragma once
// dati_ricalcolo_detrazioni: the record of a payslip's deductions worked out again for the host,
// which shows them beside those recorded on the employee's data and may change and send them
// back. Amounts are 7-byte decimals, days 2-byte integers, codes one byte. The fields named by
// their offset are cleared by the deductions computation and filled by the export that hands the
// record over.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dati_ricalcolo_detrazioni {

inline constexpr Campo DRD_REDDITO_COMPLESSIVO{"DRD_REDDITO_COMPLESSIVO", 0, 7, TipoCampo::Decimale,
                                               5};
// The deduction days of the computation.
inline constexpr Campo DRD_GIORNI{"DRD_GIORNI", 7, 2, TipoCampo::Intero, 0};
// The month's amounts worked out again: work, spouse, child in the spouse's place, children,
// other members.
inline constexpr Campo DRD_LAVORO_RICALCOLATA{"DRD_LAVORO_RICALCOLATA", 9, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DRD_CONIUGE_RICALCOLATA{"DRD_CONIUGE_RICALCOLATA", 16, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DRD_FIGLIO_CONIUGE_RICALCOLATA{"DRD_FIGLIO_CONIUGE_RICALCOLATA", 23, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo DRD_FIGLI_RICALCOLATA{"DRD_FIGLI_RICALCOLATA", 30, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DRD_ALTRI_RICALCOLATA{"DRD_ALTRI_RICALCOLATA", 37, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DRD_DETRAZIONI_SPETTANTI{
    "DRD_DETRAZIONI_SPETTANTI", 44, 7, TipoCampo::Decimale, 5, "", 5, 7};
// The minimum-deduction code of the payslip (or of the numeric sheet).
inline constexpr Campo DRD_CODICE_MINIMO{"DRD_CODICE_MINIMO", 79, 1, TipoCampo::Testo, 0};
inline constexpr Campo DRD_REDDITO_ANAGRAFICA{"DRD_REDDITO_ANAGRAFICA", 80, 7, TipoCampo::Decimale,
                                              5};
// The deduction days of the year as recorded.
inline constexpr Campo DRD_GIORNI_ANNO{"DRD_GIORNI_ANNO", 87, 2, TipoCampo::Intero, 0};
// The amounts recorded on the numeric sheet, in the order of the month's amounts.
inline constexpr Campo DRD_LAVORO_REGISTRATA{"DRD_LAVORO_REGISTRATA", 89, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DRD_CONIUGE_REGISTRATA{"DRD_CONIUGE_REGISTRATA", 96, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DRD_FIGLIO_CONIUGE_REGISTRATA{"DRD_FIGLIO_CONIUGE_REGISTRATA", 103, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo DRD_FIGLI_REGISTRATA{"DRD_FIGLI_REGISTRATA", 110, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DRD_ALTRI_REGISTRATA{"DRD_ALTRI_REGISTRATA", 117, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DRD_DETRAZIONI_NUMERICA{
    "DRD_DETRAZIONI_NUMERICA", 124, 7, TipoCampo::Decimale, 5, "", 5, 7};
// The annual bonus worked out again and as recorded.
inline constexpr Campo DRD_BONUS_RICALCOLATO{"DRD_BONUS_RICALCOLATO", 159, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DRD_BONUS_REGISTRATO{"DRD_BONUS_REGISTRATO", 166, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DRD_BONUS_SPETTANTE{"DRD_BONUS_SPETTANTE", 173, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DRD_BONUS_DATI_SUPPLEMENTARI{"DRD_BONUS_DATI_SUPPLEMENTARI", 180, 7,
                                                    TipoCampo::Decimale, 5};
// The income estimate code of the computation, and the master's.
inline constexpr Campo DRD_CODICE_REDDITO{"DRD_CODICE_REDDITO", 187, 1, TipoCampo::Testo, 0};
inline constexpr Campo DRD_CODICE_REDDITO_ANAGRAFICA{"DRD_CODICE_REDDITO_ANAGRAFICA", 188, 1,
                                                     TipoCampo::Testo, 0};
inline constexpr Campo DRD_REDDITO_DETRAZIONI{"DRD_REDDITO_DETRAZIONI", 189, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DRD_REDDITO_ESCLUSO{"DRD_REDDITO_ESCLUSO", 196, 7, TipoCampo::Decimale, 5};
// The D.L. 3/2020 credit worked out again and as recorded.
inline constexpr Campo DRD_CREDITO_RICALCOLATO{"DRD_CREDITO_RICALCOLATO", 203, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DRD_CREDITO_REGISTRATO{"DRD_CREDITO_REGISTRATO", 210, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DRD_CREDITO_SPETTANTE{"DRD_CREDITO_SPETTANTE", 217, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DRD_CREDITO_DATI_C{"DRD_CREDITO_DATI_C", 224, 7, TipoCampo::Decimale, 5};
// The month's D.L. 3/2020 further deduction worked out again and as recorded.
inline constexpr Campo DRD_ULTERIORE_RICALCOLATA{"DRD_ULTERIORE_RICALCOLATA", 231, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DRD_ULTERIORE_REGISTRATA{"DRD_ULTERIORE_REGISTRATA", 238, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo DRD_ULTERIORE_SPETTANTE{"DRD_ULTERIORE_SPETTANTE", 245, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DRD_ULTERIORE_DATI_C{"DRD_ULTERIORE_DATI_C", 252, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {DRD_REDDITO_COMPLESSIVO,
                                  DRD_GIORNI,
                                  DRD_LAVORO_RICALCOLATA,
                                  DRD_CONIUGE_RICALCOLATA,
                                  DRD_FIGLIO_CONIUGE_RICALCOLATA,
                                  DRD_FIGLI_RICALCOLATA,
                                  DRD_ALTRI_RICALCOLATA,
                                  DRD_DETRAZIONI_SPETTANTI,
                                  DRD_CODICE_MINIMO,
                                  DRD_REDDITO_ANAGRAFICA,
                                  DRD_GIORNI_ANNO,
                                  DRD_LAVORO_REGISTRATA,
                                  DRD_CONIUGE_REGISTRATA,
                                  DRD_FIGLIO_CONIUGE_REGISTRATA,
                                  DRD_FIGLI_REGISTRATA,
                                  DRD_ALTRI_REGISTRATA,
                                  DRD_DETRAZIONI_NUMERICA,
                                  DRD_BONUS_RICALCOLATO,
                                  DRD_BONUS_REGISTRATO,
                                  DRD_BONUS_SPETTANTE,
                                  DRD_BONUS_DATI_SUPPLEMENTARI,
                                  DRD_CODICE_REDDITO,
                                  DRD_CODICE_REDDITO_ANAGRAFICA,
                                  DRD_REDDITO_DETRAZIONI,
                                  DRD_REDDITO_ESCLUSO,
                                  DRD_CREDITO_RICALCOLATO,
                                  DRD_CREDITO_REGISTRATO,
                                  DRD_CREDITO_SPETTANTE,
                                  DRD_CREDITO_DATI_C,
                                  DRD_ULTERIORE_RICALCOLATA,
                                  DRD_ULTERIORE_REGISTRATA,
                                  DRD_ULTERIORE_SPETTANTE,
                                  DRD_ULTERIORE_DATI_C};

inline constexpr Tracciato tracciato{"dati_ricalcolo_detrazioni", 259, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dati_ricalcolo_detrazioni
