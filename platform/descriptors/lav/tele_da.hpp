#pragma once
// tele_da: the company data of the month (kinds QV, IS, FI, VT, RT, BV, BR, AD, AC, RS, CC, CA,
// SN), in the company's labour folder "/usr/lav/<company>/tele_da"; no worker code, a sequence
// at 16.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_da {

inline constexpr Campo DA_TIPO{"DA_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo DA_MESE{"DA_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_ANNO{"DA_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_POSIZIONE{"DA_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo DA_PROGRESSIVO{"DA_PROGRESSIVO", 16, 2, TipoCampo::Intero, 0};
// Company data by kind: code and amount.
inline constexpr Campo DA_CODICE_IS{"DA_CODICE_IS", 18, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_IMPORTO_IS{"DA_IMPORTO_IS", 22, 7, TipoCampo::Decimale, 5};
// Section 1 (IS): the number of workers of the code, over the amount.
inline constexpr Campo DA_LAVORATORI_IS{"DA_LAVORATORI_IS", 22, 2, TipoCampo::Intero, 0, "DA_IMPORTO_IS"};
// Sections 2 and 3: the record's mark ('A' for section 2, 'R' for section 3), over the amount of
// the IS code, which those sections do not keep. Out of the field list: the blank record keeps the
// amount zero.
inline constexpr Campo DA_SEGNO_SEZIONE{"DA_SEGNO_SEZIONE", 24, 1, TipoCampo::Testo, 0, "DA_IMPORTO_IS"};
// Sections 2 and 3 (FI): the supplementary fund joined or left, over the amount of the IS code.
inline constexpr Campo TDAFONINTCOD{"TDAFONINTCOD", 25, 4, TipoCampo::Testo, 0, "DA_IMPORTO_IS"};
// Sections 2 and 3 (FI) under the desk's name: the record's mark, "A" the fund joined (section 2)
// or "R" left (section 3).
inline constexpr Campo TDAFONINTTIP{"TDAFONINTTIP", 24, 1, TipoCampo::Testo, 0, "DA_IMPORTO_IS"};
// Sections 2 and 3 (FI): the number of workers joining or leaving the fund.
inline constexpr Campo TDAFONINTDIP{"TDAFONINTDIP", 29, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_CODICE_RT{"DA_CODICE_RT", 31, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_IMPORTO_RT{"DA_IMPORTO_RT", 35, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_BV{"DA_CODICE_BV", 42, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_IMPORTO_BV{"DA_IMPORTO_BV", 46, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_BR{"DA_CODICE_BR", 53, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_IMPORTO_BR{"DA_IMPORTO_BR", 57, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_RS{"DA_CODICE_RS", 64, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_IMPORTO_RS{"DA_IMPORTO_RS", 68, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_AD{"DA_CODICE_AD", 75, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_GIORNI_AD{"DA_GIORNI_AD", 79, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_NUMERO_AD{"DA_NUMERO_AD", 83, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_BASE_AD{"DA_BASE_AD", 85, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IMPORTO_AD{"DA_IMPORTO_AD", 92, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_AC{"DA_CODICE_AC", 99, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_IMPORTO_AC{"DA_IMPORTO_AC", 103, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_VT{"DA_CODICE_VT", 110, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_IMPORTO_VT{"DA_IMPORTO_VT", 114, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_QV{"DA_CODICE_QV", 121, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_IMPORTO_QV{"DA_IMPORTO_QV", 125, 7, TipoCampo::Decimale, 5};
// Section 9 (AD): the hours of the code.
inline constexpr Campo DA_ORE_AD{"DA_ORE_AD", 132, 7, TipoCampo::Decimale, 5};
// The text at 139: a "CA" row's solidarity-fund approval number, 16 characters ("0120" and 12
// digits, as the declaration carries it); a "CC" row keeps there its authorisation number (15)
// and, at 154, the kind of the supplement.
inline constexpr Campo DA_CA_139{"DA_CA_139", 139, 16, TipoCampo::Testo, 0};
inline constexpr Campo DA_CC_139{"DA_CC_139", 139, 15, TipoCampo::Testo, 0, "DA_CA_139"};
// 'X' when marked.
inline constexpr Campo DA_QV_246{"DA_QV_246", 246, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_CC_230{"DA_CC_230", 230, 16, TipoCampo::Testo, 0};

// The key fields under the names of the desk's descriptor "lavmente".
inline constexpr Campo TDATR{"TDATR", 0, 2, TipoCampo::Testo, 0, "DA_TIPO"};
inline constexpr Campo TDAMESE{"TDAMESE", 2, 2, TipoCampo::Intero, 0, "DA_MESE"};
inline constexpr Campo TDAANNO{"TDAANNO", 4, 2, TipoCampo::Intero, 0, "DA_ANNO"};
inline constexpr Campo TDAMATRINPS{"TDAMATRINPS", 6, 10, TipoCampo::Testo, 0, "DA_POSIZIONE"};
inline constexpr Campo TDAPROREC{"TDAPROREC", 16, 2, TipoCampo::Intero, 0, "DA_PROGRESSIVO"};
// The amount of each kind, under the desk's names.
inline constexpr Campo TDACONASSIMP{"TDACONASSIMP",      125, 7,
                                    TipoCampo::Decimale, 5,   "DA_IMPORTO_QV"};
inline constexpr Campo TDACONASSSOS{"TDACONASSSOS", 246, 1, TipoCampo::Testo, 0, "DA_QV_246"};
// Exemption detail of a company code (AC): the contributions of the qualifying employees and the
// amounts taken off them.
inline constexpr Campo TDADETCONTOT{"TDADETCONTOT", 247, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETCONDIP{"TDADETCONDIP", 254, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETCONFS{"TDADETCONFS", 261, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETCONADD{"TDADETCONADD", 268, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETALTINC{"TDADETALTINC", 275, 7, TipoCampo::Decimale, 5};
// The exemption used this month, what remains of it, the amount used so far (or what is left
// unusable in the last month) and the month's theoretical exemption.
inline constexpr Campo TDADETESOUTI{"TDADETESOUTI", 282, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETESORES{"TDADETESORES", 289, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETESOUTINO{"TDADETESOUTINO", 296, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETESOTEOORI{"TDADETESOTEOORI", 303, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETMISCOMP{"TDADETMISCOMP", 310, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETCONINAIL{"TDADETCONINAIL", 317, 7, TipoCampo::Decimale, 5};
// The exemption used of the second code of a pair.
inline constexpr Campo TDADETESOUTI2{"TDADETESOUTI2", 324, 7, TipoCampo::Decimale, 5};
// The second code of a pair: what remains of it and its theoretical exemption.
inline constexpr Campo TDADETESORES2{"TDADETESORES2", 331, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDADETESOTEOOR2{"TDADETESOTEOOR2", 338, 7, TipoCampo::Decimale, 5};
// The exemption code of the detail (the code of the 'AC' item).
inline constexpr Campo TDACRECAU{"TDACRECAU", 99, 4, TipoCampo::Testo, 0, "DA_CODICE_AC"};
inline constexpr Campo TDAVERFTIMP{"TDAVERFTIMP", 114, 7, TipoCampo::Decimale, 5, "DA_IMPORTO_VT"};
inline constexpr Campo TDARECFONIMP{"TDARECFONIMP", 35, 7, TipoCampo::Decimale, 5, "DA_IMPORTO_RT"};
inline constexpr Campo TDABANVERIMP{"TDABANVERIMP", 46, 7, TipoCampo::Decimale, 5, "DA_IMPORTO_BV"};
inline constexpr Campo TDABANRECIMP{"TDABANRECIMP", 57, 7, TipoCampo::Decimale, 5, "DA_IMPORTO_BR"};
inline constexpr Campo TDARECSOLIMP{"TDARECSOLIMP", 68, 7, TipoCampo::Decimale, 5, "DA_IMPORTO_RS"};
inline constexpr Campo TDADEBSOM{"TDADEBSOM", 92, 7, TipoCampo::Decimale, 5, "DA_IMPORTO_AD"};
inline constexpr Campo TDACRESOM{"TDACRESOM", 103, 7, TipoCampo::Decimale, 5, "DA_IMPORTO_AC"};
// CIG authorisations "CC": the authorisation number, the kind of supplement ("1" ordinary,
// "2" extraordinary, "3" in derogation, "4" solidarity fund) and the amount authorised.
inline constexpr Campo TDACIGAUT{"TDACIGAUT", 139, 15, TipoCampo::Testo, 0, "DA_CA_139"};
inline constexpr Campo TDACIGTIP{"TDACIGTIP", 154, 1, TipoCampo::Testo, 0, "DA_CA_139"};
inline constexpr Campo TDACIGIMP{"TDACIGIMP", 155, 7, TipoCampo::Decimale, 5};
// "CA": the debit and the credit amount the reconciliation totals add. Not in campi[].
inline constexpr Campo DA_IMPORTO_CA{"DA_IMPORTO_CA", 178, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IMPORTO_CA_CREDITO{"DA_IMPORTO_CA_CREDITO", 185, 7, TipoCampo::Decimale,
                                             5};

// Record 'CC': the code of the advanced CIG item.
inline constexpr Campo DA_CC_CODICE{"DA_CC_CODICE", 192, 4, TipoCampo::Testo, 0};
// SN (union representation): period, association and union codes, members, and the members again
// when the works council can be formed.
inline constexpr Campo TDASINANNO{"TDASINANNO", 196, 2, TipoCampo::Intero, 0};
inline constexpr Campo TDASINMESE{"TDASINMESE", 198, 2, TipoCampo::Intero, 0};
// The two codes are declared as parts of the row's period, so that the blank record keeps their
// bytes zero.
inline constexpr Campo TDASINCONTR{"TDASINCONTR", 200, 6, TipoCampo::Testo, 0, "TDASINANNO"};
inline constexpr Campo TDASINFEDER{"TDASINFEDER", 206, 6, TipoCampo::Testo, 0, "TDASINANNO"};
inline constexpr Campo TDASINNUM{"TDASINNUM", 212, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDASINNUMRSA{"TDASINNUMRSA", 219, 7, TipoCampo::Decimale, 5};
// Record 'CC': the date of the authorisation whose number is at 139.
inline constexpr Campo DA_CC_DATA_AUTORIZZAZIONE{"DA_CC_DATA_AUTORIZZAZIONE", 226, 4,
                                                 TipoCampo::Data, 0};

// The items of the company declaration section's lists under the desk's names: the statistical
// information kind and its workers (IS), the causal of every code-and-amount kind, the debit
// item's days, hours, workers and pay (AD), the association's code (QV), the code and the ticket
// of a CIG adjustment (CC) and the solidarity fund's approval number with the debit and credit
// totals (CA).
inline constexpr Campo TDAINFSTATIP{"TDAINFSTATIP", 18, 4, TipoCampo::Testo, 0, "DA_CODICE_IS"};
inline constexpr Campo TDAINFSTANUM{"TDAINFSTANUM", 22, 2, TipoCampo::Intero, 0, "DA_IMPORTO_IS"};
inline constexpr Campo TDARECFONCAU{"TDARECFONCAU", 31, 4, TipoCampo::Testo, 0, "DA_CODICE_RT"};
inline constexpr Campo TDABANVERCAU{"TDABANVERCAU", 42, 4, TipoCampo::Testo, 0, "DA_CODICE_BV"};
inline constexpr Campo TDABANRECCAU{"TDABANRECCAU", 53, 4, TipoCampo::Testo, 0, "DA_CODICE_BR"};
inline constexpr Campo TDARECSOLCAU{"TDARECSOLCAU", 64, 4, TipoCampo::Testo, 0, "DA_CODICE_RS"};
inline constexpr Campo TDADEBCAU{"TDADEBCAU", 75, 4, TipoCampo::Testo, 0, "DA_CODICE_AD"};
inline constexpr Campo TDADEBGIO{"TDADEBGIO", 79, 2, TipoCampo::Intero, 0, "DA_GIORNI_AD"};
inline constexpr Campo TDADEBDIP{"TDADEBDIP", 83, 2, TipoCampo::Intero, 0, "DA_NUMERO_AD"};
inline constexpr Campo TDADEBRET{"TDADEBRET", 85, 7, TipoCampo::Decimale, 5, "DA_BASE_AD"};
inline constexpr Campo TDADEBORE{"TDADEBORE", 132, 7, TipoCampo::Decimale, 5, "DA_ORE_AD"};
inline constexpr Campo TDAVERFTCAU{"TDAVERFTCAU", 110, 4, TipoCampo::Testo, 0, "DA_CODICE_VT"};
inline constexpr Campo TDACONASSCOD{"TDACONASSCOD", 121, 4, TipoCampo::Testo, 0, "DA_CODICE_QV"};
inline constexpr Campo TDACIGCAU{"TDACIGCAU", 192, 4, TipoCampo::Testo, 0, "DA_CC_CODICE"};
inline constexpr Campo TDACIGTCK{"TDACIGTCK", 230, 16, TipoCampo::Testo, 0, "DA_CC_230"};
inline constexpr Campo TDAASONUM{"TDAASONUM", 139, 16, TipoCampo::Testo, 0, "DA_CA_139"};
// The two totals are the bytes of DA_IMPORTO_CA and DA_IMPORTO_CA_CREDITO, which stay out of
// the field list.
inline constexpr Campo TDAASODEBIMP{"TDAASODEBIMP", 178, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TDAASOCREIMP{"TDAASOCREIMP", 185, 7, TipoCampo::Decimale, 5};

// Record 'CC': the date of the authorisation under the desk's name.
inline constexpr Campo TDACIGAUTDEL{"TDACIGAUTDEL",  226, 4,
                                    TipoCampo::Data, 0,   "DA_CC_DATA_AUTORIZZAZIONE"};

inline constexpr Campo campi[] = {DA_TIPO,
                                  DA_MESE,
                                  DA_ANNO,
                                  DA_POSIZIONE,
                                  DA_PROGRESSIVO,
                                  DA_CODICE_IS,
                                  DA_IMPORTO_IS,
                                  DA_LAVORATORI_IS,
                                  TDAFONINTCOD,
                                  TDAFONINTTIP,
                                  TDAFONINTDIP,
                                  DA_CODICE_RT,
                                  DA_IMPORTO_RT,
                                  DA_CODICE_BV,
                                  DA_IMPORTO_BV,
                                  DA_CODICE_BR,
                                  DA_IMPORTO_BR,
                                  DA_CODICE_RS,
                                  DA_IMPORTO_RS,
                                  DA_CODICE_AD,
                                  DA_GIORNI_AD,
                                  DA_NUMERO_AD,
                                  DA_BASE_AD,
                                  DA_IMPORTO_AD,
                                  DA_CODICE_AC,
                                  DA_IMPORTO_AC,
                                  DA_CODICE_VT,
                                  DA_IMPORTO_VT,
                                  DA_CODICE_QV,
                                  DA_IMPORTO_QV,
                                  DA_ORE_AD,
                                  DA_CA_139,
                                  DA_CC_139,
                                  DA_QV_246,
                                  DA_CC_230,
                                  TDATR,
                                  TDAMESE,
                                  TDAANNO,
                                  TDAMATRINPS,
                                  TDAPROREC,
                                  TDACONASSIMP,
                                  TDACONASSSOS,
                                  TDADETCONTOT,
                                  TDADETCONDIP,
                                  TDADETCONFS,
                                  TDADETCONADD,
                                  TDADETALTINC,
                                  TDADETESOUTI,
                                  TDADETESORES,
                                  TDADETESOUTINO,
                                  TDADETESOTEOORI,
                                  TDADETMISCOMP,
                                  TDADETCONINAIL,
                                  TDADETESOUTI2,
                                  TDADETESORES2,
                                  TDADETESOTEOOR2,
                                  TDAVERFTIMP,
                                  TDARECFONIMP,
                                  TDABANVERIMP,
                                  TDABANRECIMP,
                                  TDARECSOLIMP,
                                  TDADEBSOM,
                                  DA_CC_DATA_AUTORIZZAZIONE,
                                  DA_CC_CODICE,
                                  TDASINANNO,
                                  TDASINMESE,
                                  TDASINCONTR,
                                  TDASINFEDER,
                                  TDASINNUM,
                                  TDASINNUMRSA,
                                  TDACRESOM,
                                  TDACIGAUT,
                                  TDACIGTIP,
                                  TDACIGIMP,
                                  TDACRECAU,
                                  TDAINFSTATIP,
                                  TDAINFSTANUM,
                                  TDARECFONCAU,
                                  TDABANVERCAU,
                                  TDABANRECCAU,
                                  TDARECSOLCAU,
                                  TDADEBCAU,
                                  TDADEBGIO,
                                  TDADEBDIP,
                                  TDADEBRET,
                                  TDADEBORE,
                                  TDAVERFTCAU,
                                  TDACONASSCOD,
                                  TDACIGCAU,
                                  TDACIGTCK,
                                  TDAASONUM,
                                  TDAASODEBIMP,
                                  TDAASOCREIMP,
                                  TDACIGAUTDEL};
// Left out: the FI fields (24-30), which share bytes with IS, the AD hours at 132 and the AC
// totals at 275-317, whose widths are not settled.

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2), parteIntero(4), parteIntero(2),
                                          parteTesto(6, 10), parteIntero(16)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4), parteIntero(2), parteTesto(6, 10),
                                          parteIntero(16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_da", 2048, campi, chiavi, 12, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_da
