#pragma once
// tele_r: the worker's pay record of the month (kinds C, D, E, R employees, I public employees),
// in the company's labour folder "/usr/lav/<company>/tele_r".
// The builders keep it in a 2,252-byte work buffer whose bytes 2168-2251 (event groups 11 and 12)
// are stored in tele_r2 at 351-434.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_r {

inline constexpr Campo TR_TIPO{"TR_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo TR_MESE{"TR_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_ANNO{"TR_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_POSIZIONE{"TR_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo TR_LAVORATORE{"TR_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo TR_PROGRESSIVO{"TR_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_PROGRESSIVO_2{"TR_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_PROGRESSIVO_3{"TR_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_CATEGORIA{"TR_CATEGORIA", 80, 2, TipoCampo::Testo, 0};
inline constexpr Campo TR_IMPONIBILE{"TR_IMPONIBILE", 82, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_GIORNI_RETRIBUITI{"TR_GIORNI_RETRIBUITI", 89, 2, TipoCampo::Intero, 0};
// Weeks x 100.
inline constexpr Campo TR_SETTIMANE{"TR_SETTIMANE", 91, 2, TipoCampo::Intero, 0};
// Domestic work, kind D records.
inline constexpr Campo TR_DATA_DOMESTICO{"TR_DATA_DOMESTICO", 99, 4, TipoCampo::Data, 0};
inline constexpr Campo TR_IMPORTO_DOMESTICO{"TR_IMPORTO_DOMESTICO", 103, 7, TipoCampo::Decimale, 5};
// Six week groups of 60 bytes: week number, type, 19 three-character event codes.
inline constexpr Campo TR_SETTIMANA_NUMERO{
    "TR_SETTIMANA_NUMERO", 110, 2, TipoCampo::Intero, 0, "", 6, 60};
inline constexpr Campo TR_SETTIMANA_TIPO{
    "TR_SETTIMANA_TIPO", 112, 1, TipoCampo::Testo, 0, "", 6, 60};
inline constexpr Campo TR_SETTIMANA_EVENTI{
    "TR_SETTIMANA_EVENTI", 113, 57, TipoCampo::Testo, 0, "", 6, 60};
// Event entries: code, amount, count.
inline constexpr Campo TR_EVENTO_CODICE{"TR_EVENTO_CODICE", 470, 3, TipoCampo::Testo, 0, "", 19, 3};
inline constexpr Campo TR_EVENTO_IMPORTO{
    "TR_EVENTO_IMPORTO", 527, 7, TipoCampo::Decimale, 5, "", 19, 7};
inline constexpr Campo TR_EVENTO_NUMERO{
    "TR_EVENTO_NUMERO", 660, 2, TipoCampo::Intero, 0, "", 19, 2};
inline constexpr Campo TR_GIORNI_DOMESTICO{"TR_GIORNI_DOMESTICO", 698, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_RETRIBUZIONE_TEORICA{"TR_RETRIBUZIONE_TEORICA", 800, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo TR_CODICE_RETRIBUZIONE{"TR_CODICE_RETRIBUZIONE", 807, 4, TipoCampo::Testo,
                                              0};
inline constexpr Campo TR_CONTRIBUTO{"TR_CONTRIBUTO", 811, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_825{"TR_825", 825, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_827{"TR_827", 827, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_834{"TR_834", 834, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_947{"TR_947", 947, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_949{"TR_949", 949, 7, TipoCampo::Decimale, 5};
// Section flags 40-189, one byte each, and a second set of the same flags at 1151.
inline constexpr Campo TR_INDICATORI_SEZIONE{
    "TR_INDICATORI_SEZIONE", 1001, 1, TipoCampo::Testo, 0, "", 150, 1};
inline constexpr Campo TR_INDICATORI_SEZIONE_2{
    "TR_INDICATORI_SEZIONE_2", 1151, 1, TipoCampo::Testo, 0, "", 150, 1};
inline constexpr Campo TR_ALIQUOTA{"TR_ALIQUOTA", 1301, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1308{"TR_1308", 1308, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1315{"TR_1315", 1315, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1322{"TR_1322", 1322, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_ANNO_RIFERIMENTO{"TR_ANNO_RIFERIMENTO", 1329, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_MESE_RIFERIMENTO{"TR_MESE_RIFERIMENTO", 1331, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_1399{"TR_1399", 1399, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_BASE_FERIE{"TR_BASE_FERIE", 1419, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_CONTRIBUTO_FERIE{"TR_CONTRIBUTO_FERIE", 1426, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1448{"TR_1448", 1448, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1469{"TR_1469", 1469, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_QUOTA_ESONERO{"TR_QUOTA_ESONERO", 1476, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_DISPONIBILE_ESONERO{"TR_DISPONIBILE_ESONERO", 1483, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TR_APPLICATO_ESONERO{"TR_APPLICATO_ESONERO", 1490, 7, TipoCampo::Decimale,
                                            5};
inline constexpr Campo TR_ECCEDENZA_ESONERO{"TR_ECCEDENZA_ESONERO", 1497, 7, TipoCampo::Decimale,
                                            5};
inline constexpr Campo TR_RIPORTO_ESONERO{"TR_RIPORTO_ESONERO", 1504, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1581{"TR_1581", 1581, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1588{"TR_1588", 1588, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1595{"TR_1595", 1595, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1602{"TR_1602", 1602, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1609{"TR_1609", 1609, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1616{"TR_1616", 1616, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1630{"TR_1630", 1630, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_PROGRESSIVO_1637{"TR_PROGRESSIVO_1637", 1637, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_PROGRESSIVO_1644{"TR_PROGRESSIVO_1644", 1644, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_PROGRESSIVO_1658{"TR_PROGRESSIVO_1658", 1658, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_PROGRESSIVO_1665{"TR_PROGRESSIVO_1665", 1665, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1672{"TR_1672", 1672, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1679{"TR_1679", 1679, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_1680{"TR_1680", 1680, 4, TipoCampo::Data, 0};
inline constexpr Campo TR_TIPO_ESONERO{"TR_TIPO_ESONERO", 1692, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_1827{"TR_1827", 1827, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TR_TIPO,
                                  TR_MESE,
                                  TR_ANNO,
                                  TR_POSIZIONE,
                                  TR_LAVORATORE,
                                  TR_PROGRESSIVO,
                                  TR_PROGRESSIVO_2,
                                  TR_PROGRESSIVO_3,
                                  TR_CATEGORIA,
                                  TR_IMPONIBILE,
                                  TR_GIORNI_RETRIBUITI,
                                  TR_SETTIMANE,
                                  TR_DATA_DOMESTICO,
                                  TR_IMPORTO_DOMESTICO,
                                  TR_SETTIMANA_NUMERO,
                                  TR_SETTIMANA_TIPO,
                                  TR_SETTIMANA_EVENTI,
                                  TR_EVENTO_CODICE,
                                  TR_EVENTO_IMPORTO,
                                  TR_EVENTO_NUMERO,
                                  TR_GIORNI_DOMESTICO,
                                  TR_RETRIBUZIONE_TEORICA,
                                  TR_CODICE_RETRIBUZIONE,
                                  TR_CONTRIBUTO,
                                  TR_825,
                                  TR_827,
                                  TR_834,
                                  TR_947,
                                  TR_949,
                                  TR_INDICATORI_SEZIONE,
                                  TR_INDICATORI_SEZIONE_2,
                                  TR_ALIQUOTA,
                                  TR_1308,
                                  TR_1315,
                                  TR_1322,
                                  TR_ANNO_RIFERIMENTO,
                                  TR_MESE_RIFERIMENTO,
                                  TR_1399,
                                  TR_BASE_FERIE,
                                  TR_CONTRIBUTO_FERIE,
                                  TR_1448,
                                  TR_1469,
                                  TR_QUOTA_ESONERO,
                                  TR_DISPONIBILE_ESONERO,
                                  TR_APPLICATO_ESONERO,
                                  TR_ECCEDENZA_ESONERO,
                                  TR_RIPORTO_ESONERO,
                                  TR_1581,
                                  TR_1588,
                                  TR_1595,
                                  TR_1602,
                                  TR_1609,
                                  TR_1616,
                                  TR_1630,
                                  TR_PROGRESSIVO_1637,
                                  TR_PROGRESSIVO_1644,
                                  TR_PROGRESSIVO_1658,
                                  TR_PROGRESSIVO_1665,
                                  TR_1672,
                                  TR_1679,
                                  TR_1680,
                                  TR_TIPO_ESONERO,
                                  TR_1827};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr ParteChiave chiave2[] = {parteTesto(0, 2),   parteIntero(4), parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(2), parteIntero(32),
                                          parteIntero(34),    parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}};

inline constexpr Tracciato tracciato{"tele_r", 2048, campi, chiavi, 5, "lav"};
static_assert(tracciatoValido(tracciato));

// Public employees (kind I).
inline constexpr Tracciato tracciatoI{"tele_r_i", 2048, campi, chiavi, 20, ""};

}  // namespace kal::pds::tele_r
