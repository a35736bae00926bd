#pragma once
// unicig_r: the CIG pay record of the worker (kind U), in the company's labour folder
// "/usr/lav/<company>/unicig_r".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::unicig_r {

inline constexpr Campo UR_TIPO{"UR_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo UR_MESE{"UR_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_ANNO{"UR_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_POSIZIONE{"UR_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo UR_LAVORATORE{"UR_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo UR_PROGRESSIVO{"UR_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_PROGRESSIVO_2{"UR_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_PROGRESSIVO_3{"UR_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};
// The same key under the names of the desk's descriptor "lavmente": the kind ("UC" an event of
// the declaration month, "UP" one of the month before), the worker-month, the pay-data number
// (1 for every element the editor lists) and the element's own number.
inline constexpr Campo TRTR_PER{"TRTR_PER", 0, 2, TipoCampo::Testo, 0, "UR_TIPO"};
inline constexpr Campo TRMESE{"TRMESE", 2, 2, TipoCampo::Intero, 0, "UR_MESE"};
inline constexpr Campo TRANNO{"TRANNO", 4, 2, TipoCampo::Intero, 0, "UR_ANNO"};
inline constexpr Campo TRMATRINPS{"TRMATRINPS", 6, 10, TipoCampo::Testo, 0, "UR_POSIZIONE"};
inline constexpr Campo TRCFDIP{"TRCFDIP", 16, 16, TipoCampo::Testo, 0, "UR_LAVORATORE"};
inline constexpr Campo TRNUMELE{"TRNUMELE", 32, 2, TipoCampo::Intero, 0, "UR_PROGRESSIVO"};
inline constexpr Campo TRDATRET{"TRDATRET", 34, 2, TipoCampo::Intero, 0, "UR_PROGRESSIVO_2"};
inline constexpr Campo TRPROREC{"TRPROREC", 36, 2, TipoCampo::Intero, 0, "UR_PROGRESSIVO_3"};

// The element: 34 the number of the pay-data element it belongs to, 36 its own number (0 the base
// element the weekly coverage builder writes, 1, 2 ... the event elements).
inline constexpr Campo TUCTIPO{"TUCTIPO", 38, 1, TipoCampo::Testo, 0};
inline constexpr Campo TUCIDENT{"TUCIDENT", 39, 16, TipoCampo::Testo, 0};
inline constexpr Campo TUCIBAN{"TUCIBAN", 55, 27, TipoCampo::Testo, 0};
inline constexpr Campo TUCCODSIN{"TUCCODSIN", 82, 4, TipoCampo::Testo, 0};
inline constexpr Campo TUCIMPASSFAM{"TUCIMPASSFAM", 86, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TUCIMPTRAPEN{"TUCIMPTRAPEN", 93, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TUCDETLAV{"TUCDETLAV", 100, 1, TipoCampo::Testo, 0};
inline constexpr Campo TUCDETFAM{"TUCDETFAM", 101, 1, TipoCampo::Testo, 0};
inline constexpr Campo TUCDATAIN{"TUCDATAIN", 102, 4, TipoCampo::Data, 0};
inline constexpr Campo TUCDATAFINE{"TUCDATAFINE", 106, 4, TipoCampo::Data, 0};
// Six week groups of the tele_r layout, then the month's event totals.
inline constexpr Campo UR_SETTIMANA_NUMERO{
    "UR_SETTIMANA_NUMERO", 110, 2, TipoCampo::Intero, 0, "", 6, 60};
inline constexpr Campo UR_SETTIMANA_TIPO{
    "UR_SETTIMANA_TIPO", 112, 1, TipoCampo::Testo, 0, "", 6, 60};
inline constexpr Campo UR_SETTIMANA_EVENTI{
    "UR_SETTIMANA_EVENTI", 113, 57, TipoCampo::Testo, 0, "", 6, 60};
inline constexpr Campo UR_EVENTO_CODICE{"UR_EVENTO_CODICE", 470, 3, TipoCampo::Testo, 0, "", 19, 3};
inline constexpr Campo UR_EVENTO_IMPORTO{
    "UR_EVENTO_IMPORTO", 527, 7, TipoCampo::Decimale, 5, "", 19, 7};
inline constexpr Campo UR_EVENTO_NUMERO{
    "UR_EVENTO_NUMERO", 660, 2, TipoCampo::Intero, 0, "", 19, 2};
// 'A' for an event element.
inline constexpr Campo TUCTIPOELEM{"TUCTIPOELEM", 698, 1, TipoCampo::Testo, 0};
// The first 10 bytes of the payslip the event comes from, its CIG pay item and the number of the
// authorised event.
inline constexpr Campo UR_BUSTA{"UR_BUSTA", 699, 10, TipoCampo::Testo, 0};
inline constexpr Campo UR_CAUSALE{"UR_CAUSALE", 709, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_EVENTO_CIG{"UR_EVENTO_CIG", 711, 2, TipoCampo::Intero, 0};
inline constexpr Campo TUCIMPANFDL79{"TUCIMPANFDL79", 713, 7, TipoCampo::Decimale, 5};
// Reference year and month of a previous-month element.
inline constexpr Campo UR_ANNO_RIFERIMENTO{"UR_ANNO_RIFERIMENTO", 1329, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_MESE_RIFERIMENTO{"UR_MESE_RIFERIMENTO", 1331, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {UR_TIPO,
                                  UR_MESE,
                                  UR_ANNO,
                                  UR_POSIZIONE,
                                  UR_LAVORATORE,
                                  UR_PROGRESSIVO,
                                  UR_PROGRESSIVO_2,
                                  UR_PROGRESSIVO_3,
                                  TRTR_PER,
                                  TRMESE,
                                  TRANNO,
                                  TRMATRINPS,
                                  TRCFDIP,
                                  TRNUMELE,
                                  TRDATRET,
                                  TRPROREC,
                                  TUCTIPO,
                                  TUCIDENT,
                                  TUCIBAN,
                                  TUCCODSIN,
                                  TUCIMPASSFAM,
                                  TUCIMPTRAPEN,
                                  TUCDETLAV,
                                  TUCDETFAM,
                                  TUCDATAIN,
                                  TUCDATAFINE,
                                  UR_SETTIMANA_NUMERO,
                                  UR_SETTIMANA_TIPO,
                                  UR_SETTIMANA_EVENTI,
                                  UR_EVENTO_CODICE,
                                  UR_EVENTO_IMPORTO,
                                  UR_EVENTO_NUMERO,
                                  TUCTIPOELEM,
                                  UR_BUSTA,
                                  UR_CAUSALE,
                                  UR_EVENTO_CIG,
                                  TUCIMPANFDL79,
                                  UR_ANNO_RIFERIMENTO,
                                  UR_MESE_RIFERIMENTO,
    // The element dialog's names of the same bytes: week w's number, coverage and event r, the
    // credited event r with its difference and weeks, the month and year of an element of the
    // month before.
    Campo{"TRPROSET1", 110, 2, TipoCampo::Intero, 0, "UR_SETTIMANA_NUMERO"},
    Campo{"TRTIPCOP1", 112, 1, TipoCampo::Testo, 0, "UR_SETTIMANA_TIPO"},
    Campo{"TRCODEVE1_1", 113, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_2", 116, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_3", 119, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_4", 122, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_5", 125, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_6", 128, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_7", 131, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_8", 134, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_9", 137, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_10", 140, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_11", 143, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_12", 146, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_13", 149, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_14", 152, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_15", 155, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_16", 158, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_17", 161, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_18", 164, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE1_19", 167, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRPROSET2", 170, 2, TipoCampo::Intero, 0, "UR_SETTIMANA_NUMERO"},
    Campo{"TRTIPCOP2", 172, 1, TipoCampo::Testo, 0, "UR_SETTIMANA_TIPO"},
    Campo{"TRCODEVE2_1", 173, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_2", 176, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_3", 179, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_4", 182, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_5", 185, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_6", 188, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_7", 191, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_8", 194, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_9", 197, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_10", 200, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_11", 203, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_12", 206, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_13", 209, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_14", 212, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_15", 215, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_16", 218, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_17", 221, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_18", 224, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE2_19", 227, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRPROSET3", 230, 2, TipoCampo::Intero, 0, "UR_SETTIMANA_NUMERO"},
    Campo{"TRTIPCOP3", 232, 1, TipoCampo::Testo, 0, "UR_SETTIMANA_TIPO"},
    Campo{"TRCODEVE3_1", 233, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_2", 236, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_3", 239, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_4", 242, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_5", 245, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_6", 248, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_7", 251, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_8", 254, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_9", 257, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_10", 260, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_11", 263, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_12", 266, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_13", 269, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_14", 272, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_15", 275, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_16", 278, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_17", 281, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_18", 284, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE3_19", 287, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRPROSET4", 290, 2, TipoCampo::Intero, 0, "UR_SETTIMANA_NUMERO"},
    Campo{"TRTIPCOP4", 292, 1, TipoCampo::Testo, 0, "UR_SETTIMANA_TIPO"},
    Campo{"TRCODEVE4_1", 293, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_2", 296, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_3", 299, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_4", 302, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_5", 305, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_6", 308, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_7", 311, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_8", 314, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_9", 317, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_10", 320, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_11", 323, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_12", 326, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_13", 329, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_14", 332, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_15", 335, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_16", 338, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_17", 341, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_18", 344, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE4_19", 347, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRPROSET5", 350, 2, TipoCampo::Intero, 0, "UR_SETTIMANA_NUMERO"},
    Campo{"TRTIPCOP5", 352, 1, TipoCampo::Testo, 0, "UR_SETTIMANA_TIPO"},
    Campo{"TRCODEVE5_1", 353, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_2", 356, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_3", 359, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_4", 362, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_5", 365, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_6", 368, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_7", 371, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_8", 374, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_9", 377, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_10", 380, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_11", 383, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_12", 386, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_13", 389, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_14", 392, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_15", 395, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_16", 398, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_17", 401, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_18", 404, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE5_19", 407, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRPROSET6", 410, 2, TipoCampo::Intero, 0, "UR_SETTIMANA_NUMERO"},
    Campo{"TRTIPCOP6", 412, 1, TipoCampo::Testo, 0, "UR_SETTIMANA_TIPO"},
    Campo{"TRCODEVE6_1", 413, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_2", 416, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_3", 419, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_4", 422, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_5", 425, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_6", 428, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_7", 431, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_8", 434, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_9", 437, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_10", 440, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_11", 443, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_12", 446, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_13", 449, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_14", 452, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_15", 455, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_16", 458, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_17", 461, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_18", 464, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRCODEVE6_19", 467, 3, TipoCampo::Testo, 0, "UR_SETTIMANA_EVENTI"},
    Campo{"TRACCEVE1", 470, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF1", 527, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET1", 660, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE2", 473, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF2", 534, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET2", 662, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE3", 476, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF3", 541, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET3", 664, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE4", 479, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF4", 548, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET4", 666, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE5", 482, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF5", 555, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET5", 668, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE6", 485, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF6", 562, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET6", 670, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE7", 488, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF7", 569, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET7", 672, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE8", 491, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF8", 576, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET8", 674, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE9", 494, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF9", 583, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET9", 676, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE10", 497, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF10", 590, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET10", 678, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE11", 500, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF11", 597, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET11", 680, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE12", 503, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF12", 604, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET12", 682, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE13", 506, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF13", 611, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET13", 684, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE14", 509, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF14", 618, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET14", 686, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE15", 512, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF15", 625, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET15", 688, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE16", 515, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF16", 632, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET16", 690, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE17", 518, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF17", 639, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET17", 692, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE18", 521, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF18", 646, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET18", 694, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRACCEVE19", 524, 3, TipoCampo::Testo, 0, "UR_EVENTO_CODICE"},
    Campo{"TRACCDIF19", 653, 7, TipoCampo::Decimale, 5, "UR_EVENTO_IMPORTO"},
    Campo{"TRACCSET19", 696, 2, TipoCampo::Intero, 0, "UR_EVENTO_NUMERO"},
    Campo{"TRMP_ANNO", 1329, 2, TipoCampo::Intero, 0, "UR_ANNO_RIFERIMENTO"},
    Campo{"TRMP_MESE", 1331, 2, TipoCampo::Intero, 0, "UR_MESE_RIFERIMENTO"},
};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"unicig_r", 2048, campi, chiavi, 37, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::unicig_r
