#pragma once
// assistenza_730: the tax-assistance (730) figures of the employee's year and of each payslip.
// The 730-4 result lies in the employee's other data of the year (dipd) and supplementary data
// (dipa): the declarant's items mostly in the first, the spouse's and the CED items in the
// second. Each debt with a plan has the amount due, the amount of one instalment and the amount
// already withheld; the second advances on account have their amount. The payslip's
// new-adjustment data (abuste 'E') keeps what the compensation set off and what an insufficient
// net pay left unpaid, with its late interest. All of them are 7-byte decimals over bytes that
// the archives' own catalogues describe otherwise or not at all, so they stay out of the field
// lists (an empty record keeps its zeros there). The credits to refund are the fields the
// archives' own catalogues already name (DD_CREDITO_ASSISTENZA_*, DA_CREDITO_ASSISTENZA_*).

#include <cstdint>

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::assistenza_730 {

constexpr Campo importo(const char* nome, uint16_t posizione) {
    return Campo{nome, posizione, 7, TipoCampo::Decimale, 5};
}

// Other data of the year (dipd): the plan (number of instalments, month of the first 730
// operation), the outcome code of the refunds ("ESITO", blank when the operations are regular)
// and the character the header load takes at 134.
inline constexpr Campo A7_NUMERO_RATE{"A7_NUMERO_RATE", 363, 2, TipoCampo::Intero, 0};
inline constexpr Campo A7_PRIMO_MESE{"A7_PRIMO_MESE", 365, 2, TipoCampo::Intero, 0};
inline constexpr Campo A7_ESITO_RIMBORSI{"A7_ESITO_RIMBORSI", 396, 1, TipoCampo::Testo, 0};
inline constexpr Campo A7_CARATTERE_134{"A7_CARATTERE_134", 134, 1, TipoCampo::Testo, 0};

// Other data of the year: the declarant's debts (due, one instalment, already withheld).
inline constexpr Campo A7_IRPVER_DOVUTO = importo("A7_IRPVER_DOVUTO", 803);
inline constexpr Campo A7_IRPVER_RATA = importo("A7_IRPVER_RATA", 810);
inline constexpr Campo A7_IRPVER_TRATTENUTO = importo("A7_IRPVER_TRATTENUTO", 922);
inline constexpr Campo A7_IRPAC1_DOVUTO = importo("A7_IRPAC1_DOVUTO", 817);
inline constexpr Campo A7_IRPAC1_RATA = importo("A7_IRPAC1_RATA", 824);
inline constexpr Campo A7_IRPAC1_TRATTENUTO = importo("A7_IRPAC1_TRATTENUTO", 943);
inline constexpr Campo A7_IRPAC2_DOVUTO = importo("A7_IRPAC2_DOVUTO", 831);
inline constexpr Campo A7_TASACC_DOVUTO = importo("A7_TASACC_DOVUTO", 838);
inline constexpr Campo A7_TASACC_RATA = importo("A7_TASACC_RATA", 845);
inline constexpr Campo A7_TASACC_TRATTENUTO = importo("A7_TASACC_TRATTENUTO", 999);
inline constexpr Campo A7_ADDREG_DOVUTO = importo("A7_ADDREG_DOVUTO", 852);
inline constexpr Campo A7_ADDREG_RATA = importo("A7_ADDREG_RATA", 859);
inline constexpr Campo A7_ADDREG_TRATTENUTO = importo("A7_ADDREG_TRATTENUTO", 1034);
inline constexpr Campo A7_ADDCOM_DOVUTO = importo("A7_ADDCOM_DOVUTO", 866);
inline constexpr Campo A7_ADDCOM_RATA = importo("A7_ADDCOM_RATA", 873);
inline constexpr Campo A7_ADDCOM_TRATTENUTO = importo("A7_ADDCOM_TRATTENUTO", 1104);
inline constexpr Campo A7_ADCREG_DOVUTO = importo("A7_ADCREG_DOVUTO", 880);
inline constexpr Campo A7_ADCREG_RATA = importo("A7_ADCREG_RATA", 887);
inline constexpr Campo A7_ADCREG_TRATTENUTO = importo("A7_ADCREG_TRATTENUTO", 1069);
inline constexpr Campo A7_ADCCOM_DOVUTO = importo("A7_ADCCOM_DOVUTO", 894);
inline constexpr Campo A7_ADCCOM_RATA = importo("A7_ADCCOM_RATA", 901);
inline constexpr Campo A7_ADCCOM_TRATTENUTO = importo("A7_ADCCOM_TRATTENUTO", 1139);
// The spouse's IMP debt is the one debt of the other data past the declarant's block.
inline constexpr Campo A7_IMPVEC_DOVUTO = importo("A7_IMPVEC_DOVUTO", 1583);
inline constexpr Campo A7_IMPVEC_RATA = importo("A7_IMPVEC_RATA", 1590);
// The other data's credit partners that the net balance of the refunds also counts.
inline constexpr Campo A7_CREDITO_908 = importo("A7_CREDITO_908", 908);
inline constexpr Campo A7_CREDITO_1055 = importo("A7_CREDITO_1055", 1055);
inline constexpr Campo A7_CREDITO_1090 = importo("A7_CREDITO_1090", 1090);
inline constexpr Campo A7_CREDITO_1125 = importo("A7_CREDITO_1125", 1125);
inline constexpr Campo A7_CREDITO_1160 = importo("A7_CREDITO_1160", 1160);

// Supplementary data of the year (dipa): the spouse's debts, the municipal advances and the CED
// items (due, one instalment, already withheld), the spouse's and the CED second advances.
inline constexpr Campo A7_AACOMD_DOVUTO = importo("A7_AACOMD_DOVUTO", 134);
inline constexpr Campo A7_AACOMD_RATA = importo("A7_AACOMD_RATA", 141);
inline constexpr Campo A7_AACOMD_TRATTENUTO = importo("A7_AACOMD_TRATTENUTO", 166);
inline constexpr Campo A7_AACOMC_DOVUTO = importo("A7_AACOMC_DOVUTO", 152);
inline constexpr Campo A7_AACOMC_RATA = importo("A7_AACOMC_RATA", 159);
inline constexpr Campo A7_AACOMC_TRATTENUTO = importo("A7_AACOMC_TRATTENUTO", 208);
inline constexpr Campo A7_IRPVEC_DOVUTO = importo("A7_IRPVEC_DOVUTO", 326);
inline constexpr Campo A7_IRPVEC_RATA = importo("A7_IRPVEC_RATA", 333);
inline constexpr Campo A7_IRPVEC_TRATTENUTO = importo("A7_IRPVEC_TRATTENUTO", 375);
inline constexpr Campo A7_IRPAC3_DOVUTO = importo("A7_IRPAC3_DOVUTO", 340);
inline constexpr Campo A7_IRPAC3_RATA = importo("A7_IRPAC3_RATA", 347);
inline constexpr Campo A7_IRPAC3_TRATTENUTO = importo("A7_IRPAC3_TRATTENUTO", 403);
inline constexpr Campo A7_IRPAC4_DOVUTO = importo("A7_IRPAC4_DOVUTO", 354);
inline constexpr Campo A7_TASACO_DOVUTO = importo("A7_TASACO_DOVUTO", 510);
inline constexpr Campo A7_TASACO_RATA = importo("A7_TASACO_RATA", 517);
inline constexpr Campo A7_TASACO_TRATTENUTO = importo("A7_TASACO_TRATTENUTO", 538);
inline constexpr Campo A7_IMPVER_DOVUTO = importo("A7_IMPVER_DOVUTO", 629);
inline constexpr Campo A7_IMPVER_RATA = importo("A7_IMPVER_RATA", 636);
inline constexpr Campo A7_IMPVER_TRATTENUTO = importo("A7_IMPVER_TRATTENUTO", 657);
inline constexpr Campo A7_IMPVEC_TRATTENUTO = importo("A7_IMPVEC_TRATTENUTO", 699);
inline constexpr Campo A7_CEDVER_DOVUTO = importo("A7_CEDVER_DOVUTO", 1313);
inline constexpr Campo A7_CEDVER_RATA = importo("A7_CEDVER_RATA", 1320);
inline constexpr Campo A7_CEDVER_TRATTENUTO = importo("A7_CEDVER_TRATTENUTO", 1425);
inline constexpr Campo A7_CEDAC1_DOVUTO = importo("A7_CEDAC1_DOVUTO", 1327);
inline constexpr Campo A7_CEDAC1_RATA = importo("A7_CEDAC1_RATA", 1334);
inline constexpr Campo A7_CEDAC1_TRATTENUTO = importo("A7_CEDAC1_TRATTENUTO", 1495);
inline constexpr Campo A7_CEDAC2_DOVUTO = importo("A7_CEDAC2_DOVUTO", 1341);
inline constexpr Campo A7_CEDVEC_DOVUTO = importo("A7_CEDVEC_DOVUTO", 1362);
inline constexpr Campo A7_CEDVEC_RATA = importo("A7_CEDVEC_RATA", 1369);
inline constexpr Campo A7_CEDVEC_TRATTENUTO = importo("A7_CEDVEC_TRATTENUTO", 1467);
inline constexpr Campo A7_CEDAC3_DOVUTO = importo("A7_CEDAC3_DOVUTO", 1376);
inline constexpr Campo A7_CEDAC3_RATA = importo("A7_CEDAC3_RATA", 1383);
inline constexpr Campo A7_CEDAC3_TRATTENUTO = importo("A7_CEDAC3_TRATTENUTO", 1523);
inline constexpr Campo A7_CEDAC4_DOVUTO = importo("A7_CEDAC4_DOVUTO", 1390);
// The supplementary data's credit partners that the net balance of the refunds also counts.
inline constexpr Campo A7_SU_CREDITO_194 = importo("A7_SU_CREDITO_194", 194);
inline constexpr Campo A7_SU_CREDITO_236 = importo("A7_SU_CREDITO_236", 236);
inline constexpr Campo A7_SU_CREDITO_361 = importo("A7_SU_CREDITO_361", 361);
inline constexpr Campo A7_SU_CREDITO_643 = importo("A7_SU_CREDITO_643", 643);
inline constexpr Campo A7_SU_CREDITO_685 = importo("A7_SU_CREDITO_685", 685);
inline constexpr Campo A7_SU_CREDITO_1411 = importo("A7_SU_CREDITO_1411", 1411);
inline constexpr Campo A7_SU_CREDITO_1453 = importo("A7_SU_CREDITO_1453", 1453);

// What is left of each credit to refund after the payslip's refund items: kept on the payslip
// (buste), its other data (abuste 'D') and its new-adjustment data (abuste 'E'). On the payslip
// these bytes are read so only on the payslips that carry refunds; agricultural event payslips
// and termination payslips of other positions lay other amounts over some of them.
inline constexpr Campo A7_BU_RESIDUO_IRPVER = importo("A7_BU_RESIDUO_IRPVER", 1272);
inline constexpr Campo A7_BU_RESIDUO_ADDREG = importo("A7_BU_RESIDUO_ADDREG", 447);
inline constexpr Campo A7_BU_RESIDUO_ADCREG = importo("A7_BU_RESIDUO_ADCREG", 789);
inline constexpr Campo A7_BU_RESIDUO_ADDCOM = importo("A7_BU_RESIDUO_ADDCOM", 740);
inline constexpr Campo A7_BU_RESIDUO_ADCCOM = importo("A7_BU_RESIDUO_ADCCOM", 796);
inline constexpr Campo A7_BU_RESIDUO_TASACC = importo("A7_BU_RESIDUO_TASACC", 747);
inline constexpr Campo A7_BU_RESIDUO_TASACO = importo("A7_BU_RESIDUO_TASACO", 1769);
inline constexpr Campo A7_AD_RESIDUO_IRPVEC = importo("A7_AD_RESIDUO_IRPVEC", 1686);
inline constexpr Campo A7_AD_RESIDUO_AACOMD = importo("A7_AD_RESIDUO_AACOMD", 1588);
inline constexpr Campo A7_AD_RESIDUO_AACOMC = importo("A7_AD_RESIDUO_AACOMC", 1595);
inline constexpr Campo A7_AD_RESIDUO_IMPVER = importo("A7_AD_RESIDUO_IMPVER", 1777);
inline constexpr Campo A7_AD_RESIDUO_IMPVEC = importo("A7_AD_RESIDUO_IMPVEC", 1784);
inline constexpr Campo A7_NC_RESIDUO_CEDVER = importo("A7_NC_RESIDUO_CEDVER", 342);
inline constexpr Campo A7_NC_RESIDUO_CEDVEC = importo("A7_NC_RESIDUO_CEDVEC", 349);

// New-adjustment data of the payslip (abuste 'E'): the compensated credits (D and C) ...
inline constexpr Campo A7_NC_COMP_CRED_IRPEF_D = importo("A7_NC_COMP_CRED_IRPEF_D", 747);
inline constexpr Campo A7_NC_COMP_CRED_IRPEF_C = importo("A7_NC_COMP_CRED_IRPEF_C", 754);
inline constexpr Campo A7_NC_COMP_CRED_TAS_D = importo("A7_NC_COMP_CRED_TAS_D", 1335);
inline constexpr Campo A7_NC_COMP_CRED_TAS_C = importo("A7_NC_COMP_CRED_TAS_C", 1342);
inline constexpr Campo A7_NC_COMP_CRED_COM_D = importo("A7_NC_COMP_CRED_COM_D", 936);
inline constexpr Campo A7_NC_COMP_CRED_COM_C = importo("A7_NC_COMP_CRED_COM_C", 943);
inline constexpr Campo A7_NC_COMP_CRED_ACC_D = importo("A7_NC_COMP_CRED_ACC_D", 705);
inline constexpr Campo A7_NC_COMP_CRED_ACC_C = importo("A7_NC_COMP_CRED_ACC_C", 712);
inline constexpr Campo A7_NC_COMP_CRED_IMP_D = importo("A7_NC_COMP_CRED_IMP_D", 433);
inline constexpr Campo A7_NC_COMP_CRED_IMP_C = importo("A7_NC_COMP_CRED_IMP_C", 468);
inline constexpr Campo A7_NC_COMP_CRED_REG_D = importo("A7_NC_COMP_CRED_REG_D", 796);
inline constexpr Campo A7_NC_COMP_CRED_REG_C = importo("A7_NC_COMP_CRED_REG_C", 803);
inline constexpr Campo A7_NC_COMP_CRED_CED_D = importo("A7_NC_COMP_CRED_CED_D", 524);
inline constexpr Campo A7_NC_COMP_CRED_CED_C = importo("A7_NC_COMP_CRED_CED_C", 531);
// ... and the compensated debts, by item.
inline constexpr Campo A7_NC_COMP_IRPVER = importo("A7_NC_COMP_IRPVER", 733);
inline constexpr Campo A7_NC_COMP_IRPVEC = importo("A7_NC_COMP_IRPVEC", 740);
inline constexpr Campo A7_NC_COMP_IRPAC1 = importo("A7_NC_COMP_IRPAC1", 1321);
inline constexpr Campo A7_NC_COMP_IRPAC3 = importo("A7_NC_COMP_IRPAC3", 1328);
inline constexpr Campo A7_NC_COMP_TASACC = importo("A7_NC_COMP_TASACC", 1433);
inline constexpr Campo A7_NC_COMP_TASACO = importo("A7_NC_COMP_TASACO", 1440);
inline constexpr Campo A7_NC_COMP_ADDCOM = importo("A7_NC_COMP_ADDCOM", 810);
inline constexpr Campo A7_NC_COMP_ADCCOM = importo("A7_NC_COMP_ADCCOM", 817);
inline constexpr Campo A7_NC_COMP_AACOMD = importo("A7_NC_COMP_AACOMD", 691);
inline constexpr Campo A7_NC_COMP_AACOMC = importo("A7_NC_COMP_AACOMC", 698);
inline constexpr Campo A7_NC_COMP_IMPVER = importo("A7_NC_COMP_IMPVER", 719);
inline constexpr Campo A7_NC_COMP_IMPVEC = importo("A7_NC_COMP_IMPVEC", 726);
inline constexpr Campo A7_NC_COMP_ADDREG = importo("A7_NC_COMP_ADDREG", 782);
inline constexpr Campo A7_NC_COMP_ADCREG = importo("A7_NC_COMP_ADCREG", 789);
inline constexpr Campo A7_NC_COMP_CEDVER = importo("A7_NC_COMP_CEDVER", 475);
inline constexpr Campo A7_NC_COMP_CEDVEC = importo("A7_NC_COMP_CEDVEC", 482);
inline constexpr Campo A7_NC_COMP_CEDAC1 = importo("A7_NC_COMP_CEDAC1", 586);
inline constexpr Campo A7_NC_COMP_CEDAC3 = importo("A7_NC_COMP_CEDAC3", 593);

// New-adjustment data: what an insufficient net pay left unpaid of each item, and its late
// interest (one month), which the next payslip takes over.
#define A7_NC_INCAPIENZA(VOCE, NON_TRATTENUTO, INTERESSE)                                        \
    inline constexpr Campo A7_NC_NON_TRATTENUTO_##VOCE =                                         \
        importo("A7_NC_NON_TRATTENUTO_" #VOCE, NON_TRATTENUTO);                                   \
    inline constexpr Campo A7_NC_INTERESSE_##VOCE = importo("A7_NC_INTERESSE_" #VOCE, INTERESSE);
A7_NC_INCAPIENZA(IRPAC1, 852, 964)
A7_NC_INCAPIENZA(IRPAC2, 1216, 1230)
A7_NC_INCAPIENZA(TASACC, 908, 1020)
A7_NC_INCAPIENZA(IRPVER, 838, 950)
A7_NC_INCAPIENZA(ADCREG, 873, 985)
A7_NC_INCAPIENZA(ADCCOM, 887, 999)
A7_NC_INCAPIENZA(ADDREG, 866, 978)
A7_NC_INCAPIENZA(ADDCOM, 880, 992)
A7_NC_INCAPIENZA(AACOMD, 894, 1006)
A7_NC_INCAPIENZA(AACOMC, 901, 1013)
A7_NC_INCAPIENZA(IRPVEC, 845, 957)
A7_NC_INCAPIENZA(IRPAC3, 859, 971)
A7_NC_INCAPIENZA(IRPAC4, 1223, 1237)
A7_NC_INCAPIENZA(TASACO, 915, 1027)
A7_NC_INCAPIENZA(IMPVER, 922, 1188)
A7_NC_INCAPIENZA(IMPVEC, 929, 1195)
A7_NC_INCAPIENZA(CEDVER, 230, 286)
A7_NC_INCAPIENZA(CEDVEC, 237, 293)
A7_NC_INCAPIENZA(CEDAC1, 244, 300)
A7_NC_INCAPIENZA(CEDAC3, 251, 307)
A7_NC_INCAPIENZA(CEDAC2, 258, 314)
A7_NC_INCAPIENZA(CEDAC4, 265, 321)
#undef A7_NC_INCAPIENZA

}  // namespace kal::pds::assistenza_730
