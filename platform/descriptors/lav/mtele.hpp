#pragma once
// mtele: the worker's declaration of the month, in the company's labour folder
// "/usr/lav/<company>/mtele". Kind: section letter (D employees, C collaborators, P payees, I
// public employees, E entertainment workers, M agricultural workers), then C for the current month
// or P for a previous month. Keys: 0 the primary order; 1 year, month, position, worker,
// progressive (the order the other declaration archives keep in key 1); 2 to 4 the keys the index
// check adds to older archives. Key 4 takes one byte at 139 (the low byte of the hiring day) and
// ten characters at 140.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::mtele {

inline constexpr Campo MT_TIPO{"MT_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_MESE{"MT_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo MT_ANNO{"MT_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo MT_POSIZIONE{"MT_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo MT_LAVORATORE{"MT_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo MT_PROGRESSIVO{"MT_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
// Employees
// Surname: the worker record writers copy 25 characters, the month reset reads 30; the field is 30.
inline constexpr Campo MT_COGNOME{"MT_COGNOME", 34, 30, TipoCampo::Testo, 0};
inline constexpr Campo MT_NOME{"MT_NOME", 64, 20, TipoCampo::Testo, 0};
// Section flags 0-39, one byte each, and a second set of the same flags at 217.
inline constexpr Campo MT_INDICATORI_SEZIONE{
    "MT_INDICATORI_SEZIONE", 86, 1, TipoCampo::Testo, 0, "", 40, 1};
inline constexpr Campo MT_TIPO_LAVORATORE{"MT_TIPO_LAVORATORE", 126, 1, TipoCampo::Testo, 0};
inline constexpr Campo MT_PART_TIME{"MT_PART_TIME", 127, 1, TipoCampo::Testo, 0};
inline constexpr Campo MT_TEMPO_DETERMINATO{"MT_TEMPO_DETERMINATO", 128, 1, TipoCampo::Testo, 0};
inline constexpr Campo MT_TIPO_CONTRIBUZIONE{"MT_TIPO_CONTRIBUZIONE", 129, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_COMUNE{"MT_COMUNE", 131, 4, TipoCampo::Testo, 0};
inline constexpr Campo MT_GIORNO_ASSUNZIONE{"MT_GIORNO_ASSUNZIONE", 138, 2, TipoCampo::Intero, 0};
inline constexpr Campo MT_CODICE_ASSUNZIONE{"MT_CODICE_ASSUNZIONE", 140, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_GIORNO_CESSAZIONE{"MT_GIORNO_CESSAZIONE", 142, 2, TipoCampo::Intero, 0};
inline constexpr Campo MT_CODICE_CESSAZIONE{"MT_CODICE_CESSAZIONE", 144, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_TABELLA_ANF{"MT_TABELLA_ANF", 146, 3, TipoCampo::Testo, 0};
inline constexpr Campo MT_NUMERO_FAMILIARI{"MT_NUMERO_FAMILIARI", 149, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_FASCIA_ANF{"MT_FASCIA_ANF", 151, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_IMPORTO_CARTA_FEBBRAIO{"MT_IMPORTO_CARTA_FEBBRAIO", 153, 7,
                                                 TipoCampo::Decimale, 5};
// Collaborators
inline constexpr Campo MT_TIPO_RAPPORTO{"MT_TIPO_RAPPORTO", 160, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_ATTIVITA{"MT_ATTIVITA", 162, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_IMPONIBILE_COLLABORATORE{"MT_IMPONIBILE_COLLABORATORE", 164, 7,
                                                   TipoCampo::Decimale, 5};
// Rate x 100, as characters.
inline constexpr Campo MT_ALIQUOTA_COLLABORATORE{"MT_ALIQUOTA_COLLABORATORE", 171, 4,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo MT_CONTRATTO_COLLABORATORE{"MT_CONTRATTO_COLLABORATORE", 175, 3,
                                                  TipoCampo::Testo, 0};
inline constexpr Campo MT_DATA_INIZIO_COLLABORAZIONE{"MT_DATA_INIZIO_COLLABORAZIONE", 178, 4,
                                                     TipoCampo::Data, 0};
inline constexpr Campo MT_DATA_FINE_COLLABORAZIONE{"MT_DATA_FINE_COLLABORAZIONE", 182, 4,
                                                   TipoCampo::Data, 0};
// Employees
// Weekly hours x 100.
inline constexpr Campo MT_ORE_SETTIMANALI{"MT_ORE_SETTIMANALI", 188, 7, TipoCampo::Decimale, 5};
// Collaborators
inline constexpr Campo MT_CODICE_SOSPENSIONE{"MT_CODICE_SOSPENSIONE", 195, 2, TipoCampo::Testo, 0};
// Employees
inline constexpr Campo MT_QUALIFICA{"MT_QUALIFICA", 200, 2, TipoCampo::Intero, 0};
// Collaborators
// Copied from the collaborator payslip.
inline constexpr Campo MT_CODICE_CONTRIBUTO{"MT_CODICE_CONTRIBUTO", 202, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_NUMERO_POSIZIONE{"MT_NUMERO_POSIZIONE", 204, 2, TipoCampo::Testo, 0};
// Yes/no flag, blank until the builders fill it.
inline constexpr Campo MT_206{"MT_206", 206, 1, TipoCampo::Testo, 0};
// Employees
inline constexpr Campo MT_CODICE_ORARIO{"MT_CODICE_ORARIO", 207, 1, TipoCampo::Testo, 0};
// Yes/no flag ("N" until the builders fill it).
inline constexpr Campo MT_208{"MT_208", 208, 1, TipoCampo::Testo, 0};
inline constexpr Campo MT_209{"MT_209", 209, 1, TipoCampo::Testo, 0};
// The post-1995 regime ("S": the worker has no contributions before 1996 and his pension base is
// capped by the L. 335/95 ceiling) is one byte, decided here: the monthly computation writes the
// master's "Massimale L.335/95" option at 209 every month, and the editor's check and the file's
// RegimePost95 read and write that same byte, so that the file declares what the payslip applied;
// byte 1617 of the editor's block, where the editor alone kept it before, is no longer read.
inline constexpr Campo MTREGPOST95{"MTREGPOST95", 209, 1, TipoCampo::Testo, 0, "MT_209"};
// 'D' for sports and entertainment workers.
inline constexpr Campo MT_SPORTIVO_SPETTACOLO{"MT_SPORTIVO_SPETTACOLO", 210, 1, TipoCampo::Testo,
                                              0};
// The same mark as the editor's pay data read it: "D" an entertainment or sport employee, "C" a
// former-ENPALS collaborator (whose own contribution the pay data then take).
inline constexpr Campo MTLAVSPORSPET{"MTLAVSPORSPET", 210, 1, TipoCampo::Testo, 0,
                                     "MT_SPORTIVO_SPETTACOLO"};
inline constexpr Campo MT_211{"MT_211", 211, 1, TipoCampo::Testo, 0};
// 'S' when the recovery of the solidarity severance is confirmed.
inline constexpr Campo MT_CONFERMA_RECUPERO_TFR{"MT_CONFERMA_RECUPERO_TFR", 212, 1,
                                                TipoCampo::Testo, 0};
// Collaborators
inline constexpr Campo MT_CODICE_COMUNE{"MT_CODICE_COMUNE", 213, 4, TipoCampo::Testo, 0};
// Employees
inline constexpr Campo MT_INDICATORI_SEZIONE_2{
    "MT_INDICATORI_SEZIONE_2", 217, 1, TipoCampo::Testo, 0, "", 40, 1};
// Previous employer's INPS position.
inline constexpr Campo MT_POSIZIONE_PRECEDENTE{"MT_POSIZIONE_PRECEDENTE", 257, 10, TipoCampo::Testo,
                                               0};
// The agricultural worker's amount of the "FISLAF" pay items.
inline constexpr Campo DMAGD_FISLAF{"DMAGD_FISLAF", 264, 7, TipoCampo::Decimale, 5};
// Weekly contract hours.
inline constexpr Campo MT_ORE_CONTRATTO{"MT_ORE_CONTRATTO", 267, 7, TipoCampo::Decimale, 5};
// The part-time percentage and the number of monthly pays, as the worker's data of the month
// write them and the editor and the file read them.
inline constexpr Campo MTDPERCPT{"MTDPERCPT", 274, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MTDNUMMENS{"MTDNUMMENS", 281, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MT_288{"MT_288", 288, 3, TipoCampo::Testo, 0};
inline constexpr Campo MT_EMAIL{"MT_EMAIL", 291, 50, TipoCampo::Testo, 0};
inline constexpr Campo MT_TELEFONO_ABITAZIONE{"MT_TELEFONO_ABITAZIONE", 341, 12, TipoCampo::Testo,
                                              0};
inline constexpr Campo MT_TELEFONO_CELLULARE{"MT_TELEFONO_CELLULARE", 353, 12, TipoCampo::Testo, 0};
inline constexpr Campo MT_365{"MT_365", 365, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_367{"MT_367", 367, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MT_374{"MT_374", 374, 4, TipoCampo::Testo, 0};
inline constexpr Campo MT_ORE_CONOR{"MT_ORE_CONOR", 383, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MT_IMPORTO_CONOR{"MT_IMPORTO_CONOR", 476, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MT_483{"MT_483", 483, 2, TipoCampo::Testo, 0};
inline constexpr Campo MT_IMPORTO_TIPI_GH{"MT_IMPORTO_TIPI_GH", 485, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MT_492{"MT_492", 492, 12, TipoCampo::Testo, 0};
inline constexpr Campo MT_INDICATORE_QUALIFICA{"MT_INDICATORE_QUALIFICA", 504, 1, TipoCampo::Testo,
                                               0};
// 'X' when marked.
inline constexpr Campo MT_SOSPENSIONE_TROVATA{"MT_SOSPENSIONE_TROVATA", 505, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo MT_TIPO_506{"MT_TIPO_506", 506, 1, TipoCampo::Testo, 0};
// Yes/no flags ("N" until the builders fill them).
inline constexpr Campo MT_507{"MT_507", 507, 1, TipoCampo::Testo, 0};
inline constexpr Campo MT_508{"MT_508", 508, 1, TipoCampo::Testo, 0};
inline constexpr Campo MT_CONTRATTO{"MT_CONTRATTO", 509, 4, TipoCampo::Testo, 0};
inline constexpr Campo MT_TIPO_CODICE_CONTRATTO{"MT_TIPO_CODICE_CONTRATTO", 513, 2,
                                                TipoCampo::Testo, 0};
inline constexpr Campo MT_OPZIONE_N{"MT_OPZIONE_N", 515, 1, TipoCampo::Testo, 0};
inline constexpr Campo MT_OPZIONE_S{"MT_OPZIONE_S", 516, 1, TipoCampo::Testo, 0};
// The same key and name fields under the names of the desk's descriptor "lavmente".
inline constexpr Campo MTTR_PER{"MTTR_PER", 0, 2, TipoCampo::Testo, 0, "MT_TIPO"};
inline constexpr Campo MTMESE{"MTMESE", 2, 2, TipoCampo::Intero, 0, "MT_MESE"};
inline constexpr Campo MTANNO{"MTANNO", 4, 2, TipoCampo::Intero, 0, "MT_ANNO"};
inline constexpr Campo MTMATRINPS{"MTMATRINPS", 6, 10, TipoCampo::Testo, 0, "MT_POSIZIONE"};
inline constexpr Campo MTCFDIP{"MTCFDIP", 16, 16, TipoCampo::Testo, 0, "MT_LAVORATORE"};
inline constexpr Campo MTNUMELE{"MTNUMELE", 32, 2, TipoCampo::Intero, 0, "MT_PROGRESSIVO"};
inline constexpr Campo MTCOGN{"MTCOGN", 34, 30, TipoCampo::Testo, 0, "MT_COGNOME"};
inline constexpr Campo MTNOME{"MTNOME", 64, 20, TipoCampo::Testo, 0, "MT_NOME"};
inline constexpr Campo MTDQUAL2{"MTDQUAL2", 127, 1, TipoCampo::Testo, 0, "MT_PART_TIME"};
inline constexpr Campo MTDTIPCON{"MTDTIPCON", 129, 2, TipoCampo::Testo, 0, "MT_TIPO_CONTRIBUZIONE"};
inline constexpr Campo MTDORACON{"MTDORACON", 267, 7, TipoCampo::Decimale, 5, "MT_ORE_CONTRATTO"};
// The hiring and the termination of the month, day and UniEmens type, as the editor names them.
inline constexpr Campo MTDASSGG{"MTDASSGG", 138, 2, TipoCampo::Intero, 0, "MT_GIORNO_ASSUNZIONE"};
inline constexpr Campo MTDASSTIP{"MTDASSTIP", 140, 2, TipoCampo::Testo, 0, "MT_CODICE_ASSUNZIONE"};
inline constexpr Campo MTDCESSGG{"MTDCESSGG", 142, 2, TipoCampo::Intero, 0, "MT_GIORNO_CESSAZIONE"};
inline constexpr Campo MTDCESSTIP{"MTDCESSTIP", 144, 2, TipoCampo::Testo, 0,
                                  "MT_CODICE_CESSAZIONE"};
// Written into a UniEmens file ("S"), by kind: employees, collaborators and payees; the same in
// the UniEmens-CIG flow; public employees; entertainment workers; agricultural workers.
inline constexpr Campo MTINVIATO{"MTINVIATO", 1900, 1, TipoCampo::Testo, 0};
inline constexpr Campo MTUCIGINVIATO{"MTUCIGINVIATO", 1901, 1, TipoCampo::Testo, 0};
inline constexpr Campo DM1_INVIATO{"DM1_INVIATO", 1902, 1, TipoCampo::Testo, 0};
inline constexpr Campo END_INVIATO{"END_INVIATO", 1903, 1, TipoCampo::Testo, 0};
// The entertainment worker's declaration of the former separate fund: the province of his place
// of work, and his previous month's pay or days of the band, one or the other (places chosen
// here, bytes 900-910, the province on a zero-filled root so that records written before read it
// empty); and where the record comes from, the payroll area the monthly computation writes into
// its byte 138 ('P' employees, 'S' collaborators, blank for a record keyed in), read under the
// declaration's name.
inline constexpr Campo MT_RADICE_PROVINCIA_SPET{"MT_RADICE_PROVINCIA_SPET", 900, 2,
                                                TipoCampo::Decimale, 0};
inline constexpr Campo END_PRAZI{"END_PRAZI",      900, 2,
                                 TipoCampo::Testo, 0,   "MT_RADICE_PROVINCIA_SPET"};
inline constexpr Campo END_RETRPREC{"END_RETRPREC", 902, 7, TipoCampo::Decimale, 5};
inline constexpr Campo END_GGFASCIA{"END_GGFASCIA", 909, 2, TipoCampo::Intero, 0};
inline constexpr Campo END_MODULO{"END_MODULO",     138, 1,
                                  TipoCampo::Testo, 0,   "MT_GIORNO_ASSUNZIONE"};
inline constexpr Campo DMAGD_INVIATO{"DMAGD_INVIATO", 1904, 1, TipoCampo::Testo, 0};
// The employee's registration kind and his mark of a position in the agricultural section.
inline constexpr Campo MTDTIPREG{"MTDTIPREG", 1905, 2, TipoCampo::Testo, 0};
inline constexpr Campo MTDIPAGRCGDFIG{"MTDIPAGRCGDFIG", 1907, 1, TipoCampo::Testo, 0};
// The part-time percentage of the month of a vertical or mixed part-timer, entered by the
// operator in the worker's declaration (the worker's data of the month leave it empty); the file
// writes it, or "0" for such a worker when it is empty.
inline constexpr Campo MTDPERCPTM{"MTDPERCPTM", 1940, 7, TipoCampo::Decimale, 5};
// The worker's unit of the month, a code of the company's unit archive, entered by the operator
// in the worker's declaration; the monthly computation leaves it 0 and the file then writes "0".
inline constexpr Campo MTDUNITOP{"MTDUNITOP", 1947, 2, TipoCampo::Intero, 0};
// The agricultural worker's record ("MC"): the payroll employee code, the declaration kind ("P"
// principal, "V" variation), the position's CIDA code and the engine's sent mark ("N" when the
// builder writes the record; the desk and the export read DMAGD_INVIATO at 1904).
inline constexpr Campo DMAGD_CODICE_DIPENDENTE{"DMAGD_CODICE_DIPENDENTE", 84, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo DMAGD_TIPDIC{"DMAGD_TIPDIC", 126, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGD_CIDA{"DMAGD_CIDA", 127, 10, TipoCampo::Testo, 0};
inline constexpr Campo DMAGD_INVIATO_MC{"DMAGD_INVIATO_MC", 137, 1, TipoCampo::Testo, 0};
// The user company of a supplied worker: name and tax code.
inline constexpr Campo DMAGD_SOMRAG{"DMAGD_SOMRAG", 150, 40, TipoCampo::Testo, 0};
// The previous year's severance-pay accruals (January only): second and first amount.
inline constexpr Campo DMAGD_ACCANTONAMENTO_2{"DMAGD_ACCANTONAMENTO_2", 190, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DMAGD_ACCANTONAMENTO_1{"DMAGD_ACCANTONAMENTO_1", 197, 7, TipoCampo::Decimale,
                                              5};
// The same two amounts as the individual declaration's section edits them and the file declares
// them: the partial provision is the year's accrual (190), the total one the whole fund (197).
// Place chosen here, on the amounts the computation writes, so that section, computation and file
// agree.
inline constexpr Campo DMAGD_ACULT{"DMAGD_ACULT",       190, 7,
                                   TipoCampo::Decimale, 5,   "DMAGD_ACCANTONAMENTO_2"};
inline constexpr Campo DMAGD_ACTOT{"DMAGD_ACTOT",       197, 7,
                                   TipoCampo::Decimale, 5,   "DMAGD_ACCANTONAMENTO_1"};
// The position record's company kind.
inline constexpr Campo DMAGD_TIPOAZ2{"DMAGD_TIPOAZ2", 215, 2, TipoCampo::Testo, 0};
inline constexpr Campo DMAGD_SOMCF{"DMAGD_SOMCF", 271, 16, TipoCampo::Testo, 0};
// The co-employer's CIDA code (the joint company's referent position) and the Unilav code of a
// jointly employed worker.
inline constexpr Campo DMAGD_CIDACOD{"DMAGD_CIDACOD", 287, 10, TipoCampo::Testo, 0};
inline constexpr Campo DMAGD_UNILAVCOD{"DMAGD_UNILAVCOD", 297, 16, TipoCampo::Testo, 0};
// An agricultural worker's kind of workforce and position of the agricultural section: the bytes
// of key 4, which the employee's layout gives to his hiring and leaving data.
inline constexpr Campo DMAGD_TIPMAN{"DMAGD_TIPMAN", 139, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGD_SOMCIDA{"DMAGD_SOMCIDA", 140, 10, TipoCampo::Testo, 0};

// The worker's master data of the month as the declaration editor names them. Most lie on the
// bytes the monthly computation already fills (qualifications, municipality, contract, e-mail and
// telephones, previous employer, family-allowance table, collaborator data); the others are
// entered in the editor only.
inline constexpr Campo MTQUADRISEL{"MTQUADRISEL", 86, 40, TipoCampo::Testo, 0,
                                   "MT_INDICATORI_SEZIONE"};
inline constexpr Campo MTQUADRICOM{"MTQUADRICOM", 217, 40, TipoCampo::Testo, 0,
                                   "MT_INDICATORI_SEZIONE_2"};
inline constexpr Campo MTDQUAL1{"MTDQUAL1", 126, 1, TipoCampo::Testo, 0, "MT_TIPO_LAVORATORE"};
inline constexpr Campo MTDQUAL3{"MTDQUAL3", 128, 1, TipoCampo::Testo, 0, "MT_TEMPO_DETERMINATO"};
inline constexpr Campo MTDCODCOM{"MTDCODCOM", 131, 4, TipoCampo::Testo, 0, "MT_COMUNE"};
inline constexpr Campo MTDANFTAB{"MTDANFTAB", 146, 3, TipoCampo::Testo, 0, "MT_TABELLA_ANF"};
inline constexpr Campo MTDASSMATR{"MTDASSMATR", 257, 10, TipoCampo::Testo, 0,
                                  "MT_POSIZIONE_PRECEDENTE"};
inline constexpr Campo MTDEMAIL{"MTDEMAIL", 291, 50, TipoCampo::Testo, 0, "MT_EMAIL"};
inline constexpr Campo MTDTELABIT{"MTDTELABIT",     341, 12,
                                  TipoCampo::Testo, 0,   "MT_TELEFONO_ABITAZIONE"};
inline constexpr Campo MTDTELCELL{"MTDTELCELL",     353, 12,
                                  TipoCampo::Testo, 0,   "MT_TELEFONO_CELLULARE"};
inline constexpr Campo MTDCODCONTR4{"MTDCODCONTR4", 509, 4, TipoCampo::Testo, 0, "MT_CONTRATTO"};
inline constexpr Campo MTDTIPCODCONTR{"MTDTIPCODCONTR", 513, 2, TipoCampo::Testo, 0,
                                      "MT_TIPO_CODICE_CONTRATTO"};
// Collaborators and other payees: relationship type, activity, taxable amount, rate (hundredths
// on four digits), other insurance, period, calamity code and municipality.
inline constexpr Campo MTCTIPRAP{"MTCTIPRAP", 160, 2, TipoCampo::Testo, 0, "MT_TIPO_RAPPORTO"};
inline constexpr Campo MTCCODATT{"MTCCODATT", 162, 2, TipoCampo::Testo, 0, "MT_ATTIVITA"};
inline constexpr Campo MTCIMPONIB{"MTCIMPONIB", 164, 7, TipoCampo::Decimale, 5,
                                  "MT_IMPONIBILE_COLLABORATORE"};
inline constexpr Campo MTCALIQ{"MTCALIQ", 171, 4, TipoCampo::Testo, 0, "MT_ALIQUOTA_COLLABORATORE"};
inline constexpr Campo MTCALTASS{"MTCALTASS", 175, 3, TipoCampo::Testo, 0,
                                 "MT_CONTRATTO_COLLABORATORE"};
inline constexpr Campo MTCDAL{"MTCDAL", 178, 4, TipoCampo::Data, 0, "MT_DATA_INIZIO_COLLABORAZIONE"};
inline constexpr Campo MTCAL{"MTCAL", 182, 4, TipoCampo::Data, 0, "MT_DATA_FINE_COLLABORAZIONE"};
inline constexpr Campo MTCCODCAL{"MTCCODCAL", 195, 2, TipoCampo::Testo, 0, "MT_CODICE_SOSPENSIONE"};
inline constexpr Campo MTCCODCOMUNE{"MTCCODCOMUNE",   213, 4,
                                    TipoCampo::Testo, 0,   "MT_CODICE_COMUNE"};
// Entered in the editor: the classification after a change within the month, severance accrued,
// the deletion mark, citizenship, pay type, hourly parental leave, apprenticeship,
// pay treatment in sickness, operating unit, hourly divisor (hundredths), average daily hours,
// equivalent daily hours, professional qualification, family-allowance class and members, the
// regularisation's authority and deed, the collaborator's certification body.
// The block of the data entered in the editor, which the monthly computation leaves zero: the
// worker record's empty form keeps these bytes zero, as the stored records have them.
inline constexpr Campo MT_DATI_EDITORE{"MT_DATI_EDITORE", 1600, 4, TipoCampo::Long, 0, "", 38, 4};
inline constexpr Campo MTDQUAL1_V{"MTDQUAL1_V", 1600, 1, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDQUAL2_V{"MTDQUAL2_V", 1601, 1, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDQUAL3_V{"MTDQUAL3_V", 1602, 1, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDTIPCON_V{"MTDTIPCON_V", 1603, 2, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDTFRACC{"MTDTFRACC", 1605, 7, TipoCampo::Decimale, 5, "MT_DATI_EDITORE"};
inline constexpr Campo MTELIMINA{"MTELIMINA", 1612, 1, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTCITTAD{"MTCITTAD", 1613, 3, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDTIPPAG{"MTDTIPPAG", 1616, 1, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTTIPCONGEHH{"MTTIPCONGEHH", 1618, 1, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDTIPAPPR{"MTDTIPAPPR", 1619, 4, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDTRATRETR{"MTDTRATRETR", 1623, 1, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDUNITOP2{"MTDUNITOP2", 1624, 2, TipoCampo::Intero, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDDIVORACON{"MTDDIVORACON", 1626, 7, TipoCampo::Decimale, 5, "MT_DATI_EDITORE"};
inline constexpr Campo MTDORAGMCON{"MTDORAGMCON", 1633, 7, TipoCampo::Decimale, 5, "MT_DATI_EDITORE"};
inline constexpr Campo MTDMORESGL{"MTDMORESGL", 1640, 7, TipoCampo::Decimale, 5, "MT_DATI_EDITORE"};
inline constexpr Campo MTDQUAPROIST{"MTDQUAPROIST", 1647, 12, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDANFCLA{"MTDANFCLA", 1659, 2, TipoCampo::Intero, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDANFCOMP{"MTDANFCOMP", 1661, 2, TipoCampo::Intero, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDCODENTRED{"MTDCODENTRED", 1663, 2, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDATTODATA{"MTDATTODATA", 1665, 4, TipoCampo::Data, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDATTOIDENT{"MTDATTOIDENT", 1669, 50, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTDATTOIDINVIO{"MTDATTOIDINVIO", 1719, 30, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
inline constexpr Campo MTCCODCERT{"MTCCODCERT", 1749, 3, TipoCampo::Testo, 0, "MT_DATI_EDITORE"};
// The worker marked for deletion from the UniEmens-CIG flow ("S"); place chosen here, on a
// zero-filled root, so that records written before read it empty.
inline constexpr Campo MT_RADICE_UCIG_ELIMINA{"MT_RADICE_UCIG_ELIMINA", 1000, 1,
                                              TipoCampo::Decimale, 0};
inline constexpr Campo MTUCIGELIMINA{"MTUCIGELIMINA",  1000, 1,
                                     TipoCampo::Testo, 0,    "MT_RADICE_UCIG_ELIMINA"};
// The worker's qualification code as the incentives section reads it; place chosen here, on the
// payslip's code the monthly computation copies into the record.
inline constexpr Campo MTDCODQUAL{"MTDCODQUAL", 200, 2, TipoCampo::Intero, 0, "MT_QUALIFICA"};
// The public employee marked for deletion from the declaration ("S", else blank); place chosen
// here, beside the sent marks, on a zero-filled root so that records written before read it
// empty.
inline constexpr Campo MT_RADICE_DMA_ELIMINA{"MT_RADICE_DMA_ELIMINA", 1908, 1, TipoCampo::Decimale,
                                             0};
inline constexpr Campo DM1_ELIMINA{"DM1_ELIMINA",    1908, 1,
                                   TipoCampo::Testo, 0,    "MT_RADICE_DMA_ELIMINA"};

inline constexpr Campo campi[] = {MT_TIPO,
                                  MT_MESE,
                                  MT_ANNO,
                                  MT_POSIZIONE,
                                  MT_LAVORATORE,
                                  MT_PROGRESSIVO,
                                  MT_COGNOME,
                                  MT_NOME,
                                  MT_INDICATORI_SEZIONE,
                                  MT_TIPO_LAVORATORE,
                                  MT_PART_TIME,
                                  MT_TEMPO_DETERMINATO,
                                  MT_TIPO_CONTRIBUZIONE,
                                  MT_COMUNE,
                                  MT_GIORNO_ASSUNZIONE,
                                  MT_CODICE_ASSUNZIONE,
                                  MT_GIORNO_CESSAZIONE,
                                  MT_CODICE_CESSAZIONE,
                                  MT_TABELLA_ANF,
                                  MT_NUMERO_FAMILIARI,
                                  MT_FASCIA_ANF,
                                  MT_IMPORTO_CARTA_FEBBRAIO,
                                  MT_TIPO_RAPPORTO,
                                  MT_ATTIVITA,
                                  MT_IMPONIBILE_COLLABORATORE,
                                  MT_ALIQUOTA_COLLABORATORE,
                                  MT_CONTRATTO_COLLABORATORE,
                                  MT_DATA_INIZIO_COLLABORAZIONE,
                                  MT_DATA_FINE_COLLABORAZIONE,
                                  MT_ORE_SETTIMANALI,
                                  MT_CODICE_SOSPENSIONE,
                                  MT_QUALIFICA,
                                  MT_CODICE_CONTRIBUTO,
                                  MT_NUMERO_POSIZIONE,
                                  MT_206,
                                  MT_CODICE_ORARIO,
                                  MT_208,
                                  MT_209,
                                  MT_SPORTIVO_SPETTACOLO,
                                  MTLAVSPORSPET,
                                  MT_211,
                                  MT_CONFERMA_RECUPERO_TFR,
                                  MT_CODICE_COMUNE,
                                  MT_INDICATORI_SEZIONE_2,
                                  MT_POSIZIONE_PRECEDENTE,
                                  MT_ORE_CONTRATTO,
                                  MTDPERCPT,
                                  MTDNUMMENS,
                                  MT_288,
                                  MT_EMAIL,
                                  MT_TELEFONO_ABITAZIONE,
                                  MT_TELEFONO_CELLULARE,
                                  MT_365,
                                  MT_367,
                                  MT_374,
                                  MT_ORE_CONOR,
                                  MT_IMPORTO_CONOR,
                                  MT_483,
                                  MT_IMPORTO_TIPI_GH,
                                  MT_492,
                                  MT_INDICATORE_QUALIFICA,
                                  MT_SOSPENSIONE_TROVATA,
                                  MT_TIPO_506,
                                  MT_507,
                                  MT_508,
                                  MT_CONTRATTO,
                                  MT_TIPO_CODICE_CONTRATTO,
                                  MT_OPZIONE_N,
                                  MT_OPZIONE_S,
                                  MTTR_PER,
                                  MTMESE,
                                  MTANNO,
                                  MTMATRINPS,
                                  MTCFDIP,
                                  MTNUMELE,
                                  MTCOGN,
                                  MTNOME,
                                  MTDQUAL2,
                                  MTDTIPCON,
                                  MTDASSGG,
                                  MTDASSTIP,
                                  MTDCESSGG,
                                  MTDCESSTIP,
                                  MTDORACON,
                                  MTINVIATO,
                                  MTUCIGINVIATO,
                                  DM1_INVIATO,
                                  END_INVIATO,
                                  MT_RADICE_PROVINCIA_SPET,
                                  END_PRAZI,
                                  END_RETRPREC,
                                  END_GGFASCIA,
                                  END_MODULO,
                                  DMAGD_INVIATO,
                                  MTDTIPREG,
                                  MTDIPAGRCGDFIG,
                                  MTDPERCPTM,
                                  MTDUNITOP,
                                  MTQUADRISEL,
                                  MTQUADRICOM,
                                  MTDQUAL1,
                                  MTDQUAL3,
                                  MTDCODCOM,
                                  MTDANFTAB,
                                  MTDASSMATR,
                                  MTDEMAIL,
                                  MTDTELABIT,
                                  MTDTELCELL,
                                  MTDCODCONTR4,
                                  MTDTIPCODCONTR,
                                  MTCTIPRAP,
                                  MTCCODATT,
                                  MTCIMPONIB,
                                  MTCALIQ,
                                  MTCALTASS,
                                  MTCDAL,
                                  MTCAL,
                                  MTCCODCAL,
                                  MTCCODCOMUNE,
                                  MT_DATI_EDITORE,
                                  MTDQUAL1_V,
                                  MTDQUAL2_V,
                                  MTDQUAL3_V,
                                  MTDTIPCON_V,
                                  MTDTFRACC,
                                  MTELIMINA,
                                  MTCITTAD,
                                  MTDTIPPAG,
                                  MTREGPOST95,
                                  MTTIPCONGEHH,
                                  MTDTIPAPPR,
                                  MTDTRATRETR,
                                  MTDUNITOP2,
                                  MTDDIVORACON,
                                  MTDORAGMCON,
                                  MTDMORESGL,
                                  MTDQUAPROIST,
                                  MTDANFCLA,
                                  MTDANFCOMP,
                                  MTDCODENTRED,
                                  MTDATTODATA,
                                  MTDATTOIDENT,
                                  MTDATTOIDINVIO,
                                  MTCCODCERT,
                                  MT_RADICE_UCIG_ELIMINA,
                                  MTUCIGELIMINA,
                                  MTDCODQUAL,
                                  MT_RADICE_DMA_ELIMINA};

// The agricultural worker's layout: the key, the names, the flags and the fields of key 4.
inline constexpr Campo campiM[] = {MT_TIPO,
                                   MT_MESE,
                                   MT_ANNO,
                                   MT_POSIZIONE,
                                   MT_LAVORATORE,
                                   MT_PROGRESSIVO,
                                   MT_COGNOME,
                                   MT_NOME,
                                   MTTR_PER,
                                   MTMESE,
                                   MTANNO,
                                   MTMATRINPS,
                                   MTCFDIP,
                                   MTNUMELE,
                                   MTCOGN,
                                   MTNOME,
                                   MTINVIATO,
                                   MTUCIGINVIATO,
                                   DM1_INVIATO,
                                   END_INVIATO,
                                   DMAGD_INVIATO,
                                   MTDTIPREG,
                                   MTDIPAGRCGDFIG,
                                   DMAGD_FISLAF,
                                   DMAGD_CODICE_DIPENDENTE,
                                   DMAGD_TIPDIC,
                                   DMAGD_CIDA,
                                   DMAGD_INVIATO_MC,
                                   DMAGD_SOMRAG,
                                   DMAGD_ACCANTONAMENTO_2,
                                   DMAGD_ACCANTONAMENTO_1,
                                   DMAGD_ACULT,
                                   DMAGD_ACTOT,
                                   DMAGD_TIPOAZ2,
                                   DMAGD_SOMCF,
                                   DMAGD_CIDACOD,
                                   DMAGD_UNILAVCOD,
                                   DMAGD_TIPMAN,
                                   DMAGD_SOMCIDA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4), parteIntero(2), parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32)};
inline constexpr ParteChiave chiave2[] = {parteIntero(4), parteIntero(2), parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32)};
inline constexpr ParteChiave chiave3[] = {parteTesto(0, 2),   parteIntero(4), parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(2), parteIntero(32)};
inline constexpr ParteChiave chiave4[] = {
    parteTesto(0, 2),   parteIntero(4),      parteIntero(2),     parteTesto(6, 10),
    parteTesto(139, 1), parteTesto(140, 10), parteTesto(16, 16), parteIntero(32)};
inline constexpr Chiave chiavi[] = {
    {false, chiave0}, {true, chiave1}, {true, chiave2}, {true, chiave3}, {true, chiave4}};

inline constexpr Tracciato tracciato{"mtele", 2048, campi, chiavi, 4, "lav"};
static_assert(tracciatoValido(tracciato));

// The public employee's worker record as the monthly computation fills it. His entity: its tax
// code, its progressive in INPS's register of the public bodies, its ISTAT activity code, its
// name and its legal form, from the entity table (without an entity record the company's tax code
// and name, the codes blank); his seat of service: its tax code, its progressive, its MEF-SPT code
// and its name, from the seat table likewise; his supplementary pension data: the tacit consent
// to the TFR's transfer ("S"), the day of his TFR option and the kind of his enrolment in a
// supplementary pension fund (1 to 3); his place of work: the town's name, province, postal code
// and code; and the numbers of his entity and seat in those tables, written only when the record
// was found. The legal form takes six characters from the entity table and is read as eight, the
// width of the legal-form table's code; the ISTAT code stands in ten.
inline constexpr Campo DM1_FRPARIVAA{"DM1_FRPARIVAA", 126, 11, TipoCampo::Testo, 0};
inline constexpr Campo DM1_EAPRGAZI{"DM1_EAPRGAZI", 137, 5, TipoCampo::Testo, 0};
inline constexpr Campo DM1_FRCOATECO7A{"DM1_FRCOATECO7A", 142, 10, TipoCampo::Testo, 0};
inline constexpr Campo DM1_FRRAGA{"DM1_FRRAGA", 152, 40, TipoCampo::Testo, 0};
inline constexpr Campo DM1_EAFORMGIURU{"DM1_EAFORMGIURU", 192, 8, TipoCampo::Testo, 0};
inline constexpr Campo DM1_FRPARIVAS{"DM1_FRPARIVAS", 257, 11, TipoCampo::Testo, 0};
inline constexpr Campo DM1_SSPRGAZI{"DM1_SSPRGAZI", 268, 5, TipoCampo::Testo, 0};
inline constexpr Campo DM1_FRCODIDSPTS{"DM1_FRCODIDSPTS", 273, 7, TipoCampo::Testo, 0};
inline constexpr Campo DM1_FRRAGS{"DM1_FRRAGS", 280, 40, TipoCampo::Testo, 0};
inline constexpr Campo DM1_D0FLAGTFR{"DM1_D0FLAGTFR", 320, 1, TipoCampo::Testo, 0};
inline constexpr Campo DM1_D0DATATFR{"DM1_D0DATATFR", 321, 4, TipoCampo::Data, 0};
inline constexpr Campo DM1_PCCODTIP{"DM1_PCCODTIP", 325, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM1_SLCOMUNE{"DM1_SLCOMUNE", 327, 30, TipoCampo::Testo, 0};
inline constexpr Campo DM1_SLPROV{"DM1_SLPROV", 357, 2, TipoCampo::Testo, 0};
inline constexpr Campo DM1_SLCAP{"DM1_SLCAP", 359, 5, TipoCampo::Testo, 0};
inline constexpr Campo DM1_SLCODCOM{"DM1_SLCODCOM", 364, 4, TipoCampo::Testo, 0};
inline constexpr Campo DM1_CODENTE{"DM1_CODENTE", 368, 2, TipoCampo::Intero, 0};
inline constexpr Campo DM1_CODSEDE{"DM1_CODSEDE", 370, 2, TipoCampo::Intero, 0};

// The public employee's layout: the key, the names, the flags, his entity, seat and place of
// work, whose bytes the employee's layout gives to other data.
inline constexpr Campo campiI[] = {MT_TIPO,
                                   MT_MESE,
                                   MT_ANNO,
                                   MT_POSIZIONE,
                                   MT_LAVORATORE,
                                   MT_PROGRESSIVO,
                                   MT_COGNOME,
                                   MT_NOME,
                                   MTTR_PER,
                                   MTMESE,
                                   MTANNO,
                                   MTMATRINPS,
                                   MTCFDIP,
                                   MTNUMELE,
                                   MTCOGN,
                                   MTNOME,
                                   MTINVIATO,
                                   MTUCIGINVIATO,
                                   DM1_INVIATO,
                                   END_INVIATO,
                                   DMAGD_INVIATO,
                                   MTDTIPREG,
                                   MTDIPAGRCGDFIG,
                                   DM1_FRPARIVAA,
                                   DM1_EAPRGAZI,
                                   DM1_FRCOATECO7A,
                                   DM1_FRRAGA,
                                   DM1_EAFORMGIURU,
                                   DM1_FRPARIVAS,
                                   DM1_SSPRGAZI,
                                   DM1_FRCODIDSPTS,
                                   DM1_FRRAGS,
                                   DM1_D0FLAGTFR,
                                   DM1_D0DATATFR,
                                   DM1_PCCODTIP,
                                   DM1_SLCOMUNE,
                                   DM1_SLPROV,
                                   DM1_SLCAP,
                                   DM1_SLCODCOM,
                                   DM1_CODENTE,
                                   DM1_CODSEDE,
                                   MT_RADICE_DMA_ELIMINA,
                                   DM1_ELIMINA};

// Public employees (kind I).
inline constexpr Tracciato tracciatoI{"mtele_i", 2048, campiI, chiavi, 19, ""};
static_assert(tracciatoValido(tracciatoI));

// Two bytes of the same record that the monthly computation tests for the entity's section flag,
// of no name in the desk. They stay out of the list, cleared to zero.
inline constexpr Campo MTI_84{"MTI_84", 84, 1, TipoCampo::Testo, 0};
inline constexpr Campo MTI_85{"MTI_85", 85, 1, TipoCampo::Testo, 0};

// The entertainment worker's record ("EC") gives some bytes of the employee's layout a meaning of
// its own: the position's progressive, the INPS office's location code, the sent mark and the
// payroll area ('P' employees, 'S' collaborators). They stay out of the lists: the record is
// cleared as the employee's.
inline constexpr Campo MTE_PROGRESSIVO_POSIZIONE{"MTE_PROGRESSIVO_POSIZIONE", 84, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo MTE_SEDE{"MTE_SEDE", 126, 2, TipoCampo::Testo, 0};
inline constexpr Campo MTE_INVIATO{"MTE_INVIATO", 137, 1, TipoCampo::Testo, 0};
inline constexpr Campo MTE_AREA{"MTE_AREA", 138, 1, TipoCampo::Testo, 0};

// Entertainment workers of the former separate fund.
inline constexpr Tracciato tracciatoE{"mtele_e", 2048, campi, chiavi, 23, ""};

// Agricultural workers of the former separate section.
inline constexpr Tracciato tracciatoM{"mtele_m", 2048, campiM, chiavi, 26, ""};
static_assert(tracciatoValido(tracciatoM));

}  // namespace kal::pds::mtele
