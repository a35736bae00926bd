#pragma once
// tele_rv: the worker's pay variations and coded items (first letter B collaborators, C payees, any
// other employees), 512 bytes, in the company's labour folder "/usr/lav/<company>/tele_rv".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_rv {

inline constexpr Campo RV_TIPO{"RV_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo RV_MESE{"RV_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_ANNO{"RV_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_POSIZIONE{"RV_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo RV_LAVORATORE{"RV_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo RV_PROGRESSIVO{"RV_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_PROGRESSIVO_2{"RV_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_PROGRESSIVO_3{"RV_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};
// Variation records 'A': reference year and month.
inline constexpr Campo RV_ANNO_RIFERIMENTO{"RV_ANNO_RIFERIMENTO", 38, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_MESE_RIFERIMENTO{"RV_MESE_RIFERIMENTO", 40, 2, TipoCampo::Intero, 0};
// Posting letters: code and amount.
inline constexpr Campo RV_CODICE_D{"RV_CODICE_D", 67, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_D{"RV_IMPORTO_D", 71, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_E{"RV_CODICE_E", 78, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_E{"RV_IMPORTO_E", 82, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_F{"RV_CODICE_F", 89, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_F{"RV_IMPORTO_F", 93, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_G{"RV_CODICE_G", 100, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_G{"RV_IMPORTO_G", 104, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_H{"RV_CODICE_H", 111, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_H{"RV_IMPORTO_H", 115, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_I{"RV_CODICE_I", 122, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_I{"RV_IMPORTO_I", 126, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_L{"RV_CODICE_L", 133, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_L{"RV_IMPORTO_L", 137, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_ENTE_POSIZIONE{"RV_CODICE_ENTE_POSIZIONE", 144, 3,
                                                TipoCampo::Testo, 0};
// Section 123 ('N', the M7XX items): hours x 100, code, days, count, base and amount of the item.
// The code stays out of the field list: the blank record keeps zeros there, as the records of the
// other sections have them.
inline constexpr Campo RV_ORE_N{"RV_ORE_N", 154, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_N{"RV_CODICE_N", 161, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_GIORNI_N{"RV_GIORNI_N", 165, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_CONTEGGIO_N{"RV_CONTEGGIO_N", 167, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_IMPONIBILE_N{"RV_IMPONIBILE_N", 169, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_IMPORTO_N{"RV_IMPORTO_N", 176, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_O{"RV_CODICE_O", 183, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_O{"RV_IMPORTO_O", 187, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_P{"RV_CODICE_P", 194, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_P{"RV_IMPORTO_P", 198, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_Q{"RV_CODICE_Q", 205, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_Q{"RV_IMPORTO_Q", 209, 7, TipoCampo::Decimale, 5};
// Kinds 'R' (section 9001) and 'U' (section 9002): the text the record is matched on, the
// 4-byte reference value copied from the posting (at 446 and 450) and the reference amount in
// hundredths (at 309 and 316). The texts and the values stay out of campi[]: their bytes stay
// zero in the empty record.
inline constexpr Campo RV_TESTO_R{"RV_TESTO_R", 216, 15, TipoCampo::Testo, 0};
inline constexpr Campo RV_CODICE_S{"RV_CODICE_S", 233, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_S{"RV_IMPORTO_S", 237, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_T{"RV_CODICE_T", 244, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_T{"RV_IMPORTO_T", 248, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_TESTO_U{"RV_TESTO_U", 255, 15, TipoCampo::Testo, 0};
inline constexpr Campo RV_DENOMINAZIONE{"RV_DENOMINAZIONE", 272, 6, TipoCampo::Testo, 0};
inline constexpr Campo RV_278{"RV_278", 278, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_285{"RV_285", 285, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_292{"RV_292", 292, 10, TipoCampo::Testo, 0};
inline constexpr Campo RV_302{"RV_302", 302, 1, TipoCampo::Testo, 0};
inline constexpr Campo RV_303{"RV_303", 303, 1, TipoCampo::Testo, 0};
inline constexpr Campo RV_304{"RV_304", 304, 1, TipoCampo::Testo, 0};
inline constexpr Campo RV_305{"RV_305", 305, 2, TipoCampo::Testo, 0};
inline constexpr Campo RV_307{"RV_307", 307, 2, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_RIFERIMENTO_R{"RV_IMPORTO_RIFERIMENTO_R", 309, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_IMPORTO_RIFERIMENTO_U{"RV_IMPORTO_RIFERIMENTO_U", 316, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_V{"RV_CODICE_V", 323, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_327{"RV_327", 327, 3, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_V{"RV_IMPORTO_V", 330, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_IMPORTO_V_2{"RV_IMPORTO_V_2", 337, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_J{"RV_CODICE_J", 344, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_IMPORTO_J{"RV_IMPORTO_J", 348, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_IMPORTO_J_2{"RV_IMPORTO_J_2", 355, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RV_CODICE_ENTE_POSIZIONE_2{"RV_CODICE_ENTE_POSIZIONE_2", 440, 6,
                                                  TipoCampo::Testo, 0};
inline constexpr Campo RV_VALORE_RIFERIMENTO_R{"RV_VALORE_RIFERIMENTO_R", 446, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_VALORE_RIFERIMENTO_U{"RV_VALORE_RIFERIMENTO_U", 450, 4, TipoCampo::Testo, 0};
// Temporary items of sections 10124 and 10140: the item's code (first characters of its text), the
// employee and the three run keys at the time of posting.
inline constexpr Campo RV_CODICE_VOCE{"RV_CODICE_VOCE", 454, 4, TipoCampo::Testo, 0};
inline constexpr Campo RV_DIPENDENTE{"RV_DIPENDENTE", 458, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_PARAMETRO_RIL_1{"RV_PARAMETRO_RIL_1", 460, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_PARAMETRO_RIL_2{"RV_PARAMETRO_RIL_2", 462, 2, TipoCampo::Intero, 0};
inline constexpr Campo RV_NUMERO_POSIZIONE_INPS{"RV_NUMERO_POSIZIONE_INPS", 464, 2,
                                                TipoCampo::Intero, 0};

// The same key under the names of the desk's descriptor "lavmente", and the year and month the
// variation refers to.
inline constexpr Campo TRVTR_PER{"TRVTR_PER", 0, 2, TipoCampo::Testo, 0, "RV_TIPO"};
inline constexpr Campo TRVMESE{"TRVMESE", 2, 2, TipoCampo::Intero, 0, "RV_MESE"};
inline constexpr Campo TRVANNO{"TRVANNO", 4, 2, TipoCampo::Intero, 0, "RV_ANNO"};
inline constexpr Campo TRVMATRINPS{"TRVMATRINPS", 6, 10, TipoCampo::Testo, 0, "RV_POSIZIONE"};
inline constexpr Campo TRVCFDIP{"TRVCFDIP", 16, 16, TipoCampo::Testo, 0, "RV_LAVORATORE"};
inline constexpr Campo TRVNUMELE{"TRVNUMELE", 32, 2, TipoCampo::Intero, 0, "RV_PROGRESSIVO"};
inline constexpr Campo TRVDATRET{"TRVDATRET", 34, 2, TipoCampo::Intero, 0, "RV_PROGRESSIVO_2"};
inline constexpr Campo TRVPROREC{"TRVPROREC", 36, 2, TipoCampo::Intero, 0, "RV_PROGRESSIVO_3"};
inline constexpr Campo TRV_ANNO{"TRV_ANNO", 38, 2, TipoCampo::Intero, 0, "RV_ANNO_RIFERIMENTO"};
inline constexpr Campo TRVDAL{"TRVDAL", 40, 2, TipoCampo::Intero, 0, "RV_MESE_RIFERIMENTO"};

// The rows of the worker's adjustments under the editor's and the file's names: the cause and the
// amount of each kind letter (D sickness to pay, E sickness to recover, F and G maternity, H and I
// family allowance, L pension funds, N other items to pay with their hours, days and base, O other
// items to recover, P and Q ordinary wage supplement, S and T extraordinary, J the extraordinary
// supplement's statistics: cause, hours in hundredths, base).
inline constexpr Campo TRVMALDEBCAU{"TRVMALDEBCAU", 67, 4, TipoCampo::Testo, 0, "RV_CODICE_D"};
inline constexpr Campo TRVMALDEBIMP{"TRVMALDEBIMP", 71, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_D"};
inline constexpr Campo TRVMALCRECAU{"TRVMALCRECAU", 78, 4, TipoCampo::Testo, 0, "RV_CODICE_E"};
inline constexpr Campo TRVMALCREIMP{"TRVMALCREIMP", 82, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_E"};
inline constexpr Campo TRVMATDEBCAU{"TRVMATDEBCAU", 89, 4, TipoCampo::Testo, 0, "RV_CODICE_F"};
inline constexpr Campo TRVMATDEBIMP{"TRVMATDEBIMP", 93, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_F"};
inline constexpr Campo TRVMATCRECAU{"TRVMATCRECAU", 100, 4, TipoCampo::Testo, 0, "RV_CODICE_G"};
inline constexpr Campo TRVMATCREIMP{"TRVMATCREIMP", 104, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_G"};
inline constexpr Campo TRVANFDEBCAU{"TRVANFDEBCAU", 111, 4, TipoCampo::Testo, 0, "RV_CODICE_H"};
inline constexpr Campo TRVANFDEBIMP{"TRVANFDEBIMP", 115, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_H"};
inline constexpr Campo TRVANFCRECAU{"TRVANFCRECAU", 122, 4, TipoCampo::Testo, 0, "RV_CODICE_I"};
inline constexpr Campo TRVANFCREIMP{"TRVANFCREIMP", 126, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_I"};
inline constexpr Campo TRVPENTRACAU{"TRVPENTRACAU", 133, 4, TipoCampo::Testo, 0, "RV_CODICE_L"};
inline constexpr Campo TRVPENTRAIMP{"TRVPENTRAIMP", 137, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_L"};
inline constexpr Campo TRVALTDNUMORE{"TRVALTDNUMORE", 154, 7, TipoCampo::Decimale, 5, "RV_ORE_N"};
inline constexpr Campo TRVALTDNUMGG{"TRVALTDNUMGG", 165, 2, TipoCampo::Intero, 0, "RV_GIORNI_N"};
inline constexpr Campo TRVALTDALTIMP{"TRVALTDALTIMP", 169, 7, TipoCampo::Decimale, 5,
                                     "RV_IMPONIBILE_N"};
inline constexpr Campo TRVALTDIMPDEB{"TRVALTDIMPDEB", 176, 7, TipoCampo::Decimale, 5,
                                     "RV_IMPORTO_N"};
inline constexpr Campo TRVALTCCAU{"TRVALTCCAU", 183, 4, TipoCampo::Testo, 0, "RV_CODICE_O"};
inline constexpr Campo TRVALTCIMP{"TRVALTCIMP", 187, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_O"};
inline constexpr Campo TRVCODEBCAU{"TRVCODEBCAU", 194, 4, TipoCampo::Testo, 0, "RV_CODICE_P"};
inline constexpr Campo TRVCODEBIMP{"TRVCODEBIMP", 198, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_P"};
inline constexpr Campo TRVCOCREACCAU{"TRVCOCREACCAU", 205, 4, TipoCampo::Testo, 0, "RV_CODICE_Q"};
inline constexpr Campo TRVCOCREACIMP{"TRVCOCREACIMP", 209, 7, TipoCampo::Decimale, 5,
                                     "RV_IMPORTO_Q"};
inline constexpr Campo TRVCSDEBCAU{"TRVCSDEBCAU", 233, 4, TipoCampo::Testo, 0, "RV_CODICE_S"};
inline constexpr Campo TRVCSDEBIMP{"TRVCSDEBIMP", 237, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_S"};
inline constexpr Campo TRVCSCREACCAU{"TRVCSCREACCAU", 244, 4, TipoCampo::Testo, 0, "RV_CODICE_T"};
inline constexpr Campo TRVCSCREACIMP{"TRVCSCREACIMP", 248, 7, TipoCampo::Decimale, 5,
                                     "RV_IMPORTO_T"};
inline constexpr Campo TRVCDSCAU{"TRVCDSCAU", 344, 4, TipoCampo::Testo, 0, "RV_CODICE_J"};
inline constexpr Campo TRVCDSORE{"TRVCDSORE", 348, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_J"};
inline constexpr Campo TRVCDSIMP{"TRVCDSIMP", 355, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_J_2"};
// The cause of an other item to pay ('N', at 161) and the authorisation number and hours of the
// wage-supplement hours to recover ('R' ordinary, 'U' extraordinary: the text at 216 and 255, the
// hours in hundredths at 309 and 316). The texts are declared as parts of their item's group, so
// that the empty record keeps the zeros the engine leaves on those bytes.
inline constexpr Campo TRVALTDCAU{"TRVALTDCAU", 161, 4, TipoCampo::Testo, 0, "RV_IMPORTO_N"};
inline constexpr Campo TRVCOCREDANUM{"TRVCOCREDANUM", 216, 15, TipoCampo::Testo, 0,
                                     "RV_IMPORTO_RIFERIMENTO_R"};
inline constexpr Campo TRVCOCREDAORE{"TRVCOCREDAORE", 309, 7, TipoCampo::Decimale, 5,
                                     "RV_IMPORTO_RIFERIMENTO_R"};
inline constexpr Campo TRVCSCREDANUM{"TRVCSCREDANUM", 255, 15, TipoCampo::Testo, 0,
                                     "RV_IMPORTO_RIFERIMENTO_U"};
inline constexpr Campo TRVCSCREDAORE{"TRVCSCREDAORE", 316, 7, TipoCampo::Decimale, 5,
                                     "RV_IMPORTO_RIFERIMENTO_U"};
// The renewal progressive of a fixed-term contract on an other debit item ('N') of an "M7"
// causal, which tells apart the rows of one causal. Place chosen here: bytes no reading of the
// row covers, zero in the rows written before.
inline constexpr Campo TRVALTDPROG{"TRVALTDPROG", 429, 2, TipoCampo::Intero, 0};
// The date of the wage-supplement authorisation of an hours-to-recover row ('R' ordinary, 'U'
// extraordinary), beside its number and hours. Place chosen here: bytes no reading of the row
// covers, zero (an empty date) in the rows written before.
inline constexpr Campo TRVCOCREDADEL{"TRVCOCREDADEL", 431, 4, TipoCampo::Data, 0};
inline constexpr Campo TRVCSCREDADEL{"TRVCSCREDADEL", 435, 4, TipoCampo::Data, 0};
// The disabled worker's regional benefit row: the region or autonomous province granting it
// ("H01" to "H21"), the current and the arrears amount. Place chosen here: bytes no reading of
// the row covers; the region lies on a zero-filled root, so that rows written before read it
// empty.
inline constexpr Campo RV_RADICE_REGIONE_DISABILE{"RV_RADICE_REGIONE_DISABILE", 489, 3,
                                                  TipoCampo::Decimale, 0};
inline constexpr Campo TRVLDABENREG{"TRVLDABENREG",   489, 3,
                                    TipoCampo::Testo, 0,   "RV_RADICE_REGIONE_DISABILE"};
inline constexpr Campo TRVLDABENCOR{"TRVLDABENCOR", 492, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRVLDABENARR{"TRVLDABENARR", 499, 7, TipoCampo::Decimale, 5};
// The incentives ('V'): kind, financing body, current and arrears amount.
inline constexpr Campo TRVINCTIP{"TRVINCTIP", 323, 4, TipoCampo::Testo, 0, "RV_CODICE_V"};
inline constexpr Campo TRVINCCODENT{"TRVINCCODENT", 327, 3, TipoCampo::Testo, 0, "RV_327"};
inline constexpr Campo TRVINCIMPCOR{"TRVINCIMPCOR", 330, 7, TipoCampo::Decimale, 5, "RV_IMPORTO_V"};
inline constexpr Campo TRVINCIMPARR{"TRVINCIMPARR", 337, 7, TipoCampo::Decimale, 5,
                                    "RV_IMPORTO_V_2"};

// The pay variations (kinds "A" included, "M" excluded) under the desk's names: the cause, the
// taxable amount and the contribution, and the worker's classification in the period the
// variation refers to (INPS position, the three qualifications, contribution kind, worker kind),
// with the group code and activity number of sport and entertainment companies. The last two lie
// over a numeric filler, so that the empty record keeps its zeros there.
inline constexpr Campo TRVVRCAUS{"TRVVRCAUS", 272, 6, TipoCampo::Testo, 0, "RV_DENOMINAZIONE"};
inline constexpr Campo TRVVRIMPO{"TRVVRIMPO", 278, 7, TipoCampo::Decimale, 5, "RV_278"};
inline constexpr Campo TRVVRCONTR{"TRVVRCONTR", 285, 7, TipoCampo::Decimale, 5, "RV_285"};
inline constexpr Campo TRVVRINQMATR{"TRVVRINQMATR", 292, 10, TipoCampo::Testo, 0, "RV_292"};
inline constexpr Campo TRVVRINQQUA1{"TRVVRINQQUA1", 302, 1, TipoCampo::Testo, 0, "RV_302"};
inline constexpr Campo TRVVRINQQUA2{"TRVVRINQQUA2", 303, 1, TipoCampo::Testo, 0, "RV_303"};
inline constexpr Campo TRVVRINQQUA3{"TRVVRINQQUA3", 304, 1, TipoCampo::Testo, 0, "RV_304"};
inline constexpr Campo TRVVRINQTIPCON{"TRVVRINQTIPCON", 305, 2, TipoCampo::Testo, 0, "RV_305"};
inline constexpr Campo TRVVRINQTIPLAV{"TRVVRINQTIPLAV", 307, 2, TipoCampo::Testo, 0, "RV_307"};
inline constexpr Campo RV_362{"RV_362", 362, 9, TipoCampo::Decimale, 0};
inline constexpr Campo TRVVRNUMATT{"TRVVRNUMATT", 362, 3, TipoCampo::Testo, 0, "RV_362"};
inline constexpr Campo TRVVRCODGRU{"TRVVRCODGRU", 365, 6, TipoCampo::Testo, 0, "RV_362"};

// Section 123: the item's qualifier ('G', 'H'). Out of the field list like the code at 161.
inline constexpr Campo RV_QUALIFICATORE_N{"RV_QUALIFICATORE_N", 488, 1, TipoCampo::Testo, 0};

// A collaborator's or payee's relief row (kinds "B" and "C"): relief type and amount.
// Zero-filled in the empty record, as the other kinds' rows keep these bytes.
inline constexpr Campo RV_420{"RV_420", 420, 9, TipoCampo::Decimale, 0};
inline constexpr Campo TRVAGETIP{"TRVAGETIP", 420, 2, TipoCampo::Testo, 0, "RV_420"};
inline constexpr Campo TRVAGEIMP{"TRVAGEIMP", 422, 7, TipoCampo::Decimale, 5, "RV_420"};

// A contract-award row (kind "Z"): the award's identifier and up to three contractors' tax codes.
// Zero-filled in the empty record, as the other kinds' rows keep these bytes.
inline constexpr Campo RV_42{"RV_42", 42, 8, TipoCampo::Decimale, 0};
inline constexpr Campo RV_371{"RV_371", 371, 16, TipoCampo::Decimale, 0};
inline constexpr Campo RV_387{"RV_387", 387, 16, TipoCampo::Decimale, 0};
inline constexpr Campo RV_403{"RV_403", 403, 16, TipoCampo::Decimale, 0};
inline constexpr Campo TRVAPPIDENTIF{"TRVAPPIDENTIF", 42, 8, TipoCampo::Testo, 0, "RV_42"};
inline constexpr Campo TRVAPPCODFIS1{"TRVAPPCODFIS1", 371, 16, TipoCampo::Testo, 0, "RV_371"};
inline constexpr Campo TRVAPPCODFIS2{"TRVAPPCODFIS2", 387, 16, TipoCampo::Testo, 0, "RV_387"};
inline constexpr Campo TRVAPPCODFIS3{"TRVAPPCODFIS3", 403, 16, TipoCampo::Testo, 0, "RV_403"};

inline constexpr Campo campi[] = {RV_TIPO,
                                  RV_MESE,
                                  RV_ANNO,
                                  RV_POSIZIONE,
                                  RV_LAVORATORE,
                                  RV_PROGRESSIVO,
                                  RV_PROGRESSIVO_2,
                                  RV_PROGRESSIVO_3,
                                  RV_ANNO_RIFERIMENTO,
                                  RV_MESE_RIFERIMENTO,
                                  RV_CODICE_D,
                                  RV_IMPORTO_D,
                                  RV_CODICE_E,
                                  RV_IMPORTO_E,
                                  RV_CODICE_F,
                                  RV_IMPORTO_F,
                                  RV_CODICE_G,
                                  RV_IMPORTO_G,
                                  RV_CODICE_H,
                                  RV_IMPORTO_H,
                                  RV_CODICE_I,
                                  RV_IMPORTO_I,
                                  RV_CODICE_L,
                                  RV_IMPORTO_L,
                                  RV_CODICE_ENTE_POSIZIONE,
                                  RV_ORE_N,
                                  RV_GIORNI_N,
                                  RV_CONTEGGIO_N,
                                  RV_IMPONIBILE_N,
                                  RV_IMPORTO_N,
                                  RV_CODICE_O,
                                  RV_IMPORTO_O,
                                  RV_CODICE_P,
                                  RV_IMPORTO_P,
                                  RV_CODICE_Q,
                                  RV_IMPORTO_Q,
                                  RV_CODICE_S,
                                  RV_IMPORTO_S,
                                  RV_CODICE_T,
                                  RV_IMPORTO_T,
                                  RV_DENOMINAZIONE,
                                  RV_278,
                                  RV_285,
                                  RV_292,
                                  RV_302,
                                  RV_303,
                                  RV_304,
                                  RV_305,
                                  RV_307,
                                  RV_IMPORTO_RIFERIMENTO_R,
                                  RV_IMPORTO_RIFERIMENTO_U,
                                  RV_CODICE_V,
                                  RV_327,
                                  RV_IMPORTO_V,
                                  RV_IMPORTO_V_2,
                                  RV_CODICE_J,
                                  RV_IMPORTO_J,
                                  RV_IMPORTO_J_2,
                                  RV_CODICE_ENTE_POSIZIONE_2,
                                  RV_CODICE_VOCE,
                                  RV_DIPENDENTE,
                                  RV_PARAMETRO_RIL_1,
                                  RV_PARAMETRO_RIL_2,
                                  RV_NUMERO_POSIZIONE_INPS,
                                  RV_42,
                                  RV_371,
                                  RV_387,
                                  RV_403,
                                  TRVAPPIDENTIF,
                                  TRVAPPCODFIS1,
                                  TRVAPPCODFIS2,
                                  TRVAPPCODFIS3,
                                  TRVTR_PER,
                                  TRVMESE,
                                  TRVANNO,
                                  TRVMATRINPS,
                                  TRVCFDIP,
                                  TRVNUMELE,
                                  TRVDATRET,
                                  TRVPROREC,
                                  TRV_ANNO,
                                  TRVDAL,
                                  TRVMALDEBCAU,
                                  TRVMALDEBIMP,
                                  TRVMALCRECAU,
                                  TRVMALCREIMP,
                                  TRVMATDEBCAU,
                                  TRVMATDEBIMP,
                                  TRVMATCRECAU,
                                  TRVMATCREIMP,
                                  TRVANFDEBCAU,
                                  TRVANFDEBIMP,
                                  TRVANFCRECAU,
                                  TRVANFCREIMP,
                                  TRVPENTRACAU,
                                  TRVPENTRAIMP,
                                  TRVALTDNUMORE,
                                  TRVALTDNUMGG,
                                  TRVALTDALTIMP,
                                  TRVALTDIMPDEB,
                                  TRVALTCCAU,
                                  TRVALTCIMP,
                                  TRVCODEBCAU,
                                  TRVCODEBIMP,
                                  TRVCOCREACCAU,
                                  TRVCOCREACIMP,
                                  TRVCSDEBCAU,
                                  TRVCSDEBIMP,
                                  TRVCSCREACCAU,
                                  TRVCSCREACIMP,
                                  TRVCDSCAU,
                                  TRVCDSORE,
                                  TRVCDSIMP,
                                  TRVALTDCAU,
                                  TRVALTDPROG,
                                  TRVCOCREDANUM,
                                  TRVCOCREDAORE,
                                  TRVCSCREDANUM,
                                  TRVCSCREDAORE,
                                  TRVCOCREDADEL,
                                  TRVCSCREDADEL,
                                  RV_RADICE_REGIONE_DISABILE,
                                  TRVLDABENREG,
                                  TRVLDABENCOR,
                                  TRVLDABENARR,
                                  TRVINCTIP,
                                  TRVINCCODENT,
                                  TRVINCIMPCOR,
                                  TRVINCIMPARR,
                                  RV_420,
                                  TRVAGETIP,
                                  TRVAGEIMP,
                                  TRVVRCAUS,
                                  TRVVRIMPO,
                                  TRVVRCONTR,
                                  TRVVRINQMATR,
                                  TRVVRINQQUA1,
                                  TRVVRINQQUA2,
                                  TRVVRINQQUA3,
                                  TRVVRINQTIPCON,
                                  TRVVRINQTIPLAV,
                                  RV_362,
                                  TRVVRNUMATT,
                                  TRVVRCODGRU};
// Left out under the engine's names: the code and qualifier of letter N (161, 488) and the texts
// of R and U (216, 255, 446, 450), which the desk reaches under its own names above, and the
// collaborator-item offsets 173/188 and 127/142, given two ways.

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr ParteChiave chiave2[] = {parteTesto(0, 2), parteTesto(6, 10), parteTesto(16, 16),
                                          parteIntero(4),   parteIntero(2),    parteIntero(32),
                                          parteIntero(34),  parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}};

inline constexpr Tracciato tracciato{"tele_rv", 512, campi, chiavi, 9, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_rv
