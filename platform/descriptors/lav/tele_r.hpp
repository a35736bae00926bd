#pragma once
// tele_r: the worker's pay record of the month (kinds C, D, E, R employees, I public employees),
// in the company's labour folder "/usr/lav/<company>/tele_r".
// The builders keep it in a 2,252-byte work buffer whose bytes 2168-2251 (event groups 11 and 12)
// are stored in tele_r2 at 351-434.

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_r {

inline constexpr Campo TR_TIPO{"TR_TIPO", 0, 2, TipoCampo::Testo, 0};
// The second of the kind's two letters: the period of the record ('C' the declaration month, 'P'
// the month before it). Not in campi[]: it lies inside TR_TIPO.
inline constexpr Campo TR_PERIODO{"TR_PERIODO", 1, 1, TipoCampo::Testo, 0, "TR_TIPO"};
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
// The amounts that the postings of each section add up (sections 103 to 144).
inline constexpr Campo TR_IMPORTO_144{"TR_IMPORTO_144", 818, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_GIORNI_PAGATI{"TR_GIORNI_PAGATI", 825, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_IMPORTO_SPETTACOLO{"TR_IMPORTO_SPETTACOLO", 827, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo TR_834{"TR_834", 834, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_IMPONIBILE_103{"TR_IMPONIBILE_103", 835, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_103{"TR_IMPORTO_103", 842, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_104{"TR_IMPORTO_104", 849, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_105{"TR_IMPORTO_105", 856, 7, TipoCampo::Decimale, 5};
// The month's sickness amount of the 'R' record, the ceiling of the weekly sickness items.
inline constexpr Campo TR_IMPORTO_MALATTIA{"TR_IMPORTO_MALATTIA", 863, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_136{"TR_IMPORTO_136", 870, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_110{"TR_IMPORTO_110", 877, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_135{"TR_IMPORTO_135", 884, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_111{"TR_IMPORTO_111", 891, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_112{"TR_IMPORTO_112", 898, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_131{"TR_IMPORTO_131", 905, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_130{"TR_IMPORTO_130", 912, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_122{"TR_IMPORTO_122", 919, 7, TipoCampo::Decimale, 5};
// Section 129: the 3-character group code of the item. Not in campi[]: the byte stays zero in the
// empty record.
inline constexpr Campo TR_GRUPPO_129{"TR_GRUPPO_129", 926, 3, TipoCampo::Testo, 0};
inline constexpr Campo TR_IMPORTO_132{"TR_IMPORTO_132", 929, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_133{"TR_IMPORTO_133", 936, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_SETTIMANE_SPETTACOLO{"TR_SETTIMANE_SPETTACOLO", 947, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo TR_949{"TR_949", 949, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPONIBILE_106{"TR_IMPONIBILE_106", 956, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_106{"TR_IMPORTO_106", 963, 7, TipoCampo::Decimale, 5};
// The base and the amount that the section-142 postings add up.
inline constexpr Campo TR_IMPONIBILE_142{"TR_IMPONIBILE_142", 970, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_142{"TR_IMPORTO_142", 977, 7, TipoCampo::Decimale, 5};
// Sections 137 and 138: the 3-character group code of the item, and their amounts. The code is
// the region of the disabled worker's benefit (TRLDABENREG below, which campi[] holds).
inline constexpr Campo TR_GRUPPO_137{"TR_GRUPPO_137", 984, 3, TipoCampo::Testo, 0};
inline constexpr Campo TR_IMPORTO_137{"TR_IMPORTO_137", 987, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_138{"TR_IMPORTO_138", 994, 7, TipoCampo::Decimale, 5};
// Section flags 40-189, one byte each, and a second set of the same flags at 1151.
inline constexpr Campo TR_INDICATORI_SEZIONE{
    "TR_INDICATORI_SEZIONE", 1001, 1, TipoCampo::Testo, 0, "", 150, 1};
inline constexpr Campo TR_INDICATORI_SEZIONE_2{
    "TR_INDICATORI_SEZIONE_2", 1151, 1, TipoCampo::Testo, 0, "", 150, 1};
// The flags of the replayed sections 124 (also set by a posted exemption recovery) and 140, in
// both sets.
inline constexpr Campo TR_INDICATORE_SEZIONE_124{"TR_INDICATORE_SEZIONE_124", 1048, 1,
                                                 TipoCampo::Testo, 0, "TR_INDICATORI_SEZIONE"};
inline constexpr Campo TR_INDICATORE_SEZIONE_140{"TR_INDICATORE_SEZIONE_140", 1052, 1,
                                                 TipoCampo::Testo, 0, "TR_INDICATORI_SEZIONE"};
inline constexpr Campo TR_INDICATORE_SEZIONE_124_2{
    "TR_INDICATORE_SEZIONE_124_2", 1198, 1, TipoCampo::Testo, 0, "TR_INDICATORI_SEZIONE_2"};
inline constexpr Campo TR_INDICATORE_SEZIONE_140_2{
    "TR_INDICATORE_SEZIONE_140_2", 1202, 1, TipoCampo::Testo, 0, "TR_INDICATORI_SEZIONE_2"};
inline constexpr Campo TR_ALIQUOTA{"TR_ALIQUOTA", 1301, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_ULTERIORE_BUSTA{"TR_IMPORTO_ULTERIORE_BUSTA", 1308, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo TR_1315{"TR_1315", 1315, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_AGGIUNTO_BUSTA{"TR_IMPORTO_AGGIUNTO_BUSTA", 1322, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo TR_ANNO_RIFERIMENTO{"TR_ANNO_RIFERIMENTO", 1329, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_MESE_RIFERIMENTO{"TR_MESE_RIFERIMENTO", 1331, 2, TipoCampo::Intero, 0};
// "RP" record: the INPS position of the reference month when it differs from the worker's
// (blank otherwise), and the worker kind, part-time and fixed-term marks and contribution type of
// that month. Not in campi[], as the other text fields of the reference month below: the other
// kinds leave these bytes zero in the empty record.
inline constexpr Campo TR_POSIZIONE_RP{"TR_POSIZIONE_RP", 1333, 10, TipoCampo::Testo, 0};
inline constexpr Campo TR_TIPO_LAVORATORE_RP{"TR_TIPO_LAVORATORE_RP", 1343, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_PART_TIME_RP{"TR_PART_TIME_RP", 1344, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_TEMPO_DETERMINATO_RP{"TR_TEMPO_DETERMINATO_RP", 1345, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo TR_TIPO_CONTRIBUZIONE_RP{"TR_TIPO_CONTRIBUZIONE_RP", 1346, 2,
                                                TipoCampo::Testo, 0};
// The February amount of the worker record.
inline constexpr Campo TR_IMPORTO_FEBBRAIO{"TR_IMPORTO_FEBBRAIO", 1348, 7, TipoCampo::Decimale, 5};
// "RP": the weekly contract hours and the part-time percentage of the month the record refers
// to, copied from that month's worker record (267, 274) or taken from the payslip's new-adjustment
// data; the file's "OrarioContrattuale" and "PercPartTime" of "MesePrecedente" read them here, in
// hundredths. The editor and the file know them by these names.
inline constexpr Campo TRMP_ORACON{"TRMP_ORACON", 1355, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRMP_PERCPT{"TRMP_PERCPT", 1362, 7, TipoCampo::Decimale, 5};
// Hiring day and code, termination day and code (the codes out of campi[]).
inline constexpr Campo TR_GIORNO_ASSUNZIONE{"TR_GIORNO_ASSUNZIONE", 1369, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_CODICE_ASSUNZIONE{"TR_CODICE_ASSUNZIONE", 1371, 2, TipoCampo::Testo, 0};
inline constexpr Campo TR_GIORNO_CESSAZIONE{"TR_GIORNO_CESSAZIONE", 1373, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_CODICE_CESSAZIONE{"TR_CODICE_CESSAZIONE", 1375, 2, TipoCampo::Testo, 0};
// Three codes of the worker record (146, 149, 151), out of campi[].
inline constexpr Campo TR_TABELLA_ANF_PRECEDENTE{"TR_TABELLA_ANF_PRECEDENTE", 1377, 3,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo TR_NUMERO_FAMILIARI_PRECEDENTE{"TR_NUMERO_FAMILIARI_PRECEDENTE", 1380, 2,
                                                      TipoCampo::Testo, 0};
inline constexpr Campo TR_FASCIA_ANF_PRECEDENTE{"TR_FASCIA_ANF_PRECEDENTE", 1382, 2,
                                                TipoCampo::Testo, 0};
// "CC": the classification of the reference month from the worker's "DC" record: its INPS
// position (when it differs), qualification, part-time and fixed-term bytes (when they differ) and
// contribution type. Not in campi[]: the other kinds leave these bytes zero in the empty record.
inline constexpr Campo TR_POSIZIONE_C{"TR_POSIZIONE_C", 1384, 10, TipoCampo::Testo, 0};
inline constexpr Campo TR_QUALIFICA_C{"TR_QUALIFICA_C", 1394, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_PART_TIME_C{"TR_PART_TIME_C", 1395, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_TEMPO_DETERMINATO_C{"TR_TEMPO_DETERMINATO_C", 1396, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo TR_TIPO_CONTRIBUZIONE_C{"TR_TIPO_CONTRIBUZIONE_C", 1397, 2, TipoCampo::Testo,
                                               0};
inline constexpr Campo TR_1399{"TR_1399", 1399, 1, TipoCampo::Testo, 0};
// "RP": the number of monthly pays of the month the record refers to (the worker record's at 281,
// or the new-adjustment data's); also the monthly factor of that month's CIG cap. The file's
// "NumMensilita" of "MesePrecedente" reads it here, in thousandths.
inline constexpr Campo TRMP_NUMMENS{"TRMP_NUMMENS", 1400, 7, TipoCampo::Decimale, 5};
// The previous employer's INPS position and a code of the worker record (365), out of campi[].
inline constexpr Campo TR_POSIZIONE_DATORE_PRECEDENTE{"TR_POSIZIONE_DATORE_PRECEDENTE", 1407, 10,
                                                      TipoCampo::Testo, 0};
inline constexpr Campo TR_1417{"TR_1417", 1417, 2, TipoCampo::Testo, 0};
inline constexpr Campo TR_BASE_FERIE{"TR_BASE_FERIE", 1419, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_CONTRIBUTO_FERIE{"TR_CONTRIBUTO_FERIE", 1426, 7, TipoCampo::Decimale, 5};
// Weekly hours times 100, the working-time code (out of campi[]) and the hours of the month times
// 100.
inline constexpr Campo TR_ORE_SETTIMANALI{"TR_ORE_SETTIMANALI", 1433, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_CODICE_ORARIO{"TR_CODICE_ORARIO", 1440, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_ORE_MESE{"TR_ORE_MESE", 1441, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_ALIQUOTA_ENTE_SPETTACOLO{"TR_ALIQUOTA_ENTE_SPETTACOLO", 1448, 7,
                                                   TipoCampo::Decimale, 5};
// Out of campi[]: a code of the worker record (374), and the entertainment body's position code
// and kind (kinds up to 2014).
inline constexpr Campo TR_1455{"TR_1455", 1455, 4, TipoCampo::Testo, 0};
inline constexpr Campo TR_CODICE_ENTE_SPETTACOLO{"TR_CODICE_ENTE_SPETTACOLO", 1459, 6,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo TR_TIPO_ENTE_SPETTACOLO{"TR_TIPO_ENTE_SPETTACOLO", 1465, 3, TipoCampo::Testo,
                                               0};
// Yes/no flag of the supplementary data ("N" until the builders fill it).
inline constexpr Campo TR_1468{"TR_1468", 1468, 1, TipoCampo::Testo, 0};
// The previous month's post-1995 regime ("S" or "N"), decided here: the carry of the previous
// month copies the worker record's regime byte (mtele 209) into 1468 and the month's builders set
// it to "N", so the editor's previous-month check and the file's RegimePost95MP read and write
// 1468 too; 1539, where the editor alone kept it before, is an amount of the event groups that
// the monthly computation writes, and is no longer read or written as the regime.
inline constexpr Campo TRMP_REGPOST95{"TRMP_REGPOST95", 1468, 1, TipoCampo::Testo, 0, "TR_1468"};
inline constexpr Campo TR_ADDIZIONALE_SPETTACOLO{"TR_ADDIZIONALE_SPETTACOLO", 1469, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo TR_QUOTA_ESONERO{"TR_QUOTA_ESONERO", 1476, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_DISPONIBILE_ESONERO{"TR_DISPONIBILE_ESONERO", 1483, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TR_APPLICATO_ESONERO{"TR_APPLICATO_ESONERO", 1490, 7, TipoCampo::Decimale,
                                            5};
inline constexpr Campo TR_ECCEDENZA_ESONERO{"TR_ECCEDENZA_ESONERO", 1497, 7, TipoCampo::Decimale,
                                            5};
inline constexpr Campo TR_RIPORTO_ESONERO{"TR_RIPORTO_ESONERO", 1504, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_CONTRIBUTI_CAPIENZA{"TR_CONTRIBUTI_CAPIENZA", 1581, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TR_QUOTA_LAVORATORE_CAPIENZA{"TR_QUOTA_LAVORATORE_CAPIENZA", 1588, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo TR_PRIMA_PARTE_CAPIENZA{"TR_PRIMA_PARTE_CAPIENZA", 1595, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo TR_SECONDA_PARTE_CAPIENZA{"TR_SECONDA_PARTE_CAPIENZA", 1602, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo TR_TOTALE_TELE_S_CAPIENZA{"TR_TOTALE_TELE_S_CAPIENZA", 1609, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo TR_IMPORTO_ALIQUOTA_CAPIENZA{"TR_IMPORTO_ALIQUOTA_CAPIENZA", 1616, 7,
                                                    TipoCampo::Decimale, 5};
// The share of the amount to be shared that falls on the first band (collaborators' payroll).
inline constexpr Campo TR_QUOTA_RIPARTITA{"TR_QUOTA_RIPARTITA", 1623, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_ASSENZE_FONDO_SOLIDARIETA{"TR_ASSENZE_FONDO_SOLIDARIETA", 1630, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo TR_PROGRESSIVO_1637{"TR_PROGRESSIVO_1637", 1637, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_PROGRESSIVO_1644{"TR_PROGRESSIVO_1644", 1644, 7, TipoCampo::Decimale, 5};
// What the R668 recovery has taken back so far, carried from the worker's earlier records.
inline constexpr Campo TR_RECUPERATO_R668{"TR_RECUPERATO_R668", 1651, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_PROGRESSIVO_1658{"TR_PROGRESSIVO_1658", 1658, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_PROGRESSIVO_1665{"TR_PROGRESSIVO_1665", 1665, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_1672{"TR_1672", 1672, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR_LETTERA_CESSAZIONE{"TR_LETTERA_CESSAZIONE", 1679, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_DATA_CESSAZIONE{"TR_DATA_CESSAZIONE", 1680, 4, TipoCampo::Data, 0};
// The daily CONOR leave hours of the month.
inline constexpr Campo TR_ORE_CONOR{"TR_ORE_CONOR", 1684, 7, TipoCampo::Decimale, 5};
// Worker-type character of the leave item's contract hours: 'N', or 'C' with a new-adjustment
// amount. Not in campi[]: the byte stays zero in the empty record.
inline constexpr Campo TR_TIPO_LAVORATORE{"TR_TIPO_LAVORATORE", 1691, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_TIPO_ESONERO{"TR_TIPO_ESONERO", 1692, 2, TipoCampo::Intero, 0};
// The CONOR amount of the new-adjustment data (with TR_TIPO_LAVORATORE 'C').
inline constexpr Campo TR_IMPORTO_CONOR{"TR_IMPORTO_CONOR", 1750, 7, TipoCampo::Decimale, 5};
// The further amount of the month's own exemption figures (after 1476 to 1504).
inline constexpr Campo TR_DESTINAZIONE_ESONERO{"TR_DESTINAZIONE_ESONERO", 1778, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo TR_ESONERO_DIMEZZATO{"TR_ESONERO_DIMEZZATO", 1827, 1, TipoCampo::Testo, 0};
// The same key under the names of the desk's descriptor "lavmente": kind, month, year, position,
// tax code, element, pay-data number, progressive.
inline constexpr Campo TRTR_PER{"TRTR_PER", 0, 2, TipoCampo::Testo, 0, "TR_TIPO"};
inline constexpr Campo TRMESE{"TRMESE", 2, 2, TipoCampo::Intero, 0, "TR_MESE"};
inline constexpr Campo TRANNO{"TRANNO", 4, 2, TipoCampo::Intero, 0, "TR_ANNO"};
inline constexpr Campo TRMATRINPS{"TRMATRINPS", 6, 10, TipoCampo::Testo, 0, "TR_POSIZIONE"};
inline constexpr Campo TRCFDIP{"TRCFDIP", 16, 16, TipoCampo::Testo, 0, "TR_LAVORATORE"};
inline constexpr Campo TRNUMELE{"TRNUMELE", 32, 2, TipoCampo::Intero, 0, "TR_PROGRESSIVO"};
inline constexpr Campo TRDATRET{"TRDATRET", 34, 2, TipoCampo::Intero, 0, "TR_PROGRESSIVO_2"};
inline constexpr Campo TRPROREC{"TRPROREC", 36, 2, TipoCampo::Intero, 0, "TR_PROGRESSIVO_3"};
// Pay data of the month: base, paid days, useful weeks, theoretical pay; in a previous-month
// ("RP") or earlier wage-supplement ("C") record the period it refers to.
inline constexpr Campo TRRIMPONIB_C{"TRRIMPONIB_C", 82, 7, TipoCampo::Decimale, 5, "TR_IMPONIBILE"};
inline constexpr Campo TRRGGRETR{"TRRGGRETR", 89, 2, TipoCampo::Intero, 0, "TR_GIORNI_RETRIBUITI"};
inline constexpr Campo TRRSETTUTI{"TRRSETTUTI", 91, 2, TipoCampo::Intero, 0, "TR_SETTIMANE"};
// The period's day counters read the same two bytes as the part-time figure of the month's
// payslips (replaced by a part-time payslip, added to otherwise).
inline constexpr Campo TR_FIGURA_PART_TIME{"TR_FIGURA_PART_TIME", 91, 2, TipoCampo::Intero, 0,
                                           "TR_SETTIMANE"};
// Kind C records: the year and month the record refers to (a record of the same reference is
// reused rather than added).
inline constexpr Campo TR_ANNO_RIFERIMENTO_C{"TR_ANNO_RIFERIMENTO_C", 93, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_MESE_RIFERIMENTO_C{"TR_MESE_RIFERIMENTO_C", 95, 2, TipoCampo::Intero, 0};
// "CC": the worker type ("PM", "M ", "M1", "PB", else "0 "). Not in campi[]: the other kinds
// leave the two bytes zero in the empty record.
inline constexpr Campo TR_TIPO_LAVORATORE_C{"TR_TIPO_LAVORATORE_C", 97, 2, TipoCampo::Testo, 0};
inline constexpr Campo TRRRETRTEOR{"TRRRETRTEOR",       800, 7,
                                   TipoCampo::Decimale, 5,   "TR_RETRIBUZIONE_TEORICA"};
inline constexpr Campo TRMP_ANNO{"TRMP_ANNO", 1329, 2, TipoCampo::Intero, 0, "TR_ANNO_RIFERIMENTO"};
inline constexpr Campo TRMP_MESE{"TRMP_MESE", 1331, 2, TipoCampo::Intero, 0, "TR_MESE_RIFERIMENTO"};
inline constexpr Campo TRCANNO{"TRCANNO", 1329, 2, TipoCampo::Intero, 0, "TR_ANNO_RIFERIMENTO"};
inline constexpr Campo TRCMESE{"TRCMESE", 1331, 2, TipoCampo::Intero, 0, "TR_MESE_RIFERIMENTO"};
// Week n of the six week groups: week number, coverage and the nineteen event codes.
inline constexpr Campo TRPROSET1{"TRPROSET1", 110, 2, TipoCampo::Intero, 0, "TR_SETTIMANA_NUMERO"};
inline constexpr Campo TRTIPCOP1{"TRTIPCOP1", 112, 1, TipoCampo::Testo, 0, "TR_SETTIMANA_TIPO"};
inline constexpr Campo TRCODEVE1_1{"TRCODEVE1_1",    113, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_2{"TRCODEVE1_2",    116, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_3{"TRCODEVE1_3",    119, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_4{"TRCODEVE1_4",    122, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_5{"TRCODEVE1_5",    125, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_6{"TRCODEVE1_6",    128, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_7{"TRCODEVE1_7",    131, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_8{"TRCODEVE1_8",    134, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_9{"TRCODEVE1_9",    137, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_10{"TRCODEVE1_10",   140, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_11{"TRCODEVE1_11",   143, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_12{"TRCODEVE1_12",   146, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_13{"TRCODEVE1_13",   149, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_14{"TRCODEVE1_14",   152, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_15{"TRCODEVE1_15",   155, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_16{"TRCODEVE1_16",   158, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_17{"TRCODEVE1_17",   161, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_18{"TRCODEVE1_18",   164, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE1_19{"TRCODEVE1_19",   167, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRPROSET2{"TRPROSET2", 170, 2, TipoCampo::Intero, 0, "TR_SETTIMANA_NUMERO"};
inline constexpr Campo TRTIPCOP2{"TRTIPCOP2", 172, 1, TipoCampo::Testo, 0, "TR_SETTIMANA_TIPO"};
inline constexpr Campo TRCODEVE2_1{"TRCODEVE2_1",    173, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_2{"TRCODEVE2_2",    176, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_3{"TRCODEVE2_3",    179, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_4{"TRCODEVE2_4",    182, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_5{"TRCODEVE2_5",    185, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_6{"TRCODEVE2_6",    188, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_7{"TRCODEVE2_7",    191, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_8{"TRCODEVE2_8",    194, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_9{"TRCODEVE2_9",    197, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_10{"TRCODEVE2_10",   200, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_11{"TRCODEVE2_11",   203, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_12{"TRCODEVE2_12",   206, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_13{"TRCODEVE2_13",   209, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_14{"TRCODEVE2_14",   212, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_15{"TRCODEVE2_15",   215, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_16{"TRCODEVE2_16",   218, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_17{"TRCODEVE2_17",   221, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_18{"TRCODEVE2_18",   224, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE2_19{"TRCODEVE2_19",   227, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRPROSET3{"TRPROSET3", 230, 2, TipoCampo::Intero, 0, "TR_SETTIMANA_NUMERO"};
inline constexpr Campo TRTIPCOP3{"TRTIPCOP3", 232, 1, TipoCampo::Testo, 0, "TR_SETTIMANA_TIPO"};
inline constexpr Campo TRCODEVE3_1{"TRCODEVE3_1",    233, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_2{"TRCODEVE3_2",    236, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_3{"TRCODEVE3_3",    239, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_4{"TRCODEVE3_4",    242, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_5{"TRCODEVE3_5",    245, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_6{"TRCODEVE3_6",    248, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_7{"TRCODEVE3_7",    251, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_8{"TRCODEVE3_8",    254, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_9{"TRCODEVE3_9",    257, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_10{"TRCODEVE3_10",   260, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_11{"TRCODEVE3_11",   263, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_12{"TRCODEVE3_12",   266, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_13{"TRCODEVE3_13",   269, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_14{"TRCODEVE3_14",   272, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_15{"TRCODEVE3_15",   275, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_16{"TRCODEVE3_16",   278, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_17{"TRCODEVE3_17",   281, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_18{"TRCODEVE3_18",   284, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE3_19{"TRCODEVE3_19",   287, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRPROSET4{"TRPROSET4", 290, 2, TipoCampo::Intero, 0, "TR_SETTIMANA_NUMERO"};
inline constexpr Campo TRTIPCOP4{"TRTIPCOP4", 292, 1, TipoCampo::Testo, 0, "TR_SETTIMANA_TIPO"};
inline constexpr Campo TRCODEVE4_1{"TRCODEVE4_1",    293, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_2{"TRCODEVE4_2",    296, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_3{"TRCODEVE4_3",    299, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_4{"TRCODEVE4_4",    302, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_5{"TRCODEVE4_5",    305, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_6{"TRCODEVE4_6",    308, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_7{"TRCODEVE4_7",    311, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_8{"TRCODEVE4_8",    314, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_9{"TRCODEVE4_9",    317, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_10{"TRCODEVE4_10",   320, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_11{"TRCODEVE4_11",   323, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_12{"TRCODEVE4_12",   326, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_13{"TRCODEVE4_13",   329, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_14{"TRCODEVE4_14",   332, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_15{"TRCODEVE4_15",   335, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_16{"TRCODEVE4_16",   338, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_17{"TRCODEVE4_17",   341, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_18{"TRCODEVE4_18",   344, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE4_19{"TRCODEVE4_19",   347, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRPROSET5{"TRPROSET5", 350, 2, TipoCampo::Intero, 0, "TR_SETTIMANA_NUMERO"};
inline constexpr Campo TRTIPCOP5{"TRTIPCOP5", 352, 1, TipoCampo::Testo, 0, "TR_SETTIMANA_TIPO"};
inline constexpr Campo TRCODEVE5_1{"TRCODEVE5_1",    353, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_2{"TRCODEVE5_2",    356, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_3{"TRCODEVE5_3",    359, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_4{"TRCODEVE5_4",    362, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_5{"TRCODEVE5_5",    365, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_6{"TRCODEVE5_6",    368, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_7{"TRCODEVE5_7",    371, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_8{"TRCODEVE5_8",    374, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_9{"TRCODEVE5_9",    377, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_10{"TRCODEVE5_10",   380, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_11{"TRCODEVE5_11",   383, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_12{"TRCODEVE5_12",   386, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_13{"TRCODEVE5_13",   389, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_14{"TRCODEVE5_14",   392, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_15{"TRCODEVE5_15",   395, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_16{"TRCODEVE5_16",   398, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_17{"TRCODEVE5_17",   401, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_18{"TRCODEVE5_18",   404, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE5_19{"TRCODEVE5_19",   407, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRPROSET6{"TRPROSET6", 410, 2, TipoCampo::Intero, 0, "TR_SETTIMANA_NUMERO"};
inline constexpr Campo TRTIPCOP6{"TRTIPCOP6", 412, 1, TipoCampo::Testo, 0, "TR_SETTIMANA_TIPO"};
inline constexpr Campo TRCODEVE6_1{"TRCODEVE6_1",    413, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_2{"TRCODEVE6_2",    416, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_3{"TRCODEVE6_3",    419, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_4{"TRCODEVE6_4",    422, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_5{"TRCODEVE6_5",    425, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_6{"TRCODEVE6_6",    428, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_7{"TRCODEVE6_7",    431, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_8{"TRCODEVE6_8",    434, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_9{"TRCODEVE6_9",    437, 3,
                                   TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_10{"TRCODEVE6_10",   440, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_11{"TRCODEVE6_11",   443, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_12{"TRCODEVE6_12",   446, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_13{"TRCODEVE6_13",   449, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_14{"TRCODEVE6_14",   452, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_15{"TRCODEVE6_15",   455, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_16{"TRCODEVE6_16",   458, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_17{"TRCODEVE6_17",   461, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_18{"TRCODEVE6_18",   464, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
inline constexpr Campo TRCODEVE6_19{"TRCODEVE6_19",   467, 3,
                                    TipoCampo::Testo, 0,   "TR_SETTIMANA_EVENTI"};
// Credited differences m: event code, difference amount, weeks.
inline constexpr Campo TRACCEVE1{"TRACCEVE1", 470, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF1{"TRACCDIF1", 527, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET1{"TRACCSET1", 660, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE2{"TRACCEVE2", 473, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF2{"TRACCDIF2", 534, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET2{"TRACCSET2", 662, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE3{"TRACCEVE3", 476, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF3{"TRACCDIF3", 541, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET3{"TRACCSET3", 664, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE4{"TRACCEVE4", 479, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF4{"TRACCDIF4", 548, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET4{"TRACCSET4", 666, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE5{"TRACCEVE5", 482, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF5{"TRACCDIF5", 555, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET5{"TRACCSET5", 668, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE6{"TRACCEVE6", 485, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF6{"TRACCDIF6", 562, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET6{"TRACCSET6", 670, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE7{"TRACCEVE7", 488, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF7{"TRACCDIF7", 569, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET7{"TRACCSET7", 672, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE8{"TRACCEVE8", 491, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF8{"TRACCDIF8", 576, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET8{"TRACCSET8", 674, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE9{"TRACCEVE9", 494, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF9{"TRACCDIF9", 583, 7, TipoCampo::Decimale, 5, "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET9{"TRACCSET9", 676, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE10{"TRACCEVE10", 497, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF10{"TRACCDIF10",        590, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET10{"TRACCSET10", 678, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE11{"TRACCEVE11", 500, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF11{"TRACCDIF11",        597, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET11{"TRACCSET11", 680, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE12{"TRACCEVE12", 503, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF12{"TRACCDIF12",        604, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET12{"TRACCSET12", 682, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE13{"TRACCEVE13", 506, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF13{"TRACCDIF13",        611, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET13{"TRACCSET13", 684, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE14{"TRACCEVE14", 509, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF14{"TRACCDIF14",        618, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET14{"TRACCSET14", 686, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE15{"TRACCEVE15", 512, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF15{"TRACCDIF15",        625, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET15{"TRACCSET15", 688, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE16{"TRACCEVE16", 515, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF16{"TRACCDIF16",        632, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET16{"TRACCSET16", 690, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE17{"TRACCEVE17", 518, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF17{"TRACCDIF17",        639, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET17{"TRACCSET17", 692, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE18{"TRACCEVE18", 521, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF18{"TRACCDIF18",        646, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET18{"TRACCSET18", 694, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
inline constexpr Campo TRACCEVE19{"TRACCEVE19", 524, 3, TipoCampo::Testo, 0, "TR_EVENTO_CODICE"};
inline constexpr Campo TRACCDIF19{"TRACCDIF19",        653, 7,
                                  TipoCampo::Decimale, 5,   "TR_EVENTO_IMPORTO"};
inline constexpr Campo TRACCSET19{"TRACCSET19", 696, 2, TipoCampo::Intero, 0, "TR_EVENTO_NUMERO"};
// For each credited event, 'X' while its week count still has to be divided by the contract's
// divisor.
inline constexpr Campo TR_MARCA_ACCREDITO{
    "TR_MARCA_ACCREDITO", 2021, 1, TipoCampo::Testo, 0, "", 19, 1};
// The week filling marks each credited event it fills with a count with 'X' from 2017, four
// bytes before the marks the rescaling of the counts reads (TR_MARCA_ACCREDITO): the two are kept
// as each routine has them. Not in campi[]: bytes 2017-2020 stay zero in the empty record.
inline constexpr Campo TR_MARCA_CONTEGGIO{
    "TR_MARCA_CONTEGGIO", 2017, 1, TipoCampo::Testo, 0, "TR_MARCA_ACCREDITO", 19, 1};
// The qualification chosen for the file.
inline constexpr Campo TRUNIQUASEL{"TRUNIQUASEL", 1900, 2, TipoCampo::Testo, 0};
// The worker kinds of the pay data as the editor and the file name them: the worker type is the
// category the pay record's builder writes at 80, the statistical kind its pay code at 807
// ("NFOR", "NR00", "CS01").
inline constexpr Campo TRRTIPLAV{"TRRTIPLAV", 80, 2, TipoCampo::Testo, 0, "TR_CATEGORIA"};
inline constexpr Campo TRRTIPLAVSTA{"TRRTIPLAVSTA", 807, 4, TipoCampo::Testo, 0,
                                    "TR_CODICE_RETRIBUZIONE"};
// Days and hours contributed, the workable hours and the previous month's part-time percentage of
// the month sit in bytes of their own (700-722): from 1870 on the record carries the amounts of
// the event groups 6 to 9 of the monthly exemptions, which the builders write and copy into the
// "RP" record, and a figure there would read those amounts. The hours are whole hundredths of an
// hour, as the editor takes them and the file writes them ("8667" for 86.67 hours).
inline constexpr Campo TRRGIOCON{"TRRGIOCON", 700, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRRORECON{"TRRORECON", 702, 7, TipoCampo::Decimale, 0};
inline constexpr Campo TRRORELAV{"TRRORELAV", 709, 7, TipoCampo::Decimale, 2};
// The pay data the editor's pay-data section edits beside the computed ones: the total
// contribution is the one the computation writes at 811; the employee's share, the former-ENPALS
// collaborator's and the substitute fund's contributions, the pay increases during CIGS, the three
// rates shown, the useful days and the two marks ("forced zero base", "minimum pay observed") lie
// in bytes of their own after the hours (723-775). The marks lie on a zero-filled root, so that
// the engine's empty record keeps its zeros.
inline constexpr Campo TRRCONTR{"TRRCONTR", 811, 7, TipoCampo::Decimale, 5, "TR_CONTRIBUTO"};
inline constexpr Campo TRRCONTRDIP{"TRRCONTRDIP", 723, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRRCONTREXENP{"TRRCONTREXENP", 730, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRRCONTRFON{"TRRCONTRFON", 737, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRRAUMCIGS{"TRRAUMCIGS", 744, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRRPERCTOT{"TRRPERCTOT", 751, 7, TipoCampo::Decimale, 4};
inline constexpr Campo TRRPERCIVS{"TRRPERCIVS", 758, 7, TipoCampo::Decimale, 4};
inline constexpr Campo TRRPERCTER{"TRRPERCTER", 765, 7, TipoCampo::Decimale, 4};
inline constexpr Campo TRRGIORUTI{"TRRGIORUTI", 772, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_MARCHE_RETRIBUTIVE{"TR_MARCHE_RETRIBUTIVE", 774, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRRIMPZERO{"TRRIMPZERO", 774, 1, TipoCampo::Testo, 0,
                                  "TR_MARCHE_RETRIBUTIVE"};
inline constexpr Campo TRRRISPMIN{"TRRRISPMIN", 775, 1, TipoCampo::Testo, 0,
                                  "TR_MARCHE_RETRIBUTIVE"};
// "RP": the part-time percentage of the month the record refers to, as the operator enters it.
inline constexpr Campo TRMP_PERCPTM{"TRMP_PERCPTM", 716, 7, TipoCampo::Decimale, 2};
// The reconciliation totals of the pay data as the editor and the file name them: each is the
// amount the postings of its reconciliation mapping add up in the section field of that number.
// The additional 1% contribution: base and contribution of the month, the contribution and the
// recovery of its regularisation.
inline constexpr Campo TRCAIMP{"TRCAIMP", 835, 7, TipoCampo::Decimale, 5, "TR_IMPONIBILE_103"};
inline constexpr Campo TRCACONTR{"TRCACONTR", 842, 7, TipoCampo::Decimale, 5, "TR_IMPORTO_103"};
inline constexpr Campo TRCACONTRREG{"TRCACONTRREG", 849, 7, TipoCampo::Decimale, 5,
                                    "TR_IMPORTO_104"};
inline constexpr Campo TRCARECREG{"TRCARECREG", 856, 7, TipoCampo::Decimale, 5, "TR_IMPORTO_105"};
// The sickness benefit paid by the employer (and that of 1987-88).
inline constexpr Campo TRMALCREIND{"TRMALCREIND", 863, 7, TipoCampo::Decimale, 5,
                                   "TR_IMPORTO_MALATTIA"};
inline constexpr Campo TRMALCREIND2{"TRMALCREIND2", 870, 7, TipoCampo::Decimale, 5,
                                    "TR_IMPORTO_136"};
// Maternity benefits: first and second band, parental leave, breastfeeding.
inline constexpr Campo TRMATCREINDFAS1{"TRMATCREINDFAS1", 877, 7, TipoCampo::Decimale, 5,
                                       "TR_IMPORTO_110"};
inline constexpr Campo TRMATCREINDFAS2{"TRMATCREINDFAS2", 884, 7, TipoCampo::Decimale, 5,
                                       "TR_IMPORTO_135"};
inline constexpr Campo TRMATCREINDPAR{"TRMATCREINDPAR", 891, 7, TipoCampo::Decimale, 5,
                                      "TR_IMPORTO_111"};
inline constexpr Campo TRMATCREINDALL{"TRMATCREINDALL", 898, 7, TipoCampo::Decimale, 5,
                                      "TR_IMPORTO_112"};
// Family allowances paid in the month.
inline constexpr Campo TRANFCREASSCOR{"TRANFCREASSCOR", 905, 7, TipoCampo::Decimale, 5,
                                      "TR_IMPORTO_131"};
// The working pensioner: share withheld for the pension fund, refund.
inline constexpr Campo TRPENQUOFPLD{"TRPENQUOFPLD", 912, 7, TipoCampo::Decimale, 5,
                                    "TR_IMPORTO_130"};
inline constexpr Campo TRPENIMPRIM{"TRPENIMPRIM", 919, 7, TipoCampo::Decimale, 5, "TR_IMPORTO_122"};
// The disabled worker's benefit: the region or autonomous province granting it ("H01" to "H21",
// the group code the posting of the H4nn items writes), and its current and arrears amounts, the
// totals of the worker's reconciliation lines of mappings 137 and 138.
// The region lies on a zero-filled root, so that the engine's empty record keeps its zeros there.
inline constexpr Campo TR_RADICE_GRUPPO_137{"TR_RADICE_GRUPPO_137", 984, 3, TipoCampo::Decimale, 0};
inline constexpr Campo TRLDABENREG{"TRLDABENREG",    984, 3,
                                   TipoCampo::Testo, 0,   "TR_RADICE_GRUPPO_137"};
inline constexpr Campo TRLDABENCOR{"TRLDABENCOR", 987, 7, TipoCampo::Decimale, 5, "TR_IMPORTO_137"};
inline constexpr Campo TRLDABENARR{"TRLDABENARR", 994, 7, TipoCampo::Decimale, 5, "TR_IMPORTO_138"};
// The disabled worker's benefit causal ("D50", "D60", "D75", "D00"); place chosen here, on a
// zero-filled root as the region's, so that records written before read it empty.
inline constexpr Campo TR_RADICE_CAUSALE_DISABILE{"TR_RADICE_CAUSALE_DISABILE", 776, 4,
                                                  TipoCampo::Long, 0};
inline constexpr Campo TRLAVDISCAU{"TRLAVDISCAU",    776, 3,
                                   TipoCampo::Testo, 0,   "TR_RADICE_CAUSALE_DISABILE"};
// Ordinary and extraordinary wage-supplement benefit paid by the employer.
inline constexpr Campo TRCIGOCREIND{"TRCIGOCREIND", 929, 7, TipoCampo::Decimale, 5,
                                    "TR_IMPORTO_132"};
inline constexpr Campo TRCIGSCREIND{"TRCIGSCREIND", 936, 7, TipoCampo::Decimale, 5,
                                    "TR_IMPORTO_133"};
// The supplementary fund: base and contribution.
inline constexpr Campo TRFONINTIMP{"TRFONINTIMP", 956, 7, TipoCampo::Decimale, 5,
                                   "TR_IMPONIBILE_106"};
inline constexpr Campo TRFONINTCON{"TRFONINTCON", 963, 7, TipoCampo::Decimale, 5, "TR_IMPORTO_106"};

// The master data of an earlier month in the "RP" record as the editor names them: the
// classification, hiring and termination and family-allowance table on the bytes the carry-over
// fills, the rest entered in the editor only.
// The bytes of the "RP" and "C" rows that the monthly computation leaves zero in other records:
// zero-filled roots, so that the empty record keeps them zero, with the editor's fields on them.
inline constexpr Campo TR_RP_1333{"TR_RP_1333", 1333, 15, TipoCampo::Decimale, 0};
inline constexpr Campo TR_RP_1371{"TR_RP_1371", 1371, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_RP_1375{"TR_RP_1375", 1375, 5, TipoCampo::Decimale, 0};
inline constexpr Campo TR_C_1384{"TR_C_1384", 1384, 15, TipoCampo::Decimale, 0};
inline constexpr Campo TR_RP_1407{"TR_RP_1407", 1407, 10, TipoCampo::Decimale, 0};
inline constexpr Campo TR_DATI_EDITORE{"TR_DATI_EDITORE", 1511, 4, TipoCampo::Long, 0, "", 13, 4};
inline constexpr Campo TRMP_INQMATR{"TRMP_INQMATR", 1333, 10, TipoCampo::Testo, 0, "TR_RP_1333"};
inline constexpr Campo TRMP_INQQUA1{"TRMP_INQQUA1", 1343, 1, TipoCampo::Testo, 0, "TR_RP_1333"};
inline constexpr Campo TRMP_INQQUA2{"TRMP_INQQUA2", 1344, 1, TipoCampo::Testo, 0, "TR_RP_1333"};
inline constexpr Campo TRMP_INQQUA3{"TRMP_INQQUA3", 1345, 1, TipoCampo::Testo, 0, "TR_RP_1333"};
inline constexpr Campo TRMP_INQTIPCON{"TRMP_INQTIPCON", 1346, 2, TipoCampo::Testo, 0, "TR_RP_1333"};
inline constexpr Campo TRMP_ASSGG{"TRMP_ASSGG", 1369, 2, TipoCampo::Intero, 0, "TR_GIORNO_ASSUNZIONE"};
inline constexpr Campo TRMP_ASSTIP{"TRMP_ASSTIP", 1371, 2, TipoCampo::Testo, 0, "TR_RP_1371"};
inline constexpr Campo TRMP_CESSGG{"TRMP_CESSGG", 1373, 2, TipoCampo::Intero, 0, "TR_GIORNO_CESSAZIONE"};
inline constexpr Campo TRMP_CESSTIP{"TRMP_CESSTIP", 1375, 2, TipoCampo::Testo, 0, "TR_RP_1375"};
inline constexpr Campo TRMP_ANFTAB{"TRMP_ANFTAB", 1377, 3, TipoCampo::Testo, 0, "TR_RP_1375"};
inline constexpr Campo TRMP_ASSMATR{"TRMP_ASSMATR", 1407, 10, TipoCampo::Testo, 0, "TR_RP_1407"};
inline constexpr Campo TRMP_NUMATT{"TRMP_NUMATT", 1511, 4, TipoCampo::Testo, 0, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_CODGRU{"TRMP_CODGRU", 1515, 4, TipoCampo::Testo, 0, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_TFRACC{"TRMP_TFRACC", 1519, 7, TipoCampo::Decimale, 5, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_UNITOP{"TRMP_UNITOP", 1526, 2, TipoCampo::Intero, 0, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_DIVORACON{"TRMP_DIVORACON", 1528, 7, TipoCampo::Decimale, 5, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_TIPAPPR{"TRMP_TIPAPPR",   1535, 4,
                                    TipoCampo::Testo, 0,    "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_TIPCONGEHH{"TRMP_TIPCONGEHH", 1540, 1, TipoCampo::Testo, 0, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_ORAGMCON{"TRMP_ORAGMCON", 1541, 7, TipoCampo::Decimale, 5, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_TIPPAG{"TRMP_TIPPAG", 1548, 1, TipoCampo::Testo, 0, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_DMORESGL{"TRMP_DMORESGL", 1549, 7, TipoCampo::Decimale, 5, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_ANFCLA{"TRMP_ANFCLA", 1556, 2, TipoCampo::Intero, 0, "TR_DATI_EDITORE"};
inline constexpr Campo TRMP_ANFCOMP{"TRMP_ANFCOMP", 1558, 2, TipoCampo::Intero, 0, "TR_DATI_EDITORE"};
// An earlier wage-supplement period of the worker (rows of kind "C"): the classification of that
// period and the worker type.
inline constexpr Campo TRCINQMATR{"TRCINQMATR", 1384, 10, TipoCampo::Testo, 0, "TR_C_1384"};
inline constexpr Campo TRCINQQUA1{"TRCINQQUA1", 1394, 1, TipoCampo::Testo, 0, "TR_C_1384"};
inline constexpr Campo TRCINQQUA2{"TRCINQQUA2", 1395, 1, TipoCampo::Testo, 0, "TR_C_1384"};
inline constexpr Campo TRCINQQUA3{"TRCINQQUA3", 1396, 1, TipoCampo::Testo, 0, "TR_C_1384"};
inline constexpr Campo TRCINQTIPCON{"TRCINQTIPCON", 1397, 2, TipoCampo::Testo, 0, "TR_C_1384"};
inline constexpr Campo TRCTIPLAV{"TRCTIPLAV", 1560, 2, TipoCampo::Testo, 0, "TR_DATI_EDITORE"};
// "S" forces the worker's taxable pay of the month to zero in the file (the ForzImpZero mark of
// the pay data); place chosen here, on a zero-filled root, so that records written before read it
// empty (not in the event groups' bytes, which the monthly computation fills).
inline constexpr Campo TR_RADICE_FORZ_IMP_ZERO{"TR_RADICE_FORZ_IMP_ZERO", 780, 1,
                                               TipoCampo::Decimale, 0};
inline constexpr Campo TRFORZIMPZERO{"TRFORZIMPZERO",  780, 1,
                                     TipoCampo::Testo, 0,   "TR_RADICE_FORZ_IMP_ZERO"};
// The home worker's start of the commission and paid days of the month, on his home-work record
// (kind "D"); places chosen here (bytes 781-786).
inline constexpr Campo TRDINICOM{"TRDINICOM", 781, 4, TipoCampo::Data, 0};
inline constexpr Campo TRDGGRETR{"TRDGGRETR", 785, 2, TipoCampo::Intero, 0};
// The contribution exemption of drivers in international transport: the progressive amount, the
// month's amount (the total of its reconciliation lines) and the company-contribution detail's
// total.
inline constexpr Campo TRESOTRASPROGR{"TRESOTRASPROGR", 1694, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESOTRASIMP{"TRESOTRASIMP", 1701, 7, TipoCampo::Decimale, 5};
// The hiring exemption of the month as the editor's incentives section and the company
// contribution detail name it. Place decided here: these names read the bytes the monthly
// computation writes (the month's quota, available contributions, applied, excess and carry at
// 1476-1504 with the further amount at 1778; the running totals at 1637, 1644, 1658, 1665; the
// parts of the available contributions at 1581-1616, subtracted in the detail in the order the
// computation subtracts them), so that the section shows what the computation worked out.
inline constexpr Campo TRESO190TEO{"TRESO190TEO",       1476, 7,
                                   TipoCampo::Decimale, 5,    "TR_QUOTA_ESONERO"};
inline constexpr Campo TRESO190AZI{"TRESO190AZI",       1483, 7,
                                   TipoCampo::Decimale, 5,    "TR_DISPONIBILE_ESONERO"};
inline constexpr Campo TRESO190ESO{"TRESO190ESO",       1490, 7,
                                   TipoCampo::Decimale, 5,    "TR_APPLICATO_ESONERO"};
inline constexpr Campo TRESO190ECC{"TRESO190ECC",       1497, 7,
                                   TipoCampo::Decimale, 5,    "TR_ECCEDENZA_ESONERO"};
inline constexpr Campo TRESO190COMP{"TRESO190COMP",      1504, 7,
                                    TipoCampo::Decimale, 5,    "TR_RIPORTO_ESONERO"};
inline constexpr Campo TRESO190ASPI{"TRESO190ASPI",      1778, 7,
                                    TipoCampo::Decimale, 5,    "TR_DESTINAZIONE_ESONERO"};
inline constexpr Campo TRESO190TEO_C{"TRESO190TEO_C",     1637, 7,
                                     TipoCampo::Decimale, 5,    "TR_PROGRESSIVO_1637"};
inline constexpr Campo TRESO190AZI_C{"TRESO190AZI_C",     1644, 7,
                                     TipoCampo::Decimale, 5,    "TR_PROGRESSIVO_1644"};
inline constexpr Campo TRESO190TRIE_C{"TRESO190TRIE_C",    1658, 7,
                                      TipoCampo::Decimale, 5,    "TR_PROGRESSIVO_1658"};
inline constexpr Campo TRESO190L700_C{"TRESO190L700_C",    1665, 7,
                                      TipoCampo::Decimale, 5,    "TR_PROGRESSIVO_1665"};
inline constexpr Campo TRESO190DETTOT{"TRESO190DETTOT",    1581, 7,
                                      TipoCampo::Decimale, 5,    "TR_CONTRIBUTI_CAPIENZA"};
inline constexpr Campo TRESO190DETDIP{"TRESO190DETDIP",    1588, 7,
                                      TipoCampo::Decimale, 5,    "TR_QUOTA_LAVORATORE_CAPIENZA"};
inline constexpr Campo TRESO190DETRES{"TRESO190DETRES",    1595, 7,
                                      TipoCampo::Decimale, 5,    "TR_PRIMA_PARTE_CAPIENZA"};
inline constexpr Campo TRESO190DETCIGS{"TRESO190DETCIGS",   1602, 7,
                                       TipoCampo::Decimale, 5,    "TR_SECONDA_PARTE_CAPIENZA"};
inline constexpr Campo TRESO190DETTES{"TRESO190DETTES",    1609, 7,
                                      TipoCampo::Decimale, 5,    "TR_TOTALE_TELE_S_CAPIENZA"};
inline constexpr Campo TRESO190DETMAT{"TRESO190DETMAT",    1616, 7,
                                      TipoCampo::Decimale, 5,    "TR_IMPORTO_ALIQUOTA_CAPIENZA"};
// The same figures of the earlier months of the year, month by month ("G", "F", "M", "A" for
// January to April, "5" to "10" after): the five amounts and the further amount of the event
// group of that month. Place decided here: the event groups' bytes, which the computation fills
// (groups 11 and 12 lie in tele_r2, TR2ESO190*11 and *12). Where bytes of a group also carry a
// reading of other record kinds ("RP" rows, the marks) the name redefines that reading's root.
// June's overall excess (1898) and October's further amount (2036) are left out: their bytes also
// hold the text of TRUNIQUASEL and the credited events' marks, which every record carries blank,
// so an amount there would read those blanks; the grid leaves those two cells unbound.
inline constexpr Campo TRESO190TEO_G{"TRESO190TEO_G",     1511, 7,
                                     TipoCampo::Decimale, 5,    "TR_DATI_EDITORE"};
inline constexpr Campo TRESO190AZI_G{"TRESO190AZI_G",     1518, 7,
                                     TipoCampo::Decimale, 5,    "TR_DATI_EDITORE"};
inline constexpr Campo TRESO190ESO_G{"TRESO190ESO_G",     1525, 7,
                                     TipoCampo::Decimale, 5,    "TR_DATI_EDITORE"};
inline constexpr Campo TRESO190ECC_G{"TRESO190ECC_G",     1532, 7,
                                     TipoCampo::Decimale, 5,    "TR_DATI_EDITORE"};
inline constexpr Campo TRESO190COMP_G{"TRESO190COMP_G",    1539, 7,
                                      TipoCampo::Decimale, 5,    "TR_DATI_EDITORE"};
inline constexpr Campo TRESO190ASPI_G{"TRESO190ASPI_G", 1757, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_F{"TRESO190TEO_F",     1546, 7,
                                     TipoCampo::Decimale, 5,    "TR_DATI_EDITORE"};
inline constexpr Campo TRESO190AZI_F{"TRESO190AZI_F",     1553, 7,
                                     TipoCampo::Decimale, 5,    "TR_DATI_EDITORE"};
inline constexpr Campo TRESO190ESO_F{"TRESO190ESO_F",     1560, 7,
                                     TipoCampo::Decimale, 5,    "TR_DATI_EDITORE"};
inline constexpr Campo TRESO190ECC_F{"TRESO190ECC_F", 1567, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190COMP_F{"TRESO190COMP_F", 1574, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ASPI_F{"TRESO190ASPI_F", 1764, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_M{"TRESO190TEO_M",     1694, 7,
                                     TipoCampo::Decimale, 5,    "TRESOTRASPROGR"};
inline constexpr Campo TRESO190AZI_M{"TRESO190AZI_M",     1701, 7,
                                     TipoCampo::Decimale, 5,    "TRESOTRASIMP"};
inline constexpr Campo TRESO190ESO_M{"TRESO190ESO_M", 1708, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ECC_M{"TRESO190ECC_M", 1715, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190COMP_M{"TRESO190COMP_M", 1722, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ASPI_M{"TRESO190ASPI_M", 1771, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_A{"TRESO190TEO_A", 1785, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190AZI_A{"TRESO190AZI_A", 1792, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ESO_A{"TRESO190ESO_A", 1799, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ECC_A{"TRESO190ECC_A", 1806, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190COMP_A{"TRESO190COMP_A", 1813, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ASPI_A{"TRESO190ASPI_A", 1820, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_5{"TRESO190TEO_5", 1828, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190AZI_5{"TRESO190AZI_5", 1835, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ESO_5{"TRESO190ESO_5", 1842, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ECC_5{"TRESO190ECC_5", 1849, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190COMP_5{"TRESO190COMP_5", 1856, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ASPI_5{"TRESO190ASPI_5", 1729, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_6{"TRESO190TEO_6", 1870, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190AZI_6{"TRESO190AZI_6", 1877, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ESO_6{"TRESO190ESO_6", 1884, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ECC_6{"TRESO190ECC_6", 1891, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ASPI_6{"TRESO190ASPI_6", 1736, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_7{"TRESO190TEO_7", 1912, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190AZI_7{"TRESO190AZI_7", 1919, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ESO_7{"TRESO190ESO_7", 1926, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ECC_7{"TRESO190ECC_7", 1933, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190COMP_7{"TRESO190COMP_7", 1940, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ASPI_7{"TRESO190ASPI_7", 1743, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_8{"TRESO190TEO_8", 1947, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190AZI_8{"TRESO190AZI_8", 1954, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ESO_8{"TRESO190ESO_8", 1961, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ECC_8{"TRESO190ECC_8", 1968, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190COMP_8{"TRESO190COMP_8", 1975, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ASPI_8{"TRESO190ASPI_8", 1863, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_9{"TRESO190TEO_9", 40, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190AZI_9{"TRESO190AZI_9", 47, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ESO_9{"TRESO190ESO_9", 54, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ECC_9{"TRESO190ECC_9", 61, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190COMP_9{"TRESO190COMP_9", 68, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ASPI_9{"TRESO190ASPI_9", 1905, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190TEO_10{"TRESO190TEO_10", 1982, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190AZI_10{"TRESO190AZI_10", 1989, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ESO_10{"TRESO190ESO_10", 1996, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190ECC_10{"TRESO190ECC_10", 2003, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRESO190COMP_10{"TRESO190COMP_10", 2010, 7, TipoCampo::Decimale, 5};
// The kind of the month's contribution exemption, and "S" when the exemption takes half of the
// employer contribution, under the names of the desk's descriptor.
inline constexpr Campo TRTIPOESONERO{"TRTIPOESONERO",   1692, 2,
                                     TipoCampo::Intero, 0,    "TR_TIPO_ESONERO"};
inline constexpr Campo TR50CONAZIFLAG{"TR50CONAZIFLAG", 1827, 1,
                                      TipoCampo::Testo, 0,    "TR_ESONERO_DIMEZZATO"};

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
                                  TR_IMPORTO_144,
                                  TR_GIORNI_PAGATI,
                                  TR_IMPORTO_SPETTACOLO,
                                  TR_834,
                                  TR_IMPONIBILE_103,
                                  TR_IMPORTO_103,
                                  TR_IMPORTO_104,
                                  TR_IMPORTO_105,
                                  TR_IMPORTO_MALATTIA,
                                  TR_IMPORTO_136,
                                  TR_IMPORTO_110,
                                  TR_IMPORTO_135,
                                  TR_IMPORTO_111,
                                  TR_IMPORTO_112,
                                  TR_IMPORTO_131,
                                  TR_IMPORTO_130,
                                  TR_IMPORTO_122,
                                  TR_IMPORTO_132,
                                  TR_IMPORTO_133,
                                  TR_SETTIMANE_SPETTACOLO,
                                  TR_949,
                                  TR_IMPONIBILE_106,
                                  TR_IMPORTO_106,
                                  TR_IMPONIBILE_142,
                                  TR_IMPORTO_142,
                                  TR_IMPORTO_137,
                                  TR_IMPORTO_138,
                                  TR_INDICATORI_SEZIONE,
                                  TR_INDICATORI_SEZIONE_2,
                                  TR_INDICATORE_SEZIONE_124,
                                  TR_INDICATORE_SEZIONE_140,
                                  TR_INDICATORE_SEZIONE_124_2,
                                  TR_INDICATORE_SEZIONE_140_2,
                                  TR_ALIQUOTA,
                                  TR_IMPORTO_ULTERIORE_BUSTA,
                                  TR_1315,
                                  TR_IMPORTO_AGGIUNTO_BUSTA,
                                  TR_ANNO_RIFERIMENTO,
                                  TR_MESE_RIFERIMENTO,
                                  TR_IMPORTO_FEBBRAIO,
                                  TRMP_ORACON,
                                  TRMP_PERCPT,
                                  TR_GIORNO_ASSUNZIONE,
                                  TR_GIORNO_CESSAZIONE,
                                  TR_1399,
                                  TRMP_NUMMENS,
                                  TR_BASE_FERIE,
                                  TR_CONTRIBUTO_FERIE,
                                  TR_ORE_SETTIMANALI,
                                  TR_ORE_MESE,
                                  TR_ALIQUOTA_ENTE_SPETTACOLO,
                                  TR_1468,
                                  TR_ADDIZIONALE_SPETTACOLO,
                                  TR_QUOTA_ESONERO,
                                  TR_DISPONIBILE_ESONERO,
                                  TR_APPLICATO_ESONERO,
                                  TR_ECCEDENZA_ESONERO,
                                  TR_RIPORTO_ESONERO,
                                  TR_CONTRIBUTI_CAPIENZA,
                                  TR_QUOTA_LAVORATORE_CAPIENZA,
                                  TR_PRIMA_PARTE_CAPIENZA,
                                  TR_SECONDA_PARTE_CAPIENZA,
                                  TR_TOTALE_TELE_S_CAPIENZA,
                                  TR_IMPORTO_ALIQUOTA_CAPIENZA,
                                  TR_QUOTA_RIPARTITA,
                                  TR_ASSENZE_FONDO_SOLIDARIETA,
                                  TR_PROGRESSIVO_1637,
                                  TR_PROGRESSIVO_1644,
                                  TR_RECUPERATO_R668,
                                  TR_PROGRESSIVO_1658,
                                  TR_PROGRESSIVO_1665,
                                  TR_1672,
                                  TR_LETTERA_CESSAZIONE,
                                  TR_DATA_CESSAZIONE,
                                  TR_ORE_CONOR,
                                  TR_TIPO_ESONERO,
                                  TR_IMPORTO_CONOR,
                                  TR_DESTINAZIONE_ESONERO,
                                  TR_ESONERO_DIMEZZATO,
                                  TRTR_PER,
                                  TRMESE,
                                  TRANNO,
                                  TRMATRINPS,
                                  TRCFDIP,
                                  TRNUMELE,
                                  TRDATRET,
                                  TRPROREC,
                                  TRRIMPONIB_C,
                                  TRRGGRETR,
                                  TRRSETTUTI,
                                  TR_ANNO_RIFERIMENTO_C,
                                  TR_MESE_RIFERIMENTO_C,
                                  TRRRETRTEOR,
                                  TRMP_ANNO,
                                  TRMP_MESE,
                                  TRCANNO,
                                  TRCMESE,
                                  TRPROSET1,
                                  TRTIPCOP1,
                                  TRCODEVE1_1,
                                  TRCODEVE1_2,
                                  TRCODEVE1_3,
                                  TRCODEVE1_4,
                                  TRCODEVE1_5,
                                  TRCODEVE1_6,
                                  TRCODEVE1_7,
                                  TRCODEVE1_8,
                                  TRCODEVE1_9,
                                  TRCODEVE1_10,
                                  TRCODEVE1_11,
                                  TRCODEVE1_12,
                                  TRCODEVE1_13,
                                  TRCODEVE1_14,
                                  TRCODEVE1_15,
                                  TRCODEVE1_16,
                                  TRCODEVE1_17,
                                  TRCODEVE1_18,
                                  TRCODEVE1_19,
                                  TRPROSET2,
                                  TRTIPCOP2,
                                  TRCODEVE2_1,
                                  TRCODEVE2_2,
                                  TRCODEVE2_3,
                                  TRCODEVE2_4,
                                  TRCODEVE2_5,
                                  TRCODEVE2_6,
                                  TRCODEVE2_7,
                                  TRCODEVE2_8,
                                  TRCODEVE2_9,
                                  TRCODEVE2_10,
                                  TRCODEVE2_11,
                                  TRCODEVE2_12,
                                  TRCODEVE2_13,
                                  TRCODEVE2_14,
                                  TRCODEVE2_15,
                                  TRCODEVE2_16,
                                  TRCODEVE2_17,
                                  TRCODEVE2_18,
                                  TRCODEVE2_19,
                                  TRPROSET3,
                                  TRTIPCOP3,
                                  TRCODEVE3_1,
                                  TRCODEVE3_2,
                                  TRCODEVE3_3,
                                  TRCODEVE3_4,
                                  TRCODEVE3_5,
                                  TRCODEVE3_6,
                                  TRCODEVE3_7,
                                  TRCODEVE3_8,
                                  TRCODEVE3_9,
                                  TRCODEVE3_10,
                                  TRCODEVE3_11,
                                  TRCODEVE3_12,
                                  TRCODEVE3_13,
                                  TRCODEVE3_14,
                                  TRCODEVE3_15,
                                  TRCODEVE3_16,
                                  TRCODEVE3_17,
                                  TRCODEVE3_18,
                                  TRCODEVE3_19,
                                  TRPROSET4,
                                  TRTIPCOP4,
                                  TRCODEVE4_1,
                                  TRCODEVE4_2,
                                  TRCODEVE4_3,
                                  TRCODEVE4_4,
                                  TRCODEVE4_5,
                                  TRCODEVE4_6,
                                  TRCODEVE4_7,
                                  TRCODEVE4_8,
                                  TRCODEVE4_9,
                                  TRCODEVE4_10,
                                  TRCODEVE4_11,
                                  TRCODEVE4_12,
                                  TRCODEVE4_13,
                                  TRCODEVE4_14,
                                  TRCODEVE4_15,
                                  TRCODEVE4_16,
                                  TRCODEVE4_17,
                                  TRCODEVE4_18,
                                  TRCODEVE4_19,
                                  TRPROSET5,
                                  TRTIPCOP5,
                                  TRCODEVE5_1,
                                  TRCODEVE5_2,
                                  TRCODEVE5_3,
                                  TRCODEVE5_4,
                                  TRCODEVE5_5,
                                  TRCODEVE5_6,
                                  TRCODEVE5_7,
                                  TRCODEVE5_8,
                                  TRCODEVE5_9,
                                  TRCODEVE5_10,
                                  TRCODEVE5_11,
                                  TRCODEVE5_12,
                                  TRCODEVE5_13,
                                  TRCODEVE5_14,
                                  TRCODEVE5_15,
                                  TRCODEVE5_16,
                                  TRCODEVE5_17,
                                  TRCODEVE5_18,
                                  TRCODEVE5_19,
                                  TRPROSET6,
                                  TRTIPCOP6,
                                  TRCODEVE6_1,
                                  TRCODEVE6_2,
                                  TRCODEVE6_3,
                                  TRCODEVE6_4,
                                  TRCODEVE6_5,
                                  TRCODEVE6_6,
                                  TRCODEVE6_7,
                                  TRCODEVE6_8,
                                  TRCODEVE6_9,
                                  TRCODEVE6_10,
                                  TRCODEVE6_11,
                                  TRCODEVE6_12,
                                  TRCODEVE6_13,
                                  TRCODEVE6_14,
                                  TRCODEVE6_15,
                                  TRCODEVE6_16,
                                  TRCODEVE6_17,
                                  TRCODEVE6_18,
                                  TRCODEVE6_19,
                                  TRACCEVE1,
                                  TRACCDIF1,
                                  TRACCSET1,
                                  TRACCEVE2,
                                  TRACCDIF2,
                                  TRACCSET2,
                                  TRACCEVE3,
                                  TRACCDIF3,
                                  TRACCSET3,
                                  TRACCEVE4,
                                  TRACCDIF4,
                                  TRACCSET4,
                                  TRACCEVE5,
                                  TRACCDIF5,
                                  TRACCSET5,
                                  TRACCEVE6,
                                  TRACCDIF6,
                                  TRACCSET6,
                                  TRACCEVE7,
                                  TRACCDIF7,
                                  TRACCSET7,
                                  TRACCEVE8,
                                  TRACCDIF8,
                                  TRACCSET8,
                                  TRACCEVE9,
                                  TRACCDIF9,
                                  TRACCSET9,
                                  TRACCEVE10,
                                  TRACCDIF10,
                                  TRACCSET10,
                                  TRACCEVE11,
                                  TRACCDIF11,
                                  TRACCSET11,
                                  TRACCEVE12,
                                  TRACCDIF12,
                                  TRACCSET12,
                                  TRACCEVE13,
                                  TRACCDIF13,
                                  TRACCSET13,
                                  TRACCEVE14,
                                  TRACCDIF14,
                                  TRACCSET14,
                                  TRACCEVE15,
                                  TRACCDIF15,
                                  TRACCSET15,
                                  TRACCEVE16,
                                  TRACCDIF16,
                                  TRACCSET16,
                                  TRACCEVE17,
                                  TRACCDIF17,
                                  TRACCSET17,
                                  TRACCEVE18,
                                  TRACCDIF18,
                                  TRACCSET18,
                                  TRACCEVE19,
                                  TRACCDIF19,
                                  TRACCSET19,
                                  TR_MARCA_ACCREDITO,
                                  TRUNIQUASEL,
                                  TRRTIPLAV,
                                  TRRTIPLAVSTA,
                                  TRRGIOCON,
                                  TRRORECON,
                                  TRRORELAV,
                                  TRMP_PERCPTM,
                                  TRRCONTR,
                                  TRRCONTRDIP,
                                  TRRCONTREXENP,
                                  TRRCONTRFON,
                                  TRRAUMCIGS,
                                  TRRPERCTOT,
                                  TRRPERCIVS,
                                  TRRPERCTER,
                                  TRRGIORUTI,
                                  TR_MARCHE_RETRIBUTIVE,
                                  TRRIMPZERO,
                                  TRRRISPMIN,
                                  TRCAIMP,
                                  TRCACONTR,
                                  TRCACONTRREG,
                                  TRCARECREG,
                                  TRMALCREIND,
                                  TRMALCREIND2,
                                  TRMATCREINDFAS1,
                                  TRMATCREINDFAS2,
                                  TRMATCREINDPAR,
                                  TRMATCREINDALL,
                                  TRANFCREASSCOR,
                                  TRPENQUOFPLD,
                                  TRPENIMPRIM,
                                  TR_RADICE_GRUPPO_137,
                                  TRLDABENREG,
                                  TRLDABENCOR,
                                  TRLDABENARR,
                                  TR_RADICE_CAUSALE_DISABILE,
                                  TRLAVDISCAU,
                                  TRCIGOCREIND,
                                  TRCIGSCREIND,
                                  TRFONINTIMP,
                                  TRFONINTCON,
                                  TR_RP_1333,
                                  TR_RP_1371,
                                  TR_RP_1375,
                                  TR_C_1384,
                                  TR_RP_1407,
                                  TR_DATI_EDITORE,
                                  TRMP_INQMATR,
                                  TRMP_INQQUA1,
                                  TRMP_INQQUA2,
                                  TRMP_INQQUA3,
                                  TRMP_INQTIPCON,
                                  TRMP_ASSGG,
                                  TRMP_ASSTIP,
                                  TRMP_CESSGG,
                                  TRMP_CESSTIP,
                                  TRMP_ANFTAB,
                                  TRMP_ASSMATR,
                                  TRMP_NUMATT,
                                  TRMP_CODGRU,
                                  TRMP_TFRACC,
                                  TRMP_UNITOP,
                                  TRMP_DIVORACON,
                                  TRMP_TIPAPPR,
                                  TRMP_REGPOST95,
                                  TRMP_TIPCONGEHH,
                                  TRMP_ORAGMCON,
                                  TRMP_TIPPAG,
                                  TRMP_DMORESGL,
                                  TRMP_ANFCLA,
                                  TRMP_ANFCOMP,
                                  TRESOTRASPROGR,
                                  TRESOTRASIMP,
                                  TRESO190DETTOT,
                                  TRESO190TEO,
                                  TRESO190AZI,
                                  TRESO190ESO,
                                  TRESO190ECC,
                                  TRESO190COMP,
                                  TRESO190ASPI,
                                  TRESO190TEO_C,
                                  TRESO190AZI_C,
                                  TRESO190TRIE_C,
                                  TRESO190L700_C,
                                  TRESO190DETDIP,
                                  TRESO190DETRES,
                                  TRESO190DETCIGS,
                                  TRESO190DETTES,
                                  TRESO190DETMAT,
                                  TRESO190TEO_G,
                                  TRESO190AZI_G,
                                  TRESO190ESO_G,
                                  TRESO190ECC_G,
                                  TRESO190COMP_G,
                                  TRESO190ASPI_G,
                                  TRESO190TEO_F,
                                  TRESO190AZI_F,
                                  TRESO190ESO_F,
                                  TRESO190ECC_F,
                                  TRESO190COMP_F,
                                  TRESO190ASPI_F,
                                  TRESO190TEO_M,
                                  TRESO190AZI_M,
                                  TRESO190ESO_M,
                                  TRESO190ECC_M,
                                  TRESO190COMP_M,
                                  TRESO190ASPI_M,
                                  TRESO190TEO_A,
                                  TRESO190AZI_A,
                                  TRESO190ESO_A,
                                  TRESO190ECC_A,
                                  TRESO190COMP_A,
                                  TRESO190ASPI_A,
                                  TRESO190TEO_5,
                                  TRESO190AZI_5,
                                  TRESO190ESO_5,
                                  TRESO190ECC_5,
                                  TRESO190COMP_5,
                                  TRESO190ASPI_5,
                                  TRESO190TEO_6,
                                  TRESO190AZI_6,
                                  TRESO190ESO_6,
                                  TRESO190ECC_6,
                                  TRESO190ASPI_6,
                                  TRESO190TEO_7,
                                  TRESO190AZI_7,
                                  TRESO190ESO_7,
                                  TRESO190ECC_7,
                                  TRESO190COMP_7,
                                  TRESO190ASPI_7,
                                  TRESO190TEO_8,
                                  TRESO190AZI_8,
                                  TRESO190ESO_8,
                                  TRESO190ECC_8,
                                  TRESO190COMP_8,
                                  TRESO190ASPI_8,
                                  TRESO190TEO_9,
                                  TRESO190AZI_9,
                                  TRESO190ESO_9,
                                  TRESO190ECC_9,
                                  TRESO190COMP_9,
                                  TRESO190ASPI_9,
                                  TRESO190TEO_10,
                                  TRESO190AZI_10,
                                  TRESO190ESO_10,
                                  TRESO190ECC_10,
                                  TRESO190COMP_10,
                                  TRTIPOESONERO,
                                  TR50CONAZIFLAG,
                                  TRCINQMATR,
                                  TRCINQQUA1,
                                  TRCINQQUA2,
                                  TRCINQQUA3,
                                  TRCINQTIPCON,
                                  TRCTIPLAV,
                                  TR_RADICE_FORZ_IMP_ZERO,
                                  TRFORZIMPZERO,
                                  TRDINICOM,
                                  TRDGGRETR};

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


// The public employee's relief rows (i = 0 to 9): year, month and code of each row, its first
// amount (rows 0 and 1 at 269 and 276, rows 2 to 9 from 1932) and its second amount. They give
// bytes of the employee's layout a meaning of their own, so they stay out of the lists.
inline constexpr Campo TRI_ANNO_AGEVOLAZIONE{"TRI_ANNO_AGEVOLAZIONE", 1884, 2, TipoCampo::Intero, 0,
                                             "", 10, 2};
inline constexpr Campo TRI_MESE_AGEVOLAZIONE{"TRI_MESE_AGEVOLAZIONE", 1904, 2, TipoCampo::Intero, 0,
                                             "", 10, 2};
inline constexpr Campo TRI_CODICE_AGEVOLAZIONE{"TRI_CODICE_AGEVOLAZIONE", 2025, 2,
                                               TipoCampo::Testo, 0, "", 10, 2};
inline constexpr Campo TRI_PRIMO_IMPORTO{"TRI_PRIMO_IMPORTO", 269, 7, TipoCampo::Decimale, 5, "",
                                         2, 7};
inline constexpr Campo TRI_PRIMO_IMPORTO_2{"TRI_PRIMO_IMPORTO_2", 1932, 7, TipoCampo::Decimale, 5,
                                           "", 8, 7};
inline constexpr Campo TRI_SECONDO_IMPORTO{"TRI_SECONDO_IMPORTO", 922, 7, TipoCampo::Decimale, 5,
                                           "", 10, 7};

// The public employee's pay record as the monthly computation fills it and reads it back for the
// section flags: the period, the codes from the payslip and from his dmadip record, the number of
// monthly pays, the sums of the entity slots (INPDAP, INADEL TFR and TFS, CREDITO, ENPDEP, ENAM:
// first amounts, then second and third), the base payslip's amount and the other data of the
// flag groups. Out of the lists like the relief rows.
inline constexpr Campo TRI_INIZIO_PERIODO{"TRI_INIZIO_PERIODO", 38, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_FINE_PERIODO{"TRI_FINE_PERIODO", 42, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_CODICE_46{"TRI_CODICE_46", 46, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_MENSILITA{"TRI_MENSILITA", 48, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_55{"TRI_55", 55, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_62{"TRI_62", 62, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_69{"TRI_69", 69, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_RAPPORTO{"TRI_RAPPORTO", 73, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_77{"TRI_77", 77, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_84{"TRI_84", 84, 4, TipoCampo::Testo, 0};
inline constexpr Campo TRI_88{"TRI_88", 88, 6, TipoCampo::Testo, 0};
inline constexpr Campo TRI_PART_TIME{"TRI_PART_TIME", 94, 1, TipoCampo::Testo, 0};
inline constexpr Campo TRI_PERCENTUALE_PART_TIME{"TRI_PERCENTUALE_PART_TIME", 95, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo TRI_102{"TRI_102", 102, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_104{"TRI_104", 104, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_106{"TRI_106", 106, 3, TipoCampo::Testo, 0};
inline constexpr Campo TRI_109{"TRI_109", 109, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_168{"TRI_168", 168, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_INPDAP{"TRI_INPDAP", 170, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_INPDAP_2{"TRI_INPDAP_2", 177, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_184{"TRI_184", 184, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_191{"TRI_191", 191, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_193{"TRI_193", 193, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_200{"TRI_200", 200, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_GIORNI{"TRI_GIORNI", 207, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_209{"TRI_209", 209, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_216{"TRI_216", 216, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_IMPORTO_BASE{"TRI_IMPORTO_BASE", 223, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_230{"TRI_230", 230, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_237{"TRI_237", 237, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_244{"TRI_244", 244, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_251{"TRI_251", 251, 2, TipoCampo::Testo, 0};
inline constexpr Campo TRI_253{"TRI_253", 253, 2, TipoCampo::Testo, 0};
inline constexpr Campo TRI_255{"TRI_255", 255, 2, TipoCampo::Testo, 0};
inline constexpr Campo TRI_257{"TRI_257", 257, 2, TipoCampo::Testo, 0};
inline constexpr Campo TRI_259{"TRI_259", 259, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_261{"TRI_261", 261, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_263{"TRI_263", 263, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_265{"TRI_265", 265, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_283{"TRI_283", 283, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_INADEL_TFR{"TRI_INADEL_TFR", 285, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_INADEL_TFR_2{"TRI_INADEL_TFR_2", 292, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_INADEL_TFS{"TRI_INADEL_TFS", 299, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_INADEL_TFS_2{"TRI_INADEL_TFS_2", 306, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_313{"TRI_313", 313, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_320{"TRI_320", 320, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_322{"TRI_322", 322, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_CREDITO{"TRI_CREDITO", 324, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_CREDITO_2{"TRI_CREDITO_2", 331, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_338{"TRI_338", 338, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_ENPDEP{"TRI_ENPDEP", 340, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_ENPDEP_2{"TRI_ENPDEP_2", 347, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_354{"TRI_354", 354, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_ENAM{"TRI_ENAM", 356, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_ENAM_2{"TRI_ENAM_2", 363, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_370{"TRI_370", 370, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_377{"TRI_377", 377, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_384{"TRI_384", 384, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_391{"TRI_391", 391, 1, TipoCampo::Testo, 0};
inline constexpr Campo TRI_392{"TRI_392", 392, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_394{"TRI_394", 394, 2, TipoCampo::Intero, 0};
inline constexpr Campo TRI_396{"TRI_396", 396, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_400{"TRI_400", 400, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_404{"TRI_404", 404, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_408{"TRI_408", 408, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_415{"TRI_415", 415, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_422{"TRI_422", 422, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_429{"TRI_429", 429, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_433{"TRI_433", 433, 3, TipoCampo::Testo, 0};
inline constexpr Campo TRI_436{"TRI_436", 436, 3, TipoCampo::Testo, 0};
inline constexpr Campo TRI_439{"TRI_439", 439, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_446{"TRI_446", 446, 1, TipoCampo::Testo, 0};
inline constexpr Campo TRI_447{"TRI_447", 447, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_454{"TRI_454", 454, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_461{"TRI_461", 461, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_468{"TRI_468", 468, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_475{"TRI_475", 475, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_482{"TRI_482", 482, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_489{"TRI_489", 489, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_496{"TRI_496", 496, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_500{"TRI_500", 500, 4, TipoCampo::Data, 0};
inline constexpr Campo TRI_504{"TRI_504", 504, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_511{"TRI_511", 511, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_518{"TRI_518", 518, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_525{"TRI_525", 525, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_532{"TRI_532", 532, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_539{"TRI_539", 539, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRI_546{"TRI_546", 546, 11, TipoCampo::Testo, 0};
inline constexpr Campo TRI_557{"TRI_557", 557, 5, TipoCampo::Testo, 0};
inline constexpr Campo TRI_CODICE_1924{"TRI_CODICE_1924", 1924, 4, TipoCampo::Testo, 0};

// The public employee's period (of the month, "I" and the month letter, or an earlier one, "IP")
// as the declaration's sections edit it and the file writes it: its first and last day, the
// cessation code, the number of monthly pays, the theoretical and the valuable pay for the
// severance pay and the end of a calamity benefit, on the bytes where the monthly computation
// puts the period.
inline constexpr Campo DM2_E0DATAINIZ{"DM2_E0DATAINIZ", TRI_INIZIO_PERIODO.offset, 4,
                                      TipoCampo::Data, 0};
inline constexpr Campo DM2_E0DATAFINE{"DM2_E0DATAFINE", TRI_FINE_PERIODO.offset, 4, TipoCampo::Data,
                                      0};
inline constexpr Campo DM2_E0CESSAZ{"DM2_E0CESSAZ", TRI_CODICE_46.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_NUMMENS{"DM2_NUMMENS", TRI_MENSILITA.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0RETRTEOR{"DM2_E0RETRTEOR", TRI_55.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0RETRUTILE{"DM2_E0RETRUTILE", TRI_62.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0DAFINECAL{"DM2_E0DAFINECAL", TRI_69.offset, 4, TipoCampo::Data, 0};
inline constexpr Campo campiPeriodoI[] = {DM2_E0DATAINIZ, DM2_E0DATAFINE, DM2_E0CESSAZ,
                                          DM2_NUMMENS,    DM2_E0RETRTEOR, DM2_E0RETRUTILE,
                                          DM2_E0DAFINECAL};

// The public employee's classification, pension management and other managements as the
// declaration's sections edit them, on the bytes where the monthly computation keeps them. The
// computation fills and tests them as its flag groups of the classification (73 to 115 and 1924),
// of the pension management (168 to 266) and of the other managements (320 to 369); each group
// holds the section's fields in the order of the section's inputs and of INPS's elements
// (InquadramentoLavPA, GestPensionistica, GestCredito, ENPDEP, ENAM), each of the same kind and
// length as the computation's: the employment kind is the one the computation sets from the
// contract (2 for a supply teacher, whose useful days it counts at 207), the service kind its
// "4" or the maternity "27", the contract and qualification and the end-of-service regime come
// from the worker's dmadip record, the pension taxable amount and contribution are its first and
// further INPDAP sums, the 1 % contribution its additional contribution of the payslip, the
// scale pay its base payslip's amount and the seniority pay the worker's increments.
inline constexpr Campo DM2_E0TIPOIMP{"DM2_E0TIPOIMP", TRI_RAPPORTO.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_E0TIPOSERV4{"DM2_E0TIPOSERV4", TRI_CODICE_1924.offset, 4,
                                       TipoCampo::Testo, 0};
// The pay percentage in thousandths (30000 for 30 %).
inline constexpr Campo DM2_PERCRET{"DM2_PERCRET", TRI_77.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_DPCONTRUNI{"DM2_DPCONTRUNI", TRI_84.offset, 4, TipoCampo::Testo, 0};
inline constexpr Campo DM2_DPQUALUNI{"DM2_DPQUALUNI", TRI_88.offset, 6, TipoCampo::Testo, 0};
inline constexpr Campo DM2_E0TIPOPT{"DM2_E0TIPOPT", TRI_PART_TIME.offset, 1, TipoCampo::Testo, 0};
inline constexpr Campo DM2_E0PERCPT{"DM2_E0PERCPT", TRI_PERCENTUALE_PART_TIME.offset, 7,
                                    TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0ORASETSCU{"DM2_E0ORASETSCU", TRI_102.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_ORASETCOM{"DM2_ORASETCOM", TRI_104.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_D0FINESERV{"DM2_D0FINESERV", TRI_106.offset, 3, TipoCampo::Testo, 0};
inline constexpr Campo DM2_E0PERASPETT{"DM2_E0PERASPETT", TRI_109.offset, 7, TipoCampo::Decimale,
                                       5};
inline constexpr Campo DM2_E0CASSAPENS{"DM2_E0CASSAPENS", TRI_168.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_E0IMPPENS{"DM2_E0IMPPENS", TRI_INPDAP.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CONTRPENS{"DM2_E0CONTRPENS", TRI_INPDAP_2.offset, 7,
                                       TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CONTRECC{"DM2_E0CONTRECC", TRI_184.offset, 7, TipoCampo::Decimale, 5};
// The flight code and its indemnity: the whole number and the amount that follow the 1 %
// contribution, where INPS's IndennitaVolo follows Contrib1PerCento.
inline constexpr Campo DM2_GPENCODVOL{"DM2_GPENCODVOL", TRI_191.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_GPENINDVOL{"DM2_GPENINDVOL", TRI_193.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0MAGGBASEP{"DM2_E0MAGGBASEP", TRI_200.offset, 7, TipoCampo::Decimale,
                                       5};
inline constexpr Campo DM2_GPGGUTI{"DM2_GPGGUTI", TRI_GIORNI.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_E0RETRBASE{"DM2_E0RETRBASE", TRI_209.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CONPENSOS{"DM2_E0CONPENSOS", TRI_216.offset, 7, TipoCampo::Decimale,
                                       5};
inline constexpr Campo DM2_E0RETRFISSA{"DM2_E0RETRFISSA", TRI_IMPORTO_BASE.offset, 7,
                                       TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0RETRACCES{"DM2_E0RETRACCES", TRI_230.offset, 7, TipoCampo::Decimale,
                                       5};
inline constexpr Campo DM2_E0QUOTADAT{"DM2_E0QUOTADAT", TRI_237.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CONSOL166{"DM2_E0CONSOL166", TRI_244.offset, 7, TipoCampo::Decimale,
                                       5};
// The four pension increases: their codes, then their days.
inline constexpr Campo DM2_E0CODMAGG1{"DM2_E0CODMAGG1", TRI_251.offset, 2, TipoCampo::Testo, 0};
inline constexpr Campo DM2_E0CODMAGG2{"DM2_E0CODMAGG2", TRI_253.offset, 2, TipoCampo::Testo, 0};
inline constexpr Campo DM2_E0CODMAGG3{"DM2_E0CODMAGG3", TRI_255.offset, 2, TipoCampo::Testo, 0};
inline constexpr Campo DM2_E0CODMAGG4{"DM2_E0CODMAGG4", TRI_257.offset, 2, TipoCampo::Testo, 0};
inline constexpr Campo DM2_E0GGMAGG1{"DM2_E0GGMAGG1", TRI_259.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_E0GGMAGG2{"DM2_E0GGMAGG2", TRI_261.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_E0GGMAGG3{"DM2_E0GGMAGG3", TRI_263.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_E0GGMAGG4{"DM2_E0GGMAGG4", TRI_265.offset, 2, TipoCampo::Intero, 0};
// The credit management (its code from dmadip, the joiner's code, the sums), ENPDEP and ENAM.
inline constexpr Campo DM2_E0CASSACRED{"DM2_E0CASSACRED", TRI_320.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_GCREADE{"DM2_GCREADE", TRI_322.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_E0IMPCREDIT{"DM2_E0IMPCREDIT", TRI_CREDITO.offset, 7,
                                       TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CONTRCRED{"DM2_E0CONTRCRED", TRI_CREDITO_2.offset, 7,
                                       TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CASSAENPD{"DM2_E0CASSAENPD", TRI_338.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_ENPIMP{"DM2_ENPIMP", TRI_ENPDEP.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CONTRENPD{"DM2_E0CONTRENPD", TRI_ENPDEP_2.offset, 7,
                                       TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CASSAENAM{"DM2_E0CASSAENAM", TRI_354.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_ENAIMP{"DM2_ENAIMP", TRI_ENAM.offset, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_ENACON{"DM2_ENACON", TRI_ENAM_2.offset, 7, TipoCampo::Decimale, 5};
// The social-security management (end-of-service TFR or TFS): the computation's flag group 43
// holds a 2-byte code and five amounts (283 to 319), the section's fields that INPS's
// GestPrevidenziale lists in the same order, without the three TFR amounts beyond the ceiling
// and for further elements and the TFS amount beyond the ceiling that the group has no room for.
// The code is the worker's dmadip social-security code, the TFR and TFS taxable amounts and
// contributions the INADEL TFR and TFS sums of the payslip's entity rows, and the last amount
// the contribution suspended for natural disasters, as the pension management's suspended
// contribution closes the pension group.
inline constexpr Campo DM2_E0CASSAPREV{"DM2_E0CASSAPREV", TRI_283.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM2_E0IMPTFREAQ{"DM2_E0IMPTFREAQ", TRI_INADEL_TFR.offset, 7,
                                       TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CONTFREAQ{"DM2_E0CONTFREAQ", TRI_INADEL_TFR_2.offset, 7,
                                       TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0IMPTFS{"DM2_E0IMPTFS", TRI_INADEL_TFS.offset, 7, TipoCampo::Decimale,
                                    5};
inline constexpr Campo DM2_E0CONTRTFS{"DM2_E0CONTRTFS", TRI_INADEL_TFS_2.offset, 7,
                                      TipoCampo::Decimale, 5};
inline constexpr Campo DM2_E0CONPRESOS{"DM2_E0CONPRESOS", TRI_313.offset, 7, TipoCampo::Decimale,
                                       5};
inline constexpr Campo campiGestioniI[] = {
    DM2_E0TIPOIMP,   DM2_E0TIPOSERV4, DM2_PERCRET,     DM2_DPCONTRUNI,  DM2_DPQUALUNI,
    DM2_E0TIPOPT,    DM2_E0PERCPT,    DM2_E0ORASETSCU, DM2_ORASETCOM,   DM2_D0FINESERV,
    DM2_E0PERASPETT, DM2_E0CASSAPENS, DM2_E0IMPPENS,   DM2_E0CONTRPENS, DM2_E0CONTRECC,
    DM2_GPENCODVOL,  DM2_GPENINDVOL,  DM2_E0MAGGBASEP, DM2_GPGGUTI,     DM2_E0RETRBASE,
    DM2_E0CONPENSOS, DM2_E0RETRFISSA, DM2_E0RETRACCES, DM2_E0QUOTADAT,  DM2_E0CONSOL166,
    DM2_E0CODMAGG1,  DM2_E0CODMAGG2,  DM2_E0CODMAGG3,  DM2_E0CODMAGG4,  DM2_E0GGMAGG1,
    DM2_E0GGMAGG2,   DM2_E0GGMAGG3,   DM2_E0GGMAGG4,   DM2_E0CASSACRED, DM2_GCREADE,
    DM2_E0IMPCREDIT, DM2_E0CONTRCRED, DM2_E0CASSAENPD, DM2_ENPIMP,      DM2_E0CONTRENPD,
    DM2_E0CASSAENAM, DM2_ENAIMP,      DM2_ENACON,
    DM2_E0CASSAPREV, DM2_E0IMPTFREAQ, DM2_E0CONTFREAQ, DM2_E0IMPTFS,    DM2_E0CONTRTFS,
    DM2_E0CONPRESOS};

// The public employee's own data of an earlier period and of his managements that no builder
// writes: the places below were chosen here, in bytes 1785-1883 of the public employee's record.
// The private employee's record keeps the amounts of its exemption event groups 4 to 6 there
// (1785, 1792, 1828, 1835, 1870, 1877), which the public-sector builder never writes on a kind I
// record and the exemption steps never read from one; 1827 keeps the employee's mark of the
// halved exemption, which the kind I layout shares, and stays out. The codes and the act's texts
// lie on zero-filled roots, so that the kind I records written before read them empty.
// The earlier period: the variation causal ("1", "2", "5", "6", "7"), the rate code ("1" accrual,
// "2" cash), the reason of use (1-11), the act identifier ("2", "3"), the organ (1-10), the act's
// number, register and the organ's seat, then the act's date.
inline constexpr Campo DM2_RADICE_VARIAZIONE{
    "DM2_RADICE_VARIAZIONE", 1785, 4, TipoCampo::Long, 0, "", 10, 4};
inline constexpr Campo DM2_E0CAUSAVAR{"DM2_E0CAUSAVAR", 1785, 1,
                                      TipoCampo::Testo, 0,    "DM2_RADICE_VARIAZIONE"};
inline constexpr Campo DM2_E0CODALIQ{"DM2_E0CODALIQ",  1786, 1,
                                     TipoCampo::Testo, 0,    "DM2_RADICE_VARIAZIONE"};
inline constexpr Campo DM2_MOTUTICOD{"DM2_MOTUTICOD",  1787, 2,
                                     TipoCampo::Testo, 0,    "DM2_RADICE_VARIAZIONE"};
inline constexpr Campo DM2_IDENTATTO{"DM2_IDENTATTO",  1789, 1,
                                     TipoCampo::Testo, 0,    "DM2_RADICE_VARIAZIONE"};
inline constexpr Campo DM2_MOTUTIORG{"DM2_MOTUTIORG",  1790, 2,
                                     TipoCampo::Testo, 0,    "DM2_RADICE_VARIAZIONE"};
inline constexpr Campo DM2_MOTUTIATT{"DM2_MOTUTIATT",  1792, 12,
                                     TipoCampo::Testo, 0,    "DM2_RADICE_VARIAZIONE"};
inline constexpr Campo DM2_MOTUTIREG{"DM2_MOTUTIREG",  1804, 10,
                                     TipoCampo::Testo, 0,    "DM2_RADICE_VARIAZIONE"};
inline constexpr Campo DM2_MOTUTISED{"DM2_MOTUTISED",  1814, 11,
                                     TipoCampo::Testo, 0,    "DM2_RADICE_VARIAZIONE"};
inline constexpr Campo DM2_MOTUTIDAT{"DM2_MOTUTIDAT", 1828, 4, TipoCampo::Data, 0};
// The taxable amounts above the ceiling of the pension, credit, TFR and TFS managements, the
// TFR's further elements (taxable amount and contribution) and the credit management's
// suspended contribution.
inline constexpr Campo DM2_GPIMPECCMAS{"DM2_GPIMPECCMAS", 1832, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_GCIMPECCMAS{"DM2_GCIMPECCMAS", 1839, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_GRIMPECCMAS{"DM2_GRIMPECCMAS", 1846, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_GSIMPECCMAS{"DM2_GSIMPECCMAS", 1853, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_IMPTFRULTEM{"DM2_IMPTFRULTEM", 1860, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_CONTFRULTEM{"DM2_CONTFRULTEM", 1867, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_GCCONTRSOS{"DM2_GCCONTRSOS", 1874, 7, TipoCampo::Decimale, 5};
inline constexpr Campo campiPropriI[] = {
    DM2_RADICE_VARIAZIONE, DM2_E0CAUSAVAR,  DM2_E0CODALIQ,   DM2_MOTUTICOD,   DM2_IDENTATTO,
    DM2_MOTUTIORG,         DM2_MOTUTIATT,   DM2_MOTUTIREG,   DM2_MOTUTISED,   DM2_MOTUTIDAT,
    DM2_GPIMPECCMAS,       DM2_GCIMPECCMAS, DM2_GRIMPECCMAS, DM2_GSIMPECCMAS, DM2_IMPTFRULTEM,
    DM2_CONTFRULTEM,       DM2_GCCONTRSOS};

// The public employee's relief recoveries as the pension management's section edits them and
// the file declares them (RecuperoSgravi): rows 1 to 10 are the relief rows the monthly
// computation writes, each with its reference year and month, its recovery code, the other
// taxable amount (the row's second amount) and the amount recovered (its first amount). Row 9's
// year lies on the bytes the employee's layout calls TRUNIQUASEL: the computation writes the
// year there, so the public employee's layout has no TRUNIQUASEL (its empty record has a zero
// year there, not the blanks of an empty text, and nothing writes a selection over the year).
namespace dettaglioRecuperi {
inline constexpr int RIGHE = 10;
inline constexpr std::string_view radici[] = {"DM2_ANNORIF", "DM2_MESERIF", "DM2_CODREC",
                                              "DM2_ALTIMPRS", "DM2_IMPREC"};
inline constexpr int NUMERO_CAMPI = RIGHE * static_cast<int>(std::size(radici));
struct Nomi {
    std::array<std::array<char, 16>, NUMERO_CAMPI> testo{};
    std::array<uint8_t, NUMERO_CAMPI> lunghezza{};
};
consteval Nomi costruisciNomi() {
    Nomi n{};
    for (int i = 0; i < NUMERO_CAMPI; ++i) {
        const std::string_view radice = radici[i / RIGHE];
        const int riga = i % RIGHE + 1;
        std::size_t k = 0;
        for (char c : radice) n.testo[i][k++] = c;
        if (riga >= 10) n.testo[i][k++] = static_cast<char>('0' + riga / 10);
        n.testo[i][k++] = static_cast<char>('0' + riga % 10);
        n.lunghezza[i] = static_cast<uint8_t>(k);
    }
    return n;
}
inline constexpr Nomi nomi = costruisciNomi();
consteval Campo campo(int i) {
    const int riga = i % RIGHE;
    const std::string_view nome(nomi.testo[i].data(), nomi.lunghezza[i]);
    const auto a = [](int offset) { return static_cast<uint16_t>(offset); };
    switch (i / RIGHE) {
        case 0:
            return Campo{nome, a(TRI_ANNO_AGEVOLAZIONE.offsetDi(riga)), 2, TipoCampo::Intero, 0};
        case 1:
            return Campo{nome, a(TRI_MESE_AGEVOLAZIONE.offsetDi(riga)), 2, TipoCampo::Intero, 0};
        case 2:
            return Campo{nome, a(TRI_CODICE_AGEVOLAZIONE.offsetDi(riga)), 2, TipoCampo::Testo, 0};
        case 3:
            return Campo{nome, a(TRI_SECONDO_IMPORTO.offsetDi(riga)), 7, TipoCampo::Decimale, 5};
        default: {
            const int primi = TRI_PRIMO_IMPORTO.ripetizioni;
            const int offset = riga < primi ? TRI_PRIMO_IMPORTO.offsetDi(riga)
                                            : TRI_PRIMO_IMPORTO_2.offsetDi(riga - primi);
            return Campo{nome, a(offset), 7, TipoCampo::Decimale, 5};
        }
    }
}
consteval std::array<Campo, NUMERO_CAMPI> costruisciCampi() {
    std::array<Campo, NUMERO_CAMPI> c{};
    for (int i = 0; i < NUMERO_CAMPI; ++i) c[i] = campo(i);
    return c;
}
}  // namespace dettaglioRecuperi
// DM2_ANNORIF1 to 10, DM2_MESERIF1 to 10, DM2_CODREC1 to 10, DM2_ALTIMPRS1 to 10, DM2_IMPREC1 to 10.
inline constexpr std::array<Campo, dettaglioRecuperi::NUMERO_CAMPI> campiRecuperiI =
    dettaglioRecuperi::costruisciCampi();

namespace dettaglioI {
// True when an employee's field (every occurrence) shares a byte with the public employee's.
constexpr bool sovrapposto(const Campo& c) {
    const auto tocca = [&c](const Campo& g) {
        for (int k = 0; k < c.ripetizioni; ++k)
            if (c.offsetDi(k) < g.offset + g.lunghezza && g.offset < c.offsetDi(k) + c.lunghezza)
                return true;
        return false;
    };
    // The period's bytes hold the hiring exemption's September figures in other kinds.
    for (const Campo& g : campiPeriodoI)
        if (tocca(g)) return true;
    for (const Campo& g : campiGestioniI)
        if (tocca(g)) return true;
    for (const Campo& g : campiRecuperiI)
        if (tocca(g)) return true;
    // His own data of 1785-1880 lie on the hiring exemption's event groups of other kinds.
    for (const Campo& g : campiPropriI)
        if (tocca(g)) return true;
    return false;
}
// Left out of the public employee's layout: an overlapping field, and whatever overlays one.
constexpr bool escluso(const Campo& c) {
    if (sovrapposto(c)) return true;
    for (const Campo& radice : campi)
        if (!c.ridefinisce.empty() && radice.nome == c.ridefinisce && sovrapposto(radice))
            return true;
    return false;
}
constexpr std::size_t numeroCampiDipendente = [] {
    std::size_t n = 0;
    for (const Campo& c : campi) n += escluso(c) ? 0 : 1;
    return n;
}();
}  // namespace dettaglioI

// The public employee's layout: the employee's fields, then his period's, classification's,
// managements', relief recoveries' and his own data of 1785-1880. A kind I record gives the
// employee's bytes 73-115, the week groups at 110-469 and the relief rows the meaning of its own
// fields, so the employee's fields that share a byte with them (category, taxable amount, weeks,
// domestic work, the week groups and what overlays them, the pay amounts at 919-993, TRUNIQUASEL
// and the credited events' marks) are not part of it; every other employee's field keeps its place.
inline constexpr auto campiI = [] {
    std::array<Campo, dettaglioI::numeroCampiDipendente + std::size(campiPeriodoI) +
                          std::size(campiGestioniI) + std::size(campiRecuperiI) +
                          std::size(campiPropriI)>
        tutti{};
    std::size_t n = 0;
    for (const Campo& c : campi)
        if (!dettaglioI::escluso(c)) tutti[n++] = c;
    for (const Campo& c : campiPeriodoI)
        tutti[n++] = c;
    for (const Campo& c : campiGestioniI)
        tutti[n++] = c;
    for (const Campo& c : campiRecuperiI)
        tutti[n++] = c;
    for (const Campo& c : campiPropriI)
        tutti[n++] = c;
    return tutti;
}();

// Public employees (kind I).
inline constexpr Tracciato tracciatoI{"tele_r_i", 2048, campiI, chiavi, 20, ""};
static_assert(tracciatoValido(tracciatoI));

}  // namespace kal::pds::tele_r
