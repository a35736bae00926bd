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
                                  UR_MESE_RIFERIMENTO};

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
