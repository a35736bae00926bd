#pragma once
// sub_assistenza_730: the tax-assistance (730) figures of a collaborator that lie where the
// collaborators' archives keep them apart from the employees' (pag/assistenza_730.hpp holds the
// layout both areas share: the declarant's debts of the other data, the first 730 month and the
// number of instalments, the new-adjustment data's carried and compensated amounts). The other
// data of the year hold the spouse's debts, the municipal advances and the IMP items; the
// numeric sheet holds the CED items. All of them are 7-byte decimals over bytes the archives'
// own catalogues leave undescribed, so they stay out of the field lists.

#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_assistenza_730 {

using assistenza_730::importo;

// Other data of the year (due, one instalment, already withheld).
inline constexpr Campo S7_IRPVEC_DOVUTO = importo("S7_IRPVEC_DOVUTO", 551);
inline constexpr Campo S7_IRPVEC_RATA = importo("S7_IRPVEC_RATA", 558);
inline constexpr Campo S7_IRPVEC_TRATTENUTO = importo("S7_IRPVEC_TRATTENUTO", 607);
inline constexpr Campo S7_IRPAC3_DOVUTO = importo("S7_IRPAC3_DOVUTO", 572);
inline constexpr Campo S7_IRPAC3_RATA = importo("S7_IRPAC3_RATA", 579);
inline constexpr Campo S7_IRPAC3_TRATTENUTO = importo("S7_IRPAC3_TRATTENUTO", 642);
inline constexpr Campo S7_IRPAC4_DOVUTO = importo("S7_IRPAC4_DOVUTO", 586);
inline constexpr Campo S7_TASACO_DOVUTO = importo("S7_TASACO_DOVUTO", 712);
inline constexpr Campo S7_TASACO_RATA = importo("S7_TASACO_RATA", 719);
inline constexpr Campo S7_TASACO_TRATTENUTO = importo("S7_TASACO_TRATTENUTO", 740);
inline constexpr Campo S7_AACOMD_DOVUTO = importo("S7_AACOMD_DOVUTO", 411);
inline constexpr Campo S7_AACOMD_RATA = importo("S7_AACOMD_RATA", 418);
inline constexpr Campo S7_AACOMD_TRATTENUTO = importo("S7_AACOMD_TRATTENUTO", 439);
inline constexpr Campo S7_AACOMC_DOVUTO = importo("S7_AACOMC_DOVUTO", 425);
inline constexpr Campo S7_AACOMC_RATA = importo("S7_AACOMC_RATA", 432);
inline constexpr Campo S7_AACOMC_TRATTENUTO = importo("S7_AACOMC_TRATTENUTO", 481);
inline constexpr Campo S7_IMPVER_DOVUTO = importo("S7_IMPVER_DOVUTO", 1595);
inline constexpr Campo S7_IMPVER_RATA = importo("S7_IMPVER_RATA", 1623);
inline constexpr Campo S7_IMPVER_TRATTENUTO = importo("S7_IMPVER_TRATTENUTO", 1651);
inline constexpr Campo S7_IMPVEC_DOVUTO = importo("S7_IMPVEC_DOVUTO", 1602);
inline constexpr Campo S7_IMPVEC_RATA = importo("S7_IMPVEC_RATA", 1630);
inline constexpr Campo S7_IMPVEC_TRATTENUTO = importo("S7_IMPVEC_TRATTENUTO", 1658);

// Other data of the year: the credits to refund that the employees keep elsewhere.
inline constexpr Campo S7_CREDITO_IRPVEC = importo("S7_CREDITO_IRPVEC", 600);
inline constexpr Campo S7_CREDITO_TASACO = importo("S7_CREDITO_TASACO", 733);
inline constexpr Campo S7_CREDITO_AACOMD = importo("S7_CREDITO_AACOMD", 474);
inline constexpr Campo S7_CREDITO_AACOMC = importo("S7_CREDITO_AACOMC", 516);
inline constexpr Campo S7_CREDITO_IMPVER = importo("S7_CREDITO_IMPVER", 1567);
inline constexpr Campo S7_CREDITO_IMPVEC = importo("S7_CREDITO_IMPVEC", 1574);

