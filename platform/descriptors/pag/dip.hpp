#pragma once
// dip: the payroll employee records (one per employee and year), in the company's payroll folder
// "/usr/pag/<company>/dip". Keys 0 to 3 are described.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dip {

inline constexpr Campo DIP_TIPO{"DIP_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_NUMERO{"DIP_NUMERO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_COGNOME{"DIP_COGNOME", 6, 25, TipoCampo::Testo, 0};
inline constexpr Campo DIP_NOME{"DIP_NOME", 31, 25, TipoCampo::Testo, 0};
inline constexpr Campo DIP_DATA_ASSUNZIONE{"DIP_DATA_ASSUNZIONE", 56, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_CODICE_LAVORATORE{"DIP_CODICE_LAVORATORE", 60, 16, TipoCampo::Testo, 0};
// The worker's tax code under the name the registry readers give it.
inline constexpr Campo DACODFI{"DACODFI", 60, 16, TipoCampo::Testo, 0, "DIP_CODICE_LAVORATORE"};
// The worker's street, postcode, province and e-mail of the registry, placed by this system; out
// of campi[], so that the empty card keeps its zero bytes there. The town and the telephones are
// the card's own fields under the registry's names (below).
inline constexpr Campo DAINDI{"DAINDI", 765, 35, TipoCampo::Testo, 0};
inline constexpr Campo DACAP{"DACAP", 800, 5, TipoCampo::Testo, 0};
inline constexpr Campo DAPROV{"DAPROV", 847, 2, TipoCampo::Testo, 0};
inline constexpr Campo DAEMAIL{"DAEMAIL", 1267, 50, TipoCampo::Testo, 0};
// Twelve characters the worker record takes at 353; they reach into the weekly hours, so the field
// stays out of the list.
inline constexpr Campo DIP_TELEFONO_CELLULARE{"DIP_TELEFONO_CELLULARE", 76, 12,
                                              TipoCampo::Testo,         0,  "DIP_ORE_SETTIMANALI"};
inline constexpr Campo DATELCELL{"DATELCELL",      76, 12,
                                 TipoCampo::Testo, 0,  "DIP_TELEFONO_CELLULARE"};
// Weekly hours: zero for a part-time worker paid by the hour.
inline constexpr Campo DIP_ORE_SETTIMANALI{"DIP_ORE_SETTIMANALI", 85, 7, TipoCampo::Decimale, 5};
// A collaborator's location code of the INPS office.
inline constexpr Campo DIP_SEDE_COLLABORATORE{"DIP_SEDE_COLLABORATORE", 196, 2, TipoCampo::Testo,
                                              0};
// An agricultural worker's contract category (one or two characters), over the collaborator's
// office code.
inline constexpr Campo DIP_CATEGORIA_AGRICOLA{"DIP_CATEGORIA_AGRICOLA", 196, 2, TipoCampo::Testo, 0,
                                              "DIP_SEDE_COLLABORATORE"};
inline constexpr Campo DIP_CONTRATTO{"DIP_CONTRATTO", 198, 2, TipoCampo::Testo, 0};
// A collaborator's qualification code, read as a number. Out of campi[]: the empty record keeps
// the contract code's blanks.
inline constexpr Campo DIP_QUALIFICA_COLLABORATORE{
    "DIP_QUALIFICA_COLLABORATORE", 198, 2, TipoCampo::Intero, 0, "DIP_CONTRATTO"};
inline constexpr Campo DIP_LIVELLO{"DIP_LIVELLO", 200, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_QUALIFICA{"DIP_QUALIFICA", 201, 2, TipoCampo::Intero, 0};
// Not 0 when the deductions of item R666 are split over six amounts of the supplementary data.
inline constexpr Campo DIP_DETRAZIONI_RIPARTITE{"DIP_DETRAZIONI_RIPARTITE", 203, 2,
                                                TipoCampo::Intero, 0};
// The hiring date of a relationship whose master record was rewritten by a rehiring.
inline constexpr Campo DIP_DATA_INIZIO_RAPPORTO{"DIP_DATA_INIZIO_RAPPORTO", 205, 4, TipoCampo::Data,
                                                0};
// The agricultural position of the year's master as the next year's January and February read
// it, for a worker whose relationship ended the year before. Out of campi[]: only the agricultural
// pass reads it.
inline constexpr Campo DIP_POSIZIONE_AGRICOLA_PRECEDENTE{"DIP_POSIZIONE_AGRICOLA_PRECEDENTE", 219, 2,
                                                         TipoCampo::Intero, 0};
// The agricultural position number (posagr).
inline constexpr Campo DIP_POSIZIONE_AGRICOLA{
    "DIP_POSIZIONE_AGRICOLA", 203, 2, TipoCampo::Intero, 0, "DIP_DETRAZIONI_RIPARTITE"};
// The employee's contract code as the two characters that key the contract table (tabco); the
// same bytes as the allowance-table code.
inline constexpr Campo DIP_CONTRATTO_TABCO{"DIP_CONTRATTO_TABCO", 254, 2,
                                           TipoCampo::Testo,      0,   "DIP_TABELLA_INDENNITA"};
// The two marks that choose the relief flag of a rebuilt payslip ('S' at 297 first, then 1768).
inline constexpr Campo DIP_STAGIONALE{"DIP_STAGIONALE", 297, 1, TipoCampo::Testo, 0};
// The qualification code the workforce count reads.
inline constexpr Campo DIP_QUALIFICA_301{"DIP_QUALIFICA_301", 301, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_ORE_MENSILI_PROPRIE{"DIP_ORE_MENSILI_PROPRIE", 305, 7,
                                               TipoCampo::Decimale, 5};
// Numeric card ('N'): the previous year's severance-pay accrual and its revaluation. They lie over
// the master record's qualification code and month base, so they stay out of the field list.
inline constexpr Campo DIP_SCHEDA_ACCANTONATO{"DIP_SCHEDA_ACCANTONATO", 300, 7,
                                              TipoCampo::Decimale,      5,   "DIP_QUALIFICA_301"};
inline constexpr Campo DIP_SCHEDA_RIVALUTAZIONE{
    "DIP_SCHEDA_RIVALUTAZIONE", 307, 7, TipoCampo::Decimale, 5, "DIP_ORE_MENSILI_PROPRIE"};
// The employee's own maritime rate (zero: the maritime table's for the code at 563).
inline constexpr Campo DIP_ALIQUOTA_MARITTIMA{"DIP_ALIQUOTA_MARITTIMA", 333, 7, TipoCampo::Decimale,
                                              5};
// The worker's qualification code of the incentive items (section 140).
inline constexpr Campo DIP_QUALIFICA_INCENTIVO{"DIP_QUALIFICA_INCENTIVO", 522, 3, TipoCampo::Testo,
                                               0};
// The part-time percentage; also the share of the fixed pay a fixed-amount worker's daily pay is
// taken at (0: the daily pay follows the hours of the day).
inline constexpr Campo DIP_PERCENTUALE_PART_TIME{"DIP_PERCENTUALE_PART_TIME", 628, 7,
                                                 TipoCampo::Decimale, 5};
// Relief class ('1'; blank: the company's default class).
inline constexpr Campo DIP_CLASSE_SGRAVIO{"DIP_CLASSE_SGRAVIO", 642, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_ORE_GIORNALIERE{"DIP_ORE_GIORNALIERE", 643, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_CATEGORIA{"DIP_CATEGORIA", 618, 2, TipoCampo::Testo, 0};
// The unit the employee's absences are kept in ('G' days, 'H' hours) and 'S' when his payslips
// carry the COVEL item. Outside the field list, so that an empty master keeps its zeros.
inline constexpr Campo DIP_UNITA_ASSENZE{"DIP_UNITA_ASSENZE", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_COVEL{"DIP_COVEL", 617, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_CODICE_COMUNE{"DIP_CODICE_COMUNE", 603, 4, TipoCampo::Testo, 0};
// The bank of the worker's account (key of the banks' table) and the account number.
inline constexpr Campo DIP_BANCA{"DIP_BANCA", 615, 2, TipoCampo::Intero, 0};
// 'S': the items of the company's relief table apply to the employee.
inline constexpr Campo DIP_SGRAVI_TABCO{"DIP_SGRAVI_TABCO", 712, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_TIPO_RETRIBUZIONE{"DIP_TIPO_RETRIBUZIONE", 1395, 2, TipoCampo::Testo, 0};
inline constexpr Campo DIP_POSIZIONE_INPS{"DIP_POSIZIONE_INPS", 1399, 2, TipoCampo::Intero, 0};
// Key of the employee's relief in /usr/pag/base/sgravi (0 = none).
inline constexpr Campo DIP_CODICE_SGRAVIO{"DIP_CODICE_SGRAVIO", 1401, 2, TipoCampo::Intero, 0};
// Key of the employee's relief table record.
inline constexpr Campo DIP_CHIAVE_SGRAVIO{"DIP_CHIAVE_SGRAVIO", 1401, 2,
                                          TipoCampo::Intero,    0,    "DIP_CODICE_SGRAVIO"};
// The flag the master shares with the payslips (payslip 1784). Out of the field list, so that an
// empty master keeps its zero there.
inline constexpr Campo DIP_1234{"DIP_1234", 1234, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_FLAG_PART_TIME{"DIP_FLAG_PART_TIME", 1452, 1, TipoCampo::Testo, 0};
// The dates of the employee's severance-pay fund choices.
inline constexpr Campo DIP_DATA_SCELTA{"DIP_DATA_SCELTA", 1522, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_DATA_SCELTA_2{"DIP_DATA_SCELTA_2", 1526, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_VOCE_FONDO{"DIP_VOCE_FONDO", 1550, 4, TipoCampo::Testo, 0};
// The employee's fund code, counted per fund in the company declaration.
inline constexpr Campo DIP_FONDO{"DIP_FONDO", 1554, 4, TipoCampo::Testo, 0};
// The date from which the worker is suspended (Covid suspension).
inline constexpr Campo DIP_DATA_SOSPENSIONE{"DIP_DATA_SOSPENSIONE", 1558, 4, TipoCampo::Data, 0};
// 'S': the deductions for dependants apply (with 'N' at 1794).
inline constexpr Campo DIP_DETRAZIONI_FAMILIARI{"DIP_DETRAZIONI_FAMILIARI", 1601, 1,
                                                TipoCampo::Testo, 0};
// 'S': the capped contribution of the qualification applies.
inline constexpr Campo DIP_MASSIMALE{"DIP_MASSIMALE", 1603, 1, TipoCampo::Testo, 0};
// The code of the employee's injury table (tabina).
inline constexpr Campo DIP_TABELLA_INFORTUNI{"DIP_TABELLA_INFORTUNI", 1752, 2, TipoCampo::Intero,
                                             0};
// The disabled-worker incentive reads the same byte as its mark ('S').
inline constexpr Campo DIP_INCENTIVO_DISABILI{"DIP_INCENTIVO_DISABILI", 1603, 1,
                                              TipoCampo::Testo,         0,    "DIP_MASSIMALE"};
inline constexpr Campo DIP_ANNO{"DIP_ANNO", 1821, 2, TipoCampo::Intero, 0};
// A flag read together with DIP_ORE_DICHIARATE ('S').
inline constexpr Campo DIP_1831{"DIP_1831", 1831, 1, TipoCampo::Testo, 0};
// The pay-class option of class-3 employees ('S').
inline constexpr Campo DIP_MODO_RIPROPORZIONE{"DIP_MODO_RIPROPORZIONE", 664, 1, TipoCampo::Testo,
                                              0};
// 'S' when the employee has the building contribution relief.
inline constexpr Campo DIP_FLAG_SGRAVIO{"DIP_FLAG_SGRAVIO", 666, 1, TipoCampo::Testo, 0};
// Home-worker flag ('S' a home worker, 'N' not).
inline constexpr Campo DIP_LAVORO_DOMICILIO{"DIP_LAVORO_DOMICILIO", 668, 1, TipoCampo::Testo, 0};
// 'N': the employee joined the supplementary fund as a new member, whose exempt amount is also
// bounded by the fund base.
inline constexpr Campo DIP_NUOVO_ISCRITTO_FONDO{"DIP_NUOVO_ISCRITTO_FONDO", 670, 1,
                                                TipoCampo::Testo, 0};
// 'H': the leave items of classes 1, 5 and 6 are in hours.
inline constexpr Campo DIP_PERMESSI_IN_ORE{"DIP_PERMESSI_IN_ORE", 672, 1, TipoCampo::Testo, 0};
// The timetable code (the calendar code itself where the company keeps no timetables).
inline constexpr Campo DIP_CODICE_ORARIO{"DIP_CODICE_ORARIO", 825, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_DATA_CESSAZIONE{"DIP_DATA_CESSAZIONE", 843, 4, TipoCampo::Data, 0};
// The five 4-byte category values the building fund's fixed-amount items name.
inline constexpr Campo DIP_CATEGORIE_CASSA_EDILE{"DIP_CATEGORIE_CASSA_EDILE", 939, 20,
                                                 TipoCampo::Testo, 0};
// Numeric card ('N'): the second accrued amount; out of the list.
inline constexpr Campo DIP_SCHEDA_ACCANTONATO_2{
    "DIP_SCHEDA_ACCANTONATO_2", 945, 7, TipoCampo::Decimale, 5, "DIP_CATEGORIE_CASSA_EDILE"};
// Numeric card ('N'): the exemption already used at the previous employer.
inline constexpr Campo DIP_NUM_ESONERO_PROVENIENZA{"DIP_NUM_ESONERO_PROVENIENZA", 910, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo DIP_CONTO{"DIP_CONTO", 959, 15, TipoCampo::Testo, 0};
// Numeric card (the employee's 'N' record): month and year in which the exemption used at the
// previous employer was taken over, and that employer's INPS registration number.
inline constexpr Campo DIP_NUM_MESE_PRESA{"DIP_NUM_MESE_PRESA", 1119, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_NUM_ANNO_PRESA{"DIP_NUM_ANNO_PRESA", 1121, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_NUM_MATRICOLA_PROVENIENZA{"DIP_NUM_MATRICOLA_PROVENIENZA", 1137, 10,
                                                     TipoCampo::Testo, 0};
// Numeric card ('N'): the TFR quotas of the months after the declaration month.
inline constexpr Campo DIP_SCHEDA_QUOTE_SUCCESSIVE{"DIP_SCHEDA_QUOTE_SUCCESSIVE", 1379, 7,
                                                   TipoCampo::Decimale, 5};
// The employee's own rate of the supplementary fund (zero: the fund's rate).
inline constexpr Campo DIP_ALIQUOTA_FONDO{
    "DIP_ALIQUOTA_FONDO", 1379, 7, TipoCampo::Decimale, 5, "DIP_SCHEDA_QUOTE_SUCCESSIVE"};
// Numeric card ('N'): the severance-pay balance kept in step with the treasury fund.
inline constexpr Campo DIP_SCHEDA_SALDO_FONDO{"DIP_SCHEDA_SALDO_FONDO", 1386, 7,
                                              TipoCampo::Decimale, 5};
// Master ('D'): an old member's own ceiling of the fund's exempt amount.
inline constexpr Campo DIP_MASSIMO_ESENTE_FONDO{
    "DIP_MASSIMO_ESENTE_FONDO", 1386, 7, TipoCampo::Decimale, 5, "DIP_SCHEDA_SALDO_FONDO"};
// The rotation start of each month, January first.
inline constexpr Campo DIP_INIZIO_TURNO{
    "DIP_INIZIO_TURNO", 1692, 2, TipoCampo::Intero, 0, "", 12, 2};
// 'N': the pay above the payslip's ceiling is charged at the rate less the qualification's.
inline constexpr Campo DIP_ECCEDENZA_MASSIMALE{"DIP_ECCEDENZA_MASSIMALE", 1718, 1, TipoCampo::Testo,
                                               0};
// Part-time hours flag: 'O' horizontal, 'V' vertical, 'M' mixed (hours from attendance).
// Two-character code the entertainment declaration's rows take.
inline constexpr Campo DIP_CODICE_1719{"DIP_CODICE_1719", 1719, 2, TipoCampo::Testo, 0};
inline constexpr Campo DIP_TIPO_ORARIO{"DIP_TIPO_ORARIO", 1723, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_TEMPO_DETERMINATO{"DIP_TEMPO_DETERMINATO", 1768, 1, TipoCampo::Testo, 0};
// 'H': the leave items of class 3 are in hours.
inline constexpr Campo DIP_UNITA_EX_FESTIVITA{"DIP_UNITA_EX_FESTIVITA", 1769, 1, TipoCampo::Testo,
                                              0};
// The character of the November 2023 step ('2': the supplementary F code applies).
inline constexpr Campo DIP_GRUPPO_LAVORATORE{"DIP_GRUPPO_LAVORATORE", 1857, 1, TipoCampo::Testo, 0};
// The accrual unit of the additional monthly pays: 'G' daily, 'H' hourly, 'M' monthly.
// The employee's accrual mode of holidays and leave: 'M' monthly. Out of the field list, so that
// an empty master keeps its zero there.
inline constexpr Campo DIP_MATURAZIONE_FERIE{"DIP_MATURAZIONE_FERIE", 1202, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_TIPO_TREDICESIMA{"DIP_TIPO_TREDICESIMA", 1790, 1, TipoCampo::Testo, 0};
// 'N': the deductions at 543 and 1601 are not excluded.
inline constexpr Campo DIP_DETRAZIONI{"DIP_DETRAZIONI", 1794, 1, TipoCampo::Testo, 0};
// 'S': no municipal surcharge advance is withheld from the employee's payslips (the same byte,
// read by the surcharge instalments, out of the field list).
inline constexpr Campo DIP_SENZA_ACCONTO_COMUNALE{"DIP_SENZA_ACCONTO_COMUNALE", 1794, 1,
                                                  TipoCampo::Testo, 0, "DIP_DETRAZIONI"};
// Flag copied into the agricultural pay elements ("N" by default).
inline constexpr Campo DIP_FLAG_1874{"DIP_FLAG_1874", 1874, 1, TipoCampo::Testo, 0};
// 'S': the worker's pay is declared under the company's section 13 code.
inline constexpr Campo DIP_SEZIONE_13{"DIP_SEZIONE_13", 1875, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_ORE_ULTERIORI{"DIP_ORE_ULTERIORI", 2027, 7, TipoCampo::Decimale, 5};
// Numeric card ('N'): the severance-pay balance of the year, negative when recovered (CF30). It
// lies over the master record's further hours and solidarity-fund code, so it stays out of the
// field list like the card's other amounts.
inline constexpr Campo DIP_SCHEDA_SALDO_TFR{"DIP_SCHEDA_SALDO_TFR", 2029, 7,
                                            TipoCampo::Decimale,    5,    "DIP_ORE_ULTERIORI"};
// The worker's own contribution to the solidarity fund: its DM10 code and its rate.
inline constexpr Campo DIP_CODICE_FONDO_SOLIDARIETA{"DIP_CODICE_FONDO_SOLIDARIETA", 2034, 4,
                                                    TipoCampo::Testo, 0};
// The supplementary fund of the employee: code and sub-code of its /usr/pag/base/fondo record.
inline constexpr Campo DIP_CODICE_FONDO{"DIP_CODICE_FONDO", 1823, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_SOTTOCODICE_FONDO{"DIP_SOTTOCODICE_FONDO", 1825, 2, TipoCampo::Intero,
                                             0};
inline constexpr Campo DIP_ALIQUOTA_FONDO_SOLIDARIETA{"DIP_ALIQUOTA_FONDO_SOLIDARIETA", 2038, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo DIP_SCHEDA_ANTICIPI_2{"DIP_SCHEDA_ANTICIPI_2", 118, 7,
                                             TipoCampo::Decimale,     5,   "DIP_PART_TIME_TIPO"};
// Numeric card: the amount taken off the February card amount with the second advances.
inline constexpr Campo DIP_SCHEDA_1540{"DIP_SCHEDA_1540", 1540, 7, TipoCampo::Decimale, 5};
// Part-time kind letter (M, V, O).
inline constexpr Campo DIP_PART_TIME_TIPO{"DIP_PART_TIME_TIPO", 120, 1, TipoCampo::Testo, 0};
// Working-time class (1, 2, 3).
inline constexpr Campo DIP_CLASSE_ORARIO{"DIP_CLASSE_ORARIO", 170, 1, TipoCampo::Testo, 0};
// The agricultural level code (two characters).
inline constexpr Campo DIP_LIVELLO_171{"DIP_LIVELLO_171", 171, 2, TipoCampo::Testo, 0};
// Worker class; 6 = apprentice.
inline constexpr Campo DIP_CLASSE_LAVORATORE{"DIP_CLASSE_LAVORATORE", 194, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_TIPO_DIPENDENTE{"DIP_TIPO_DIPENDENTE", 232, 1, TipoCampo::Testo, 0};
// Cost centre and workplace of the employee.
inline constexpr Campo DIP_CENTRO_COSTO{"DIP_CENTRO_COSTO", 233, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_SEDE_LAVORO{"DIP_SEDE_LAVORO", 235, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_CANTIERE{"DIP_CANTIERE",    235, 2,
                                    TipoCampo::Intero, 0,   "DIP_SEDE_LAVORO"};
// Set: the hours-based waiting-day items are taken undivided.
inline constexpr Campo DIP_TABELLA_CASSA_EDILE{"DIP_TABELLA_CASSA_EDILE", 237, 2, TipoCampo::Intero,
                                               0};
// Code of the employee's indemnity table (tabco kind '3', sub-kind 'I').
inline constexpr Campo DIP_TABELLA_INDENNITA{"DIP_TABELLA_INDENNITA", 254, 2, TipoCampo::Intero, 0};
// The contract of an entertainment worker's monthly amount (blank or zero: none).
inline constexpr Campo DIP_CODICE_CONTRATTO_SPETTACOLO{"DIP_CODICE_CONTRATTO_SPETTACOLO", 256, 2,
                                                       TipoCampo::Testo, 0};
// An amount of the employee copied into the public-sector pay record.
inline constexpr Campo DIP_IMPORTO_SCATTI{"DIP_IMPORTO_SCATTI", 269, 7, TipoCampo::Decimale, 5};
// The same two bytes read as the code of the employee's minimum table (a 2-byte integer); out of
// the field list, so the empty record keeps them blank.
inline constexpr Campo DIP_TABELLA_MINIMI{
    "DIP_TABELLA_MINIMI", 256, 2, TipoCampo::Intero, 0, "DIP_CODICE_CONTRATTO_SPETTACOLO"};
// Termination data.
inline constexpr Campo DIP_TIPO_CESSAZIONE_486{"DIP_TIPO_CESSAZIONE_486", 486, 2, TipoCampo::Testo,
                                               0};
inline constexpr Campo DIP_DATA_CESSAZIONE_488{"DIP_DATA_CESSAZIONE_488", 488, 4, TipoCampo::Data,
                                               0};
inline constexpr Campo DIP_CESSAZIONE_492{"DIP_CESSAZIONE_492", 492, 3, TipoCampo::Testo, 0};
inline constexpr Campo DIP_CESSAZIONE_495{"DIP_CESSAZIONE_495", 495, 2, TipoCampo::Testo, 0};
inline constexpr Campo DIP_DATA_CESSAZIONE_498{"DIP_DATA_CESSAZIONE_498", 498, 4, TipoCampo::Data,
                                               0};
inline constexpr Campo DIP_CESSAZIONE_502{"DIP_CESSAZIONE_502", 502, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_CESSAZIONE_504{"DIP_CESSAZIONE_504", 504, 4, TipoCampo::Testo, 0};
// 'S': the worker's hours are declared even for a full-time payslip.
inline constexpr Campo DIP_ORE_DICHIARATE{"DIP_ORE_DICHIARATE", 530, 1, TipoCampo::Testo, 0};
// Severance-fund data copied into tele_p 486 to 498: 536, 538, 541 and the date at 1662 (with the
// date at 1522 and the flag at 546).
inline constexpr Campo DIP_FONDO_536{"DIP_FONDO_536", 536, 2, TipoCampo::Testo, 0};
inline constexpr Campo DIP_FONDO_538{"DIP_FONDO_538", 538, 3, TipoCampo::Testo, 0};
inline constexpr Campo DIP_FONDO_541{"DIP_FONDO_541", 541, 2, TipoCampo::Testo, 0};
// 'S' when the employee's severance pay goes to the treasury fund; the fund choice ('1' none made
// before, '2' a choice to ignore).
inline constexpr Campo DIP_TESORERIA{"DIP_TESORERIA", 546, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_SCELTA_TFR{"DIP_SCELTA_TFR", 547, 1, TipoCampo::Testo, 0};
// 'S': the worker's own tax deductions apply (with 'N' at 1794).
inline constexpr Campo DIP_DETRAZIONI_LAVORATORE{"DIP_DETRAZIONI_LAVORATORE", 543, 1,
                                                 TipoCampo::Testo, 0};
// Sector code (tabae) used when the payslip carries none.
inline constexpr Campo DIP_SETTORE{"DIP_SETTORE", 559, 2, TipoCampo::Intero, 0};
// The employee's code in the maritime table (0: none).
inline constexpr Campo DIP_CODICE_IPSEMA{"DIP_CODICE_IPSEMA", 563, 2, TipoCampo::Intero, 0};
// Part-time kind of the timetable (I, R).
inline constexpr Campo DIP_TIPO_PART_TIME{"DIP_TIPO_PART_TIME", 312, 1, TipoCampo::Testo, 0};
// The declaration month and year in which the severance-fund data were last copied into tele_p.
inline constexpr Campo DIP_MESE_FONDO{"DIP_MESE_FONDO", 313, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_ANNO_FONDO{"DIP_ANNO_FONDO", 315, 2, TipoCampo::Intero, 0};
// The ceiling of the pay items that bear the CF03 recovery.
inline constexpr Campo DIP_MASSIMALE_CF03{"DIP_MASSIMALE_CF03", 396, 7, TipoCampo::Decimale, 5};
// Numeric card ('N'): the advances on the severance pay (the second at 118); out of the list.
inline constexpr Campo DIP_SCHEDA_ANTICIPI{"DIP_SCHEDA_ANTICIPI", 321, 7,
                                           TipoCampo::Decimale,   5,   "DIP_CODICE_SEDE"};
// The employee's location code of the INPS office (a collaborator's is at 196).
inline constexpr Campo DIP_CODICE_SEDE{"DIP_CODICE_SEDE", 321, 2, TipoCampo::Testo, 0};
// Qualification code of the entertainment declaration's rows.
inline constexpr Campo DIP_CODICE_QUALIFICA{"DIP_CODICE_QUALIFICA", 323, 2, TipoCampo::Intero, 0};
// Not zero: the further hours at 2027 add to the daily hours.
inline constexpr Campo DIP_CON_ORE_ULTERIORI{"DIP_CON_ORE_ULTERIORI", 465, 2, TipoCampo::Intero, 0};
// Not 0: the employee replaces another (the replaced worker is registered for the workforce).
inline constexpr Campo DIP_SOSTITUZIONE{"DIP_SOSTITUZIONE", 467, 2, TipoCampo::Intero, 0};
// 'S': the worker is under the Covid suspension from the date at 1558.
inline constexpr Campo DIP_SOSPENSIONE_COVID{"DIP_SOSPENSIONE_COVID", 470, 1, TipoCampo::Testo, 0};
// Monthly and full-time weekly hours.
inline constexpr Campo DIP_ORE_MENSILI{"DIP_ORE_MENSILI", 650, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_ORE_TEMPO_PIENO{"DIP_ORE_TEMPO_PIENO", 657, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_REGIME_COOPERATIVA{"DIP_REGIME_COOPERATIVA", 673, 1, TipoCampo::Testo,
                                              0};
// Agricultural workers: 101, 102 or 103 mark an OTI worker's particular position.
inline constexpr Campo DIP_CODICE_684{"DIP_CODICE_684", 684, 2, TipoCampo::Intero, 0};
// The employee's own relief rate; zero takes the relief's rate.
inline constexpr Campo DIP_ALIQUOTA_SGRAVIO{"DIP_ALIQUOTA_SGRAVIO", 705, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_TELEFONO_ABITAZIONE{"DIP_TELEFONO_ABITAZIONE", 1405, 12,
                                               TipoCampo::Testo, 0};
inline constexpr Campo DATELABIT{"DATELABIT",      1405, 12,
                                 TipoCampo::Testo, 0,    "DIP_TELEFONO_ABITAZIONE"};
// Part-time ratios of the 13th and 14th pays.
inline constexpr Campo DIP_RAPPORTO_TREDICESIMA{"DIP_RAPPORTO_TREDICESIMA", 1422, 7,
                                                TipoCampo::Decimale, 5};
// Further monthly pays.
inline constexpr Campo DIP_QUINDICESIMA{"DIP_QUINDICESIMA", 1605, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_SEDICESIMA{"DIP_SEDICESIMA", 1606, 1, TipoCampo::Testo, 0};
// 'S': the S-archive amount of the payslip comes off the agricultural ordinary pay.
inline constexpr Campo DIP_FLAG_1617{"DIP_FLAG_1617", 1617, 1, TipoCampo::Testo, 0};
// 'S' when the employee pays into the treasury fund.
inline constexpr Campo DIP_FONDO_TESORERIA{"DIP_FONDO_TESORERIA", 1622, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_RAPPORTO_QUATTORDICESIMA{"DIP_RAPPORTO_QUATTORDICESIMA", 1641, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo DIP_DATA_INGRESSO_FONDO{"DIP_DATA_INGRESSO_FONDO", 1662, 4, TipoCampo::Data,
                                               0};
inline constexpr Campo DIP_1808{"DIP_1808", 1808, 3, TipoCampo::Testo, 0};
// Transfer flag (1, 9).
inline constexpr Campo DIP_TRASFERIMENTO{"DIP_TRASFERIMENTO", 1820, 1, TipoCampo::Testo, 0};
// 'S' for an entertainment or sports worker.
inline constexpr Campo DIP_SPETTACOLO{"DIP_SPETTACOLO", 1856, 1, TipoCampo::Testo, 0};
// The three-character relief code (ageali); its first two characters are the end-of-employment
// reason ("1A" to "6A") that the entertainment workers' L701 recovery tests.
inline constexpr Campo DIP_CODICE_AGEVOLAZIONE{"DIP_CODICE_AGEVOLAZIONE", 1864, 3, TipoCampo::Testo,
                                               0};
inline constexpr Campo DIP_CAUSALE_CESSAZIONE{
    "DIP_CAUSALE_CESSAZIONE", 1864, 2, TipoCampo::Testo, 0, "DIP_CODICE_AGEVOLAZIONE"};
// Reduced-rate code (ageali key), also read as the termination reason.
inline constexpr Campo DIP_CODICE_RIDUZIONE{"DIP_CODICE_RIDUZIONE",   1864, 3, TipoCampo::Testo, 0,
                                            "DIP_CODICE_AGEVOLAZIONE"};
// S when the employee has the 13th, resp. 14th pay.
inline constexpr Campo DIP_TREDICESIMA{"DIP_TREDICESIMA", 1877, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_QUATTORDICESIMA{"DIP_QUATTORDICESIMA", 1879, 1, TipoCampo::Testo, 0};
// The dates of the employee's special period.
inline constexpr Campo DIP_INIZIO_PERIODO_SPECIALE{"DIP_INIZIO_PERIODO_SPECIALE", 1903, 4,
                                                   TipoCampo::Data, 0};
inline constexpr Campo DIP_FINE_PERIODO_SPECIALE{"DIP_FINE_PERIODO_SPECIALE", 1911, 4,
                                                 TipoCampo::Data, 0};
// 'S': the employee counts for the yearly contribution.
inline constexpr Campo DIP_CONTRIBUTO_ANNUALE{"DIP_CONTRIBUTO_ANNUALE", 1885, 1, TipoCampo::Testo,
                                              0};
// Agricultural grade code (its first two characters give the area).
inline constexpr Campo DIP_GRADO{"DIP_GRADO", 1915, 3, TipoCampo::Testo, 0};
// 'S': the agricultural worker is declared as fixed-term labour (OTD) whatever the relationship.
inline constexpr Campo DIP_OTD_FORZATO{"DIP_OTD_FORZATO", 1938, 1, TipoCampo::Testo, 0};
// IBAN elements of the worker's account: country code, check digits and national check character.
inline constexpr Campo DIP_IBAN_PAESE{"DIP_IBAN_PAESE", 1939, 2, TipoCampo::Testo, 0};
inline constexpr Campo DIP_IBAN_CONTROLLO{"DIP_IBAN_CONTROLLO", 1941, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_MASSIMALE_L335{"DIP_MASSIMALE_L335", 1947, 1, TipoCampo::Testo, 0};
// Flag copied into the agricultural pay elements.
inline constexpr Campo DIP_FLAG_1948{"DIP_FLAG_1948", 1948, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_IBAN_CIN{"DIP_IBAN_CIN", 1950, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_DATA_1969{"DIP_DATA_1969", 1969, 4, TipoCampo::Data, 0};
// 'S': a domestic worker.
inline constexpr Campo DIP_LAVORATORE_DOMESTICO{"DIP_LAVORATORE_DOMESTICO", 1982, 1,
                                                TipoCampo::Testo, 0};
// A domestic worker's hourly contributions: how the band of a week is decided ('1' a week over
// 24 hours goes to band 4, '2' always by hourly pay, '3' always band 4, other: as the previous
// decision), 'S' the third contribution figure and the row FIDALL apply, 'S' the first set of
// the contract table's contribution columns, and the divisor of the board-and-lodging amount
// ('1' the monthly or hourly divisor, '2' the paid days, '3' the hours worked, other: none).
inline constexpr Campo DIP_REGOLA_ORE_DOMESTICO{"DIP_REGOLA_ORE_DOMESTICO", 1987, 1,
                                                TipoCampo::Testo, 0};
inline constexpr Campo DIP_TERZA_QUOTA_DOMESTICO{"DIP_TERZA_QUOTA_DOMESTICO", 1988, 1,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo DIP_PRIME_COLONNE_DOMESTICO{"DIP_PRIME_COLONNE_DOMESTICO", 1989, 1,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo DIP_DIVISORE_VITTO_DOMESTICO{"DIP_DIVISORE_VITTO_DOMESTICO", 1990, 1,
                                                    TipoCampo::Testo, 0};
// Numeric card ('N' at 1): the TFR of the year.
inline constexpr Campo DIP_TFR_NUMERICA{"DIP_TFR_NUMERICA", 1995, 7, TipoCampo::Decimale, 5};
// Second start date; the 2023 claim of exemption kinds 31 and 32 starts from it when later than the
// hiring.
inline constexpr Campo DIP_SECONDA_DATA{"DIP_SECONDA_DATA", 2018, 4, TipoCampo::Data, 0};
// Numeric card ('N'): the treasury-fund severance pay of the year's advance. It overlays the
// master record's second start date and option, so it stays out of the list.
inline constexpr Campo DIP_SCHEDA_ACCONTO_TFR{"DIP_SCHEDA_ACCONTO_TFR", 2016, 7,
                                              TipoCampo::Decimale,      5,    "DIP_SECONDA_DATA"};
// Option N or S.
inline constexpr Campo DIP_OPZIONE{"DIP_OPZIONE", 2022, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_DECORRENZA_ORE_ULTERIORI{"DIP_DECORRENZA_ORE_ULTERIORI", 2023, 4,
                                                    TipoCampo::Data, 0};

// 'S': the previous-year tax totals always take the other data's amount at 1158. Out of the field
// list, so the empty record keeps its zero.
inline constexpr Campo DIP_CREDITO_CESSAZIONE_COLLEGATO{"DIP_CREDITO_CESSAZIONE_COLLEGATO", 1730, 1,
                                                        TipoCampo::Testo, 0};

// The employee's reference (member number) with each of the eight managers' funds of the sector,
// copied into the payslip's other data when the fund has a base. Out of the field list, so the
// empty record keeps its zeros.
inline constexpr Campo DIP_RIFERIMENTO_FONDO_DIRIGENTI{
    "DIP_RIFERIMENTO_FONDO_DIRIGENTI", 1736, 2, TipoCampo::Intero, 0, "", 8, 2};

// 'S': the ASSIND percentage is computed into the row.
inline constexpr Campo DIP_ASSIND{"DIP_ASSIND", 472, 1, TipoCampo::Testo, 0};
// Board, lodging and meals of a domestic worker ('S' each).
inline constexpr Campo DIP_VITTO_ALLOGGIO{"DIP_VITTO_ALLOGGIO", 1984, 1, TipoCampo::Testo, 0, "", 3,
                                          1};
// The employee's own Cassa Edile table (used when the payslip has none).
inline constexpr Campo DIP_CASSA_EDILE{"DIP_CASSA_EDILE", 317, 2, TipoCampo::Intero, 0};
// The employee's municipality of the surcharge, and the second one used when it is blank; the
// first lies over the termination field at 504.
inline constexpr Campo DIP_COMUNE{"DIP_COMUNE", 505, 4, TipoCampo::Testo, 0, "DIP_CESSAZIONE_504"};
inline constexpr Campo DIP_COMUNE_2{"DIP_COMUNE_2", 1860, 4, TipoCampo::Testo, 0};
inline constexpr Campo DIP_CATEGORIA_LAVORATORE{"DIP_CATEGORIA_LAVORATORE", 665, 1,
                                                TipoCampo::Testo, 0};

// The employee's status as two characters (its first is DIP_CLASSE_LAVORATORE), the second code
// and the second flags of the 13th and 14th month pays ('1' with 'S' at 1877 and 1879).
inline constexpr Campo DIP_POSIZIONE{"DIP_POSIZIONE", 194, 2, TipoCampo::Testo, 0,
                                     "DIP_CLASSE_LAVORATORE"};
// The kind of pay ('1' monthly, '2' daily, '3' hourly, '4', '5'); a blank master takes the
// company's default when the payslip loads it. Out of the list, so that an empty record keeps its
// zero bytes.
inline constexpr Campo DIP_TIPO_PAGA{"DIP_TIPO_PAGA", 258, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_CODICE_2{"DIP_CODICE_2", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_TREDICESIMA_2{"DIP_TREDICESIMA_2", 1878, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_QUATTORDICESIMA_2{"DIP_QUATTORDICESIMA_2", 1880, 1, TipoCampo::Testo,
                                             0};

// The number of family members for the allowance table, and the second classification code
// of the qualification that the family-allowance entitlement test reads with it (the bytes of
// DIP_DETRAZIONI_RIPARTITE). Out of campi[].
inline constexpr Campo DIP_NUMERO_FAMILIARI{"DIP_NUMERO_FAMILIARI", 569, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_SECONDO_CODICE_QUALIFICA{"DIP_SECONDO_CODICE_QUALIFICA", 203, 2,
                                                    TipoCampo::Intero, 0,
                                                    "DIP_DETRAZIONI_RIPARTITE"};
// '2': the payslip's divisor follows the month's paid days less the days outside the
// employment. Out of campi[], so that an empty master keeps its zero there.
inline constexpr Campo DIP_DIVISORE_DA_GIORNI_RETRIBUITI{"DIP_DIVISORE_DA_GIORNI_RETRIBUITI", 1666,
                                                         1, TipoCampo::Testo, 0};
// 'S' when the 2011 tax-return advances withheld at 99 % are refunded down to 82 %. Out of
// campi[].
inline constexpr Campo DIP_RIMBORSO_ACCONTI_2011{"DIP_RIMBORSO_ACCONTI_2011", 1811, 1,
                                                 TipoCampo::Testo, 0};

// 'S' for a seasonal worker, whose payslip takes the calendar's day counters (with byte 297).
// Out of campi[] for the same reason.
inline constexpr Campo DIP_LAVORATORE_STAGIONALE{"DIP_LAVORATORE_STAGIONALE", 1881, 1,
                                                 TipoCampo::Testo, 0};

// 'S' when the employee has chosen the pension ceiling: he is then subject to it only as a
// worker of the kinds the new-adjustment data name. Over the entertainment-worker flag.
inline constexpr Campo DIP_OPZIONE_MASSIMALE{"DIP_OPZIONE_MASSIMALE", 1856, 1, TipoCampo::Testo, 0,
                                             "DIP_SPETTACOLO"};
// 'N' when the employee owes no additional IVS contribution above the first pension band. Out
// of campi[], so that an empty master keeps its zero there.
inline constexpr Campo DIP_CONTRIBUTO_AGGIUNTIVO_IVS{"DIP_CONTRIBUTO_AGGIUNTIVO_IVS", 1793, 1,
                                                     TipoCampo::Testo, 0};

// The worker's own percentage (or fixed amount) of the supplementary funds 1 and 2, in place of
// the fund's when not zero (fund 3's is DIP_ALIQUOTA_FONDO), and 'S' when the company's yearly
// minimum contribution to the fund applies.
inline constexpr Campo DIP_DIPENDENTE_FONDO_1{"DIP_DIPENDENTE_FONDO_1", 635, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DIP_DIPENDENTE_FONDO_2{"DIP_DIPENDENTE_FONDO_2", 835, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DIP_MINIMO_FONDO{"DIP_MINIMO_FONDO", 1198, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    DIP_CODICE_2, DIP_TREDICESIMA_2, DIP_QUATTORDICESIMA_2, DIP_COMUNE, DIP_COMUNE_2,
    DIP_CATEGORIA_LAVORATORE, DIP_CASSA_EDILE, DIP_ASSIND, DIP_VITTO_ALLOGGIO, DIP_TIPO, DIP_NUMERO,
    DIP_COGNOME, DIP_NOME, DIP_DATA_ASSUNZIONE, DIP_CODICE_LAVORATORE, DIP_ORE_SETTIMANALI,
    DIP_SEDE_COLLABORATORE, DIP_CONTRATTO, DIP_LIVELLO, DIP_QUALIFICA, DIP_DETRAZIONI_RIPARTITE,
    DIP_DATA_INIZIO_RAPPORTO, DIP_POSIZIONE_AGRICOLA, DIP_CONTRATTO_TABCO, DIP_STAGIONALE,
    DIP_QUALIFICA_301, DIP_ORE_MENSILI_PROPRIE, DIP_ALIQUOTA_MARITTIMA, DIP_QUALIFICA_INCENTIVO,
    DIP_PERCENTUALE_PART_TIME, DIP_CLASSE_SGRAVIO, DIP_ORE_GIORNALIERE, DIP_CATEGORIA,
    DIP_CODICE_COMUNE, DIP_BANCA, DIP_SGRAVI_TABCO, DIP_TIPO_RETRIBUZIONE, DIP_POSIZIONE_INPS,
    DIP_CODICE_SGRAVIO, DIP_CHIAVE_SGRAVIO, DIP_FLAG_PART_TIME, DIP_DATA_SCELTA, DIP_DATA_SCELTA_2,
    DIP_VOCE_FONDO, DIP_FONDO, DIP_DATA_SOSPENSIONE, DIP_DETRAZIONI_FAMILIARI, DIP_MASSIMALE,
    DIP_TABELLA_INFORTUNI, DIP_ANNO, DIP_1831, DIP_MODO_RIPROPORZIONE, DIP_FLAG_SGRAVIO,
    DIP_LAVORO_DOMICILIO, DIP_NUOVO_ISCRITTO_FONDO, DIP_PERMESSI_IN_ORE, DIP_CODICE_ORARIO,
    DIP_DATA_CESSAZIONE, DIP_CATEGORIE_CASSA_EDILE, DIP_NUM_ESONERO_PROVENIENZA, DIP_CONTO,
    DIP_NUM_MESE_PRESA, DIP_NUM_ANNO_PRESA, DIP_NUM_MATRICOLA_PROVENIENZA,
    DIP_SCHEDA_QUOTE_SUCCESSIVE, DIP_ALIQUOTA_FONDO, DIP_SCHEDA_SALDO_FONDO,
    DIP_MASSIMO_ESENTE_FONDO, DIP_INIZIO_TURNO, DIP_ECCEDENZA_MASSIMALE, DIP_CODICE_1719,
    DIP_TIPO_ORARIO, DIP_TEMPO_DETERMINATO, DIP_UNITA_EX_FESTIVITA, DIP_GRUPPO_LAVORATORE,
    DIP_TIPO_TREDICESIMA, DIP_DETRAZIONI, DIP_FLAG_1874, DIP_SEZIONE_13, DIP_ORE_ULTERIORI,
    DIP_CODICE_FONDO_SOLIDARIETA, DIP_CODICE_FONDO, DIP_SOTTOCODICE_FONDO,
    DIP_ALIQUOTA_FONDO_SOLIDARIETA, DIP_PART_TIME_TIPO, DIP_CLASSE_ORARIO, DIP_LIVELLO_171,
    DIP_CLASSE_LAVORATORE, DIP_TIPO_DIPENDENTE, DIP_CENTRO_COSTO, DIP_SEDE_LAVORO, DIP_CANTIERE,
    DIP_TABELLA_CASSA_EDILE, DIP_TABELLA_INDENNITA, DIP_IMPORTO_SCATTI,
    DIP_CODICE_CONTRATTO_SPETTACOLO, DIP_TIPO_CESSAZIONE_486, DIP_DATA_CESSAZIONE_488,
    DIP_CESSAZIONE_492, DIP_CESSAZIONE_495, DIP_DATA_CESSAZIONE_498, DIP_CESSAZIONE_502,
    DIP_CESSAZIONE_504, DIP_ORE_DICHIARATE, DIP_FONDO_536, DIP_FONDO_538, DIP_FONDO_541,
    DIP_TESORERIA, DIP_SCELTA_TFR, DIP_DETRAZIONI_LAVORATORE, DIP_SETTORE, DIP_CODICE_IPSEMA,
    DIP_TIPO_PART_TIME, DIP_MESE_FONDO, DIP_ANNO_FONDO, DIP_MASSIMALE_CF03, DIP_CODICE_SEDE,
    DIP_CODICE_QUALIFICA, DIP_CON_ORE_ULTERIORI, DIP_SOSTITUZIONE, DIP_SOSPENSIONE_COVID,
    DIP_ORE_MENSILI, DIP_ORE_TEMPO_PIENO, DIP_REGIME_COOPERATIVA, DIP_CODICE_684,
    DIP_ALIQUOTA_SGRAVIO, DIP_TELEFONO_ABITAZIONE, DIP_RAPPORTO_TREDICESIMA, DIP_QUINDICESIMA,
    DIP_SEDICESIMA, DIP_FLAG_1617, DIP_FONDO_TESORERIA, DIP_RAPPORTO_QUATTORDICESIMA,
    DIP_DATA_INGRESSO_FONDO, DIP_1808, DIP_TRASFERIMENTO, DIP_SPETTACOLO, DIP_CODICE_AGEVOLAZIONE,
    DIP_CAUSALE_CESSAZIONE, DIP_CODICE_RIDUZIONE, DIP_TREDICESIMA, DIP_QUATTORDICESIMA,
    DIP_INIZIO_PERIODO_SPECIALE, DIP_FINE_PERIODO_SPECIALE, DIP_CONTRIBUTO_ANNUALE, DIP_GRADO,
    DIP_OTD_FORZATO, DIP_IBAN_PAESE, DIP_IBAN_CONTROLLO, DIP_MASSIMALE_L335, DIP_FLAG_1948,
    DIP_IBAN_CIN, DIP_DATA_1969, DIP_LAVORATORE_DOMESTICO, DIP_REGOLA_ORE_DOMESTICO,
    DIP_TERZA_QUOTA_DOMESTICO, DIP_PRIME_COLONNE_DOMESTICO, DIP_DIVISORE_VITTO_DOMESTICO,
    DIP_TFR_NUMERICA, DIP_SECONDA_DATA, DIP_OPZIONE, DIP_DECORRENZA_ORE_ULTERIORI,
    // the supplementary funds
    DIP_DIPENDENTE_FONDO_1, DIP_DIPENDENTE_FONDO_2, DIP_MINIMO_FONDO};

// Key 1: the worker order of a year (letter, year, worker code, employee), by which the monthly
// computation walks the people.
inline constexpr int CHIAVE_LAVORATORE = 1;

// Keys 2 and 3: the orders of a year by surname and name and by second code, by which the search
// for the next employee to pay walks the people when the user asks for those orders (the search
// numbers them 1 and 2; key 1 stays the worker order the declarations read).
inline constexpr int CHIAVE_NOMINATIVO = 2;
inline constexpr int CHIAVE_SECONDO_CODICE = 3;

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr ParteChiave chiave1[] = {parteTesto(1, 1), parteIntero(1821), parteTesto(60, 16),
                                          parteIntero(2)};
inline constexpr ParteChiave chiave2[] = {parteTesto(1, 1), parteIntero(1821), parteTesto(6, 25),
                                          parteTesto(31, 25), parteIntero(2)};
inline constexpr ParteChiave chiave3[] = {parteTesto(1, 1), parteIntero(1821), parteIntero(4),
                                          parteIntero(2)};
inline constexpr Chiave chiavi[] = {
    {false, chiave0}, {false, chiave1}, {false, chiave2}, {false, chiave3}};

inline constexpr Tracciato tracciato{"dip", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// Read by the pay-item rows the payroll engine sets itself; outside the field list, so an empty
// record keeps its zeros.
// 'S': the employee's withholdings are suspended.
inline constexpr Campo DIP_RITENUTE_SOSPESE{"DIP_RITENUTE_SOSPESE", 469, 1, TipoCampo::Testo, 0};

// The check of the progressive figures: the employee's four-character level and its progressive
// code in the contract. Outside the field list.
inline constexpr Campo DIP_LIVELLO_QUALIFICA{"DIP_LIVELLO_QUALIFICA", 171, 4, TipoCampo::Testo, 0,
                                             "DIP_LIVELLO_171"};
inline constexpr Campo DIP_PROGRESSIVO_LIVELLO{"DIP_PROGRESSIVO_LIVELLO", 2046, 2,
                                               TipoCampo::Intero, 0};
// The date an apprentice's level runs from, in place of the hiring date when set.
inline constexpr Campo DIP_DATA_LIVELLO{"DIP_DATA_LIVELLO", 190, 4, TipoCampo::Data, 0};
// "S" when the home-work deliveries of one pay item and month are gathered in one payslip row.
inline constexpr Campo DIP_CUMULO_DOMICILIO{"DIP_CUMULO_DOMICILIO", 1872, 1, TipoCampo::Testo, 0};
// The position kept while an employee returning from leave is computed as in force ("1").
inline constexpr Campo DIP_POSIZIONE_SALVATA{"DIP_POSIZIONE_SALVATA", 195, 1, TipoCampo::Testo, 0,
                                             "DIP_POSIZIONE"};
// The employee's dependants: the year of the family data, 'S' when a spouse or a child in the
// spouse's place is a dependant, and the relationship of the first 13 family members ('F' child,
// 'A' other). Members 13-24 of the years from 2015 would lie past the end of the 2,048-byte master
// (2066-2077): their codes are kept in the dependants buffer instead. Outside the field list, so
// an empty master keeps its zeros.
inline constexpr Campo DIP_ANNO_FAMILIARI{"DIP_ANNO_FAMILIARI", 1397, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_CONIUGE_A_CARICO{"DIP_CONIUGE_A_CARICO", 573, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_FIGLIO_AL_POSTO_CONIUGE{"DIP_FIGLIO_AL_POSTO_CONIUGE", 1754, 1,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo DIP_PARENTELA_FAMILIARI{
    "DIP_PARENTELA_FAMILIARI", 1755, 1, TipoCampo::Testo, 0, "", 13, 1};
// The surcharges on income tax: the birth date (the age exemption of a municipality), the name of
// the municipality of residence, non-zero for a disabled worker (the regional tables' variant),
// and "S" at 1882 with "N" at 1883 when no surcharge at all is due. Outside the field list.
inline constexpr Campo DIP_DATA_NASCITA{"DIP_DATA_NASCITA", 98, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_NOME_COMUNE_RESIDENZA{"DIP_NOME_COMUNE_RESIDENZA", 138, 25,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo DACIT{"DACIT", 138, 25, TipoCampo::Testo, 0, "DIP_NOME_COMUNE_RESIDENZA"};
inline constexpr Campo DIP_DISABILE{"DIP_DISABILE", 1716, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_ESCLUSO_ADDIZIONALI{"DIP_ESCLUSO_ADDIZIONALI", 1882, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo DIP_ADDIZIONALI_DOVUTE{"DIP_ADDIZIONALI_DOVUTE", 1883, 1, TipoCampo::Testo,
                                              0};
// Numeric card ('N'): the last date on which the contract's seniority accruals were applied.
inline constexpr Campo DIP_N_DATA_RATEI_SUPPLEMENTARI{
    "DIP_N_DATA_RATEI_SUPPLEMENTARI", 1823, 4, TipoCampo::Data, 0, "DIP_CODICE_FONDO"};

// The income of the main home, added to the total income of the No Tax Area. Out of the field
// list: the empty record keeps its zeros.
inline constexpr Campo DIP_REDDITO_ABITAZIONE{"DIP_REDDITO_ABITAZIONE", 1648, 7,
                                              TipoCampo::Decimale, 5};
// The company's contract amount of an employee whose contract amount is computed (712 "S"): the
// percentage that reduces it for the categories "3" and "5" and the amount computed. Outside the
// field list, so an empty master keeps its zeros.
inline constexpr Campo DIP_PERCENTUALE_CONTRATTO_DITTA{"DIP_PERCENTUALE_CONTRATTO_DITTA", 1923, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo DIP_IMPORTO_CONTRATTO_DITTA{"DIP_IMPORTO_CONTRATTO_DITTA", 1930, 7,
                                                   TipoCampo::Decimale, 5};

// The No Tax Area of the tax years before 2007. Master ('A'): the presumed total income of the
// year, how a seasonal worker's base deduction is spread ('A' over the expected period, 'N' over
// 365 days, 'P' over 365 days from 1 January), the end of the current fixed-term contract and the
// expected end of the employment. Numeric sheet ('N'): the year's taxable income, No Tax Family
// and No Tax Area deductions so far, 'N' when the base deduction goes by the days, the percentage,
// deduction, days and base and additional parts of the deduction, and a seasonal worker's income,
// days and base days so far. Out of the field list: the two kinds of record use these bytes apart,
// and the empty record keeps its zeros.
inline constexpr Campo DIP_REDDITO_PRESUNTO{"DIP_REDDITO_PRESUNTO", 575, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_RIPARTIZIONE_BASE_STAGIONALE{"DIP_RIPARTIZIONE_BASE_STAGIONALE", 1797, 1,
                                                        TipoCampo::Testo, 0};
inline constexpr Campo DIP_FINE_TEMPO_DETERMINATO{"DIP_FINE_TEMPO_DETERMINATO", 1236, 4,
                                                  TipoCampo::Data, 0};
inline constexpr Campo DIP_FINE_RAPPORTO_PREVISTA{"DIP_FINE_RAPPORTO_PREVISTA", 1930, 4,
                                                  TipoCampo::Data, 0};
// A collaborator's kind ('1', '2') and 'S' when the 13th and 14th pays are amounts of the
// numeric sheet ("IMP" items); out of the field list like the fields above.
inline constexpr Campo DIP_TIPO_COLLABORATORE{"DIP_TIPO_COLLABORATORE", 1791, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo DIP_MENSILITA_IMPORTO{"DIP_MENSILITA_IMPORTO", 1836, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_N_IMPONIBILE_FISCALE{"DIP_N_IMPONIBILE_FISCALE", 139, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_REDDITO_STAGIONALE{"DIP_N_REDDITO_STAGIONALE", 889, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_NOTAX_BASE_PER_GIORNI{"DIP_N_NOTAX_BASE_PER_GIORNI", 1016, 1,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo DIP_N_NOTAX_FAMILY{"DIP_N_NOTAX_FAMILY", 1066, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_NOTAX_PERCENTUALE{"DIP_N_NOTAX_PERCENTUALE", 1246, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_NOTAX_DEDUZIONE{"DIP_N_NOTAX_DEDUZIONE", 1253, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DIP_N_NOTAX_AREA{"DIP_N_NOTAX_AREA", 1260, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_GIORNI_ANNO{"DIP_N_GIORNI_ANNO", 1323, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_N_GIORNI_NOTAX{"DIP_N_GIORNI_NOTAX", 1335, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_N_NOTAX_QUOTA_BASE{"DIP_N_NOTAX_QUOTA_BASE", 1603, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_NOTAX_QUOTA_AGGIUNTIVA{"DIP_N_NOTAX_QUOTA_AGGIUNTIVA", 1610, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_GIORNI_BASE_STAGIONALE{"DIP_N_GIORNI_BASE_STAGIONALE", 1631, 2,
                                                    TipoCampo::Intero, 0};

// What the payslip header load reads of the master beyond the fields above: the INAIL position and
// the insurance code copied into the payslip, the two codes of the payslip's 168 and 1481 (1240
// over 1393 when set), the code carried to the other data's 961, the apprentice mark ("A"), the
// personal first, second and fourth pay element (the third is DIP_IMPORTO_SCATTI), a one-character
// code kept in the context and the amount carried into the year's figures of the adjustment.
// Outside the field list, so the empty record keeps its zeros.
inline constexpr Campo DIP_POSIZIONE_INAIL{"DIP_POSIZIONE_INAIL", 210, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_CODICE_ASSICURATIVO{"DIP_CODICE_ASSICURATIVO", 571, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo DIP_REGIONE_FISCALE{"DIP_REGIONE_FISCALE", 1240, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_REGIONE_RESIDENZA{"DIP_REGIONE_RESIDENZA", 1393, 2, TipoCampo::Intero,
                                             0};
inline constexpr Campo DIP_TIPO_CALCOLO_REGIONALE{"DIP_TIPO_CALCOLO_REGIONALE", 260, 2,
                                                  TipoCampo::Intero, 0};
inline constexpr Campo DIP_CODICE_INAIL{"DIP_CODICE_INAIL", 2006, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_APPRENDISTA{"DIP_APPRENDISTA", 1445, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_PAGA_BASE_PERSONALE{"DIP_PAGA_BASE_PERSONALE", 276, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DIP_CONTINGENZA_PERSONALE{"DIP_CONTINGENZA_PERSONALE", 283, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DIP_SUPERMINIMO_PERSONALE{"DIP_SUPERMINIMO_PERSONALE", 290, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DIP_CARATTERE_1792{"DIP_CARATTERE_1792", 1792, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_IMPORTO_575{"DIP_IMPORTO_575", 575, 7, TipoCampo::Decimale, 5};

// The numeric card (records 'N'): the year's income and net tax due, and the taxed benefits in
// kind received outside the payroll in the year; and the master's second further income amount.
// Out of the field list, so that an empty record keeps its zeros.
inline constexpr Campo DIP_N_REDDITO_ANNO{"DIP_N_REDDITO_ANNO", 882, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_BENEFIT_TASSATI{"DIP_N_BENEFIT_TASSATI", 903, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_N_IMPOSTA_NETTA{"DIP_N_IMPOSTA_NETTA", 1498, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_ALTRO_REDDITO_1655{"DIP_ALTRO_REDDITO_1655", 1655, 7, TipoCampo::Decimale, 5};

// The valuation of the pay items: the disability percentage a DISINT item takes when it has none
// (298), '2' when the MAGMEN amount enters the DISINT base (1689), and 'S' when the monthly
// increases MAGMEN, MAGFPA and MAGTFR are due (674, 690, 1197; 530 'S' pays the accruals
// monthly). Outside the field list, so an empty master keeps its zeros.
inline constexpr Campo DIP_PERCENTUALE_INVALIDITA{"DIP_PERCENTUALE_INVALIDITA", 298, 2,
                                                  TipoCampo::Intero, 0};
inline constexpr Campo DIP_MAGMEN_BASE_DISINT{"DIP_MAGMEN_BASE_DISINT", 1689, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo DIP_MAGMEN{"DIP_MAGMEN", 674, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_MAGFPA{"DIP_MAGFPA", 690, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_MAGTFR{"DIP_MAGTFR", 1197, 1, TipoCampo::Testo, 0};

// The employee's deadlines, the qualification history and the apprenticeship end, read by the
// checks of a new payslip. Outside the field list, so that an empty record keeps its zeros.
// Besides the next seniority step (DIP_DATA_SCATTO): the ends of the training contract, of the
// apprenticeship and its intermediate deadline, the medical examination, the four free deadlines
// with their descriptions, and the end of the fixed-term contract.
inline constexpr Campo DIP_SCADENZA_CFL{"DIP_SCADENZA_CFL", 713, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_SCADENZA_APPRENDISTATO{"DIP_SCADENZA_APPRENDISTATO", 717, 4,
                                                  TipoCampo::Data, 0};
inline constexpr Campo DIP_SCADENZA_INTERMEDIA_APPRENDISTATO{
    "DIP_SCADENZA_INTERMEDIA_APPRENDISTATO", 721, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_VISITA_MEDICA{"DIP_VISITA_MEDICA", 725, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_SCADENZA_LIBERA{"DIP_SCADENZA_LIBERA", 729, 4, TipoCampo::Data, 0, {},
                                           4, 4};
inline constexpr Campo DIP_DESCRIZIONE_SCADENZA_LIBERA{"DIP_DESCRIZIONE_SCADENZA_LIBERA", 745, 20,
                                                       TipoCampo::Testo, 0, {}, 4, 20};
inline constexpr Campo DIP_SCADENZA_TERMINE{"DIP_SCADENZA_TERMINE", 1847, 4, TipoCampo::Data, 0};
// Both 'S': the standard and the free deadlines are reported at payslip entry.
inline constexpr Campo DIP_AVVISO_SCADENZE{"DIP_AVVISO_SCADENZE", 842, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_AVVISO_SCADENZE_LIBERE{"DIP_AVVISO_SCADENZE_LIBERE", 1453, 1,
                                                  TipoCampo::Testo, 0};
// The qualification history: five slots of a qualification code and the date of its change, a
// character of each slot copied from DIP_PERMESSI_IN_ORE and one from DIP_UNITA_EX_FESTIVITA, the
// slot's mark ('S' for a qualification of pay kind "O2"/"I2" or the 1452 flag with an amount at
// 305), and the flag 'S' when the history holds entries.
inline constexpr Campo DIP_STORICO_QUALIFICA{"DIP_STORICO_QUALIFICA", 1562, 2, TipoCampo::Intero,
                                             0, {}, 5, 2};
inline constexpr Campo DIP_STORICO_DATA{"DIP_STORICO_DATA", 1572, 4, TipoCampo::Data, 0, {}, 5, 4};
inline constexpr Campo DIP_STORICO_672{"DIP_STORICO_672", 525, 1, TipoCampo::Testo, 0, {}, 5, 1};
inline constexpr Campo DIP_STORICO_1769{"DIP_STORICO_1769", 1813, 1, TipoCampo::Testo, 0, {}, 5,
                                        1};
inline constexpr Campo DIP_STORICO_SEGNO{"DIP_STORICO_SEGNO", 1724, 1, TipoCampo::Testo, 0, {}, 5,
                                         1};
inline constexpr Campo DIP_STORICO_PRESENTE{"DIP_STORICO_PRESENTE", 1722, 1, TipoCampo::Testo, 0};
// The qualification that applies once the apprenticeship is over (0 none).
inline constexpr Campo DIP_QUALIFICA_POST_APPRENDISTATO{"DIP_QUALIFICA_POST_APPRENDISTATO", 1870,
                                                        2, TipoCampo::Intero, 0};
// The two-character pay kind of the current qualification ("A1", "O2" ...; its first letter is
// DIP_APPRENDISTA), and the date of the current qualification, the bytes the level text
// DIP_LIVELLO_QUALIFICA names for the contract readers: the apprenticeship end and the deadlines
// move them as a date.
inline constexpr Campo DIP_TIPO_QUALIFICA{"DIP_TIPO_QUALIFICA", 1445, 2, TipoCampo::Testo, 0,
                                          "DIP_APPRENDISTA"};
inline constexpr Campo DIP_DATA_QUALIFICA{"DIP_DATA_QUALIFICA", 171, 4, TipoCampo::Data, 0,
                                          "DIP_LIVELLO_QUALIFICA"};
// The employee's pay kind ('G' daily, 'M' monthly, 'H' hourly), the byte DIP_TIPO_TREDICESIMA
// names.
inline constexpr Campo DIP_TIPO_PAGA_ORARIA{"DIP_TIPO_PAGA_ORARIA", 1790, 1, TipoCampo::Testo, 0,
                                            "DIP_TIPO_TREDICESIMA"};
// The number beside each municipality code of the employee (DIP_COMUNE, DIP_COMUNE_2).
inline constexpr Campo DIP_NUMERO_COMUNE{"DIP_NUMERO_COMUNE", 509, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_NUMERO_COMUNE_2{"DIP_NUMERO_COMUNE_2", 555, 2, TipoCampo::Intero, 0};

// The worked days and the insurance base: 'S' when the employee is insured with INAIL, the
// INAIL minimum base of the employee, the amount taken off his hourly pay, the cooperative
// member's mark and how his base is taken ('1' the INPS base or the IVS base, '2' the ordinary
// amount and the contribution rows), '0' when an additional payslip keeps no hours for the
// contribution base, the month the compensatory rest is paid out and 'S' to warn about it. Out
// of the field list, so an empty record keeps its zeros.
inline constexpr Campo DIP_ASSICURATO_INAIL{"DIP_ASSICURATO_INAIL", 209, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_MINIMALE_INAIL{"DIP_MINIMALE_INAIL", 827, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_RIDUZIONE_PAGA_ORARIA{"DIP_RIDUZIONE_PAGA_ORARIA", 515, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DIP_BASE_SOCIO_COOPERATIVA{"DIP_BASE_SOCIO_COOPERATIVA", 1876, 1,
                                                  TipoCampo::Testo, 0};
inline constexpr Campo DIP_BASE_ORE_AGGIUNTIVE{"DIP_BASE_ORE_AGGIUNTIVE", 1729, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo DIP_MESE_RIPOSO_COMPENSATIVO{"DIP_MESE_RIPOSO_COMPENSATIVO", 1619, 2,
                                                    TipoCampo::Intero, 0};
// The employee's choice under a monthly hours-bank percentage: 'A' all overtime into rest, 'P' the
// contract's percentage of it.
inline constexpr Campo DIP_SCELTA_BANCA_ORE{"DIP_SCELTA_BANCA_ORE", 1621, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_AVVISO_RIPOSO_COMPENSATIVO{"DIP_AVVISO_RIPOSO_COMPENSATIVO", 2045, 1,
                                                      TipoCampo::Testo, 0};

// What a new payslip takes from the master: the second mark that, with the INAIL insurance
// (DIP_ASSICURATO_INAIL), aligns the INAIL position into the payslip (both 'S'), the seniority
// option ('0' none), the seniority step count and the date of the next step, the second code of
// the employment (to payslip 1455) and the mark of a worker with recoveries of kind 'L' in the
// year ('S'). Outside the field list, so the empty record keeps its zeros.
inline constexpr Campo DIP_ALLINEA_INAIL_2{"DIP_ALLINEA_INAIL_2", 259, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_OPZIONE_SCATTI{"DIP_OPZIONE_SCATTI", 262, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_SCATTI{"DIP_SCATTI", 263, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_DATA_SCATTO{"DIP_DATA_SCATTO", 265, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_CODICE_331{"DIP_CODICE_331", 331, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_RECUPERI_L{"DIP_RECUPERI_L", 1818, 1, TipoCampo::Testo, 0};
// 'N': the employee's productivity pay of 2011 was not detaxed (the same byte). Out of campi[].
inline constexpr Campo DIP_SENZA_DETASSAZIONE_2011{
    "DIP_SENZA_DETASSAZIONE_2011", 1818, 1, TipoCampo::Testo, 0, "DIP_RECUPERI_L"};
// 'S': the employee chose ordinary income tax on his productivity pay instead of the substitute
// tax; his payslips carry the choice.
inline constexpr Campo DIP_TASSAZIONE_ORDINARIA_PRODUTTIVITA{
    "DIP_TASSAZIONE_ORDINARIA_PRODUTTIVITA", 1819, 1, TipoCampo::Testo, 0};
// The tax code under which the employee's withholdings are paid (four characters, "1001" for
// employees); his payslips carry it.
inline constexpr Campo DIP_CODICE_TRIBUTO{"DIP_CODICE_TRIBUTO", 1441, 4, TipoCampo::Testo, 0};

// The assistance fund and the sector bodies: the fund code, the employee's own additional rate
// (or amount) and fixed amount for the fund, the fund's start date (over the accumulated amount
// at 1540), the body reference of each of the ten sector rows and the conventional-wage code.
// Outside the field list, so an empty master keeps its zeros.
inline constexpr Campo DIP_FONDO_ASSISTENZA{"DIP_FONDO_ASSISTENZA", 319, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_FONDO_ALIQUOTA_PROPRIA{"DIP_FONDO_ALIQUOTA_PROPRIA", 1365, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo DIP_FONDO_QUOTA_PROPRIA{"DIP_FONDO_QUOTA_PROPRIA", 1372, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DIP_FONDO_DATA_INIZIO{"DIP_FONDO_DATA_INIZIO", 1542, 4, TipoCampo::Data, 0,
                                             "DIP_SCHEDA_1540"};
inline constexpr Campo DIP_RIFERIMENTO_ENTE{"DIP_RIFERIMENTO_ENTE", 1770, 2, TipoCampo::Intero, 0,
                                            "", 10, 2};
inline constexpr Campo DIP_CODICE_RETRIBUZIONE_CONVENZIONALE{
    "DIP_CODICE_RETRIBUZIONE_CONVENZIONALE", 2008, 2, TipoCampo::Intero, 0};

// The deductions: 'S' the declared income (575) is the income of the deductions when the payslip
// carries none (669); the master's deduction code the computation keeps (1235). Outside the field
// list.
inline constexpr Campo DIP_USA_REDDITO_PRESUNTO{"DIP_USA_REDDITO_PRESUNTO", 669, 1,
                                                TipoCampo::Testo, 0};
inline constexpr Campo DIP_CODICE_DETRAZIONI{"DIP_CODICE_DETRAZIONI", 1235, 1, TipoCampo::Testo, 0};

// Productivity pay: 'S' when the 28 % reduction of the detaxable amount applies, 'S' when the
// yearly detaxable ceiling is raised. Out of the field list.
inline constexpr Campo DIP_RIDUZIONE_28_PRODUTTIVITA{"DIP_RIDUZIONE_28_PRODUTTIVITA", 574, 1,
                                                     TipoCampo::Testo, 0};
// The taxable incomes of the two previous years, whose average sets the rate of the arrears taxed
// separately.
inline constexpr Campo DIP_REDDITO_ANNO_PRECEDENTE_1{"DIP_REDDITO_ANNO_PRECEDENTE_1", 589, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo DIP_REDDITO_ANNO_PRECEDENTE_2{"DIP_REDDITO_ANNO_PRECEDENTE_2", 596, 7,
                                                     TipoCampo::Decimale, 5};
// Numeric sheet: the deduction days of the first half of the year.
inline constexpr Campo DIP_N_GIORNI_PRIMO_SEMESTRE{"DIP_N_GIORNI_PRIMO_SEMESTRE", 1325, 2,
                                                   TipoCampo::Intero, 0};
inline constexpr Campo DIP_LIMITE_PRODUTTIVITA_AUMENTATO{"DIP_LIMITE_PRODUTTIVITA_AUMENTATO", 1618,
                                                         1, TipoCampo::Testo, 0};

// The family allowance: the kind of reduction and the number of reduced units, and the family
// income the allowance table is read with.
inline constexpr Campo DIP_TIPO_RIDUZIONE_ANF{"DIP_TIPO_RIDUZIONE_ANF", 557, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_UNITA_RIDOTTE_ANF{"DIP_UNITA_RIDOTTE_ANF", 561, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_REDDITO_FAMILIARE{"DIP_REDDITO_FAMILIARE", 582, 7, TipoCampo::Decimale, 5};

// The byte the final recalculation carries into payslips up to 2017 (payslip 1756).
inline constexpr Campo DIP_1951{"DIP_1951", 1951, 1, TipoCampo::Testo, 0};

// Months added to the months that remain for the family deductions of the year.
inline constexpr Campo DIP_MESI_DETRAZIONE_AGGIUNTIVI{"DIP_MESI_DETRAZIONE_AGGIUNTIVI", 2004, 2,
                                                      TipoCampo::Intero, 0};

// The further deduction for large families: the employee's share of it (per cent) and 'S' when
// the employee's tax deductions are in use. Out of the field list.
inline constexpr Campo DIP_QUOTA_ULTERIORE_DETRAZIONE{"DIP_QUOTA_ULTERIORE_DETRAZIONE", 347, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo DIP_DETRAZIONI_IN_USO{"DIP_DETRAZIONI_IN_USO", 548, 1, TipoCampo::Testo, 0};

// 'S': the employee's contribution to the entity "0001" of the sector counts among the net
// contributions the RDCLAV relief is capped at. Out of the field list.
inline constexpr Campo DIP_RITENUTA_ALTRO_ENTE{"DIP_RITENUTA_ALTRO_ENTE", 1796, 1, TipoCampo::Testo,
                                               0};

// The family-unit figure at 553 that the recount of the family unit for the allowance copies
// into the context's master with the number of members (569). Out of the field list.
inline constexpr Campo DIP_NUCLEO_ASSEGNI_553{"DIP_NUCLEO_ASSEGNI_553", 553, 2, TipoCampo::Intero,
                                              0};

// 'S': a month without hours worked owes no health-fund minimum when its absences are covered.
inline constexpr Campo DIP_ESENTE_MINIMO_FONDO_SANITARIO{"DIP_ESENTE_MINIMO_FONDO_SANITARIO", 2012,
                                                         1, TipoCampo::Testo, 0};
// The monthly hours that value a sickness waiting day of the building fund (0: five sixths of
// the daily hours, or the fund table's hours).
inline constexpr Campo DIP_ORE_CARENZA_CASSA_EDILE{"DIP_ORE_CARENZA_CASSA_EDILE", 677, 7,
                                                   TipoCampo::Decimale, 5};

// 'S': a construction worker paid a fixed amount still takes the notional pay of the attendance
// sheet.
inline constexpr Campo DIP_RETFIG_IMPORTO_FISSO{"DIP_RETFIG_IMPORTO_FISSO", 2003, 1,
                                                TipoCampo::Testo, 0};

// 'S': the employee's INAIL premium stays out of the wage-cost survey. Outside the field list.
inline constexpr Campo DIP_ESCLUSO_INAIL_RILIEVO{"DIP_ESCLUSO_INAIL_RILIEVO", 1937, 1,
                                                 TipoCampo::Testo, 0};

// How the attendance-derived valuation fills the payslip's day counter (payslip 10) of an employee
// whose hours are declared: '2' the worked days, '3' the paid quantity, '4' the month's days
// over the calendar's working days. Out of the field list.
inline constexpr Campo DIP_GIORNI_ORE_DICHIARATE{"DIP_GIORNI_ORE_DICHIARATE", 1233, 1,
                                                 TipoCampo::Testo, 0};

// The employee's building-workers' fund table (0: not a construction worker), and the day of the
// timetable's rotation each month begins on (index 0 January; a negative day counts back from the
// rotation's end). Out of the field list.
inline constexpr Campo DIP_FONDO_EDILE{"DIP_FONDO_EDILE", 110, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_INIZIO_TURNO_MESE{
    "DIP_INIZIO_TURNO_MESE", 1692, 2, TipoCampo::Intero, 0, "", 12, 2};

// 'S': the worker stays out of the count of the 400 days worked in the previous three years even
// when the master marks him at DIP_ORE_DICHIARATE. Out of the field list.
inline constexpr Campo DIP_ESCLUSO_LIMITE_GIORNATE{"DIP_ESCLUSO_LIMITE_GIORNATE", 1614, 1,
                                                   TipoCampo::Testo, 0};

// The tax rates of the year-end adjustment: 'S' at 1882 taxes the year's income only at the flat
// rate of the numeric sheet; 'S' at 1602 takes that rate when the sheet gives one. Out of the
// field list.
inline constexpr Campo DIP_ALIQUOTA_FORFETARIA_SE_INDICATA{"DIP_ALIQUOTA_FORFETARIA_SE_INDICATA",
                                                           1602, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_SOLO_ALIQUOTA_FORFETARIA{"DIP_SOLO_ALIQUOTA_FORFETARIA", 1882, 1,
                                                    TipoCampo::Testo, 0};
// A credit of the year-end adjustment: 'N' refunds it in the payslip; any other value sets it
// aside (payslip BU_FISCALE_1377). Out of the field list.
inline constexpr Campo DIP_CREDITO_NON_RIMBORSATO{"DIP_CREDITO_NON_RIMBORSATO", 667, 1,
                                                  TipoCampo::Testo, 0};

}  // namespace kal::pds::dip