// Numeric sheet of the year: the CED items (due, one instalment, already withheld), their
// second advances and the two CED credits.
inline constexpr Campo S7_CEDVER_DOVUTO = importo("S7_CEDVER_DOVUTO", 483);
inline constexpr Campo S7_CEDVER_RATA = importo("S7_CEDVER_RATA", 490);
inline constexpr Campo S7_CEDVER_TRATTENUTO = importo("S7_CEDVER_TRATTENUTO", 595);
inline constexpr Campo S7_CEDVEC_DOVUTO = importo("S7_CEDVEC_DOVUTO", 532);
inline constexpr Campo S7_CEDVEC_RATA = importo("S7_CEDVEC_RATA", 539);
inline constexpr Campo S7_CEDVEC_TRATTENUTO = importo("S7_CEDVEC_TRATTENUTO", 1078);
inline constexpr Campo S7_CEDAC1_DOVUTO = importo("S7_CEDAC1_DOVUTO", 497);
inline constexpr Campo S7_CEDAC1_RATA = importo("S7_CEDAC1_RATA", 504);
inline constexpr Campo S7_CEDAC1_TRATTENUTO = importo("S7_CEDAC1_TRATTENUTO", 1351);
inline constexpr Campo S7_CEDAC3_DOVUTO = importo("S7_CEDAC3_DOVUTO", 546);
inline constexpr Campo S7_CEDAC3_RATA = importo("S7_CEDAC3_RATA", 553);
inline constexpr Campo S7_CEDAC3_TRATTENUTO = importo("S7_CEDAC3_TRATTENUTO", 1379);
inline constexpr Campo S7_CEDAC2_DOVUTO = importo("S7_CEDAC2_DOVUTO", 511);
inline constexpr Campo S7_CEDAC4_DOVUTO = importo("S7_CEDAC4_DOVUTO", 560);
inline constexpr Campo S7_CREDITO_CEDVER = importo("S7_CREDITO_CEDVER", 588);
inline constexpr Campo S7_CREDITO_CEDVEC = importo("S7_CREDITO_CEDVEC", 1071);

// The collaborator's payslip: 'S' once the credits were set against the debts ('N' not yet), and
// 'S' when the compensation applied to it.
inline constexpr Campo S7_BU_COMPENSAZIONE_FATTA{"S7_BU_COMPENSAZIONE_FATTA", 1573, 1,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo S7_BU_COMPENSAZIONE_APPLICATA{"S7_BU_COMPENSAZIONE_APPLICATA", 1760, 1,
                                                     TipoCampo::Testo, 0};

// What is left of a credit to refund after the payslip's refund item, where the employees' layout
// does not already name it (pag/assistenza_730.hpp): on the payslip and on its other data.
inline constexpr Campo S7_BU_RESIDUO_IRPVEC = importo("S7_BU_RESIDUO_IRPVEC", 328);
inline constexpr Campo S7_BU_RESIDUO_TASACO = importo("S7_BU_RESIDUO_TASACO", 384);
inline constexpr Campo S7_AD_RESIDUO_IMPVER = importo("S7_AD_RESIDUO_IMPVER", 683);
inline constexpr Campo S7_AD_RESIDUO_IMPVEC = importo("S7_AD_RESIDUO_IMPVEC", 690);
inline constexpr Campo S7_AD_RESIDUO_AACOMD = importo("S7_AD_RESIDUO_AACOMD", 1258);
inline constexpr Campo S7_AD_RESIDUO_AACOMC = importo("S7_AD_RESIDUO_AACOMC", 1265);

// The collaborators' general table, record 1: the monthly interest rates (per cent) of the 730
// instalments and of an amount the net pay could not bear.
inline constexpr Campo S7_TE_INTERESSE_RATE = importo("S7_TE_INTERESSE_RATE", 101);
inline constexpr Campo S7_TE_INTERESSE_INCAPIENZA = importo("S7_TE_INTERESSE_INCAPIENZA", 889);

}  // namespace kal::pds::sub_assistenza_730
