#pragma once
// residui_730: the residual amounts of the tax-assistance (730) adjustment that the employee's
// other data of the year (dipd, 'O') and supplementary data (dipa, 'S') keep by item: what the
// employee still owes and what is still due to them. They are 7-byte decimals over bytes those
// archives' own catalogues describe otherwise, so they stay out of both field lists. The table
// gives, for each item in the order the termination payslip tests them, the record and the field
// of the debt and of the credit (none for items without a credit).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::residui_730 {

inline constexpr Campo R7_IRPVER_DEBITO{"R7_IRPVER_DEBITO", 936, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IRPVER_CREDITO{"R7_IRPVER_CREDITO", 915, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_TASACC_DEBITO{"R7_TASACC_DEBITO", 1006, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_TASACC_CREDITO{"R7_TASACC_CREDITO", 1013, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_TASACO_DEBITO{"R7_TASACO_DEBITO", 559, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_TASACO_CREDITO{"R7_TASACO_CREDITO", 531, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IMPVER_DEBITO{"R7_IMPVER_DEBITO", 678, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IMPVER_CREDITO{"R7_IMPVER_CREDITO", 650, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IRPAC1_DEBITO{"R7_IRPAC1_DEBITO", 957, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IRPAC2_DEBITO{"R7_IRPAC2_DEBITO", 978, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_ADDREG_DEBITO{"R7_ADDREG_DEBITO", 1048, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_ADDREG_CREDITO{"R7_ADDREG_CREDITO", 1062, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_ADDCOM_DEBITO{"R7_ADDCOM_DEBITO", 1118, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_ADDCOM_CREDITO{"R7_ADDCOM_CREDITO", 1132, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_ADCREG_DEBITO{"R7_ADCREG_DEBITO", 1083, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_ADCREG_CREDITO{"R7_ADCREG_CREDITO", 1097, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_ADCCOM_DEBITO{"R7_ADCCOM_DEBITO", 1153, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_ADCCOM_CREDITO{"R7_ADCCOM_CREDITO", 1167, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IRPVEC_DEBITO{"R7_IRPVEC_DEBITO", 396, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IRPVEC_CREDITO{"R7_IRPVEC_CREDITO", 368, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IMPVEC_DEBITO{"R7_IMPVEC_DEBITO", 720, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IMPVEC_CREDITO{"R7_IMPVEC_CREDITO", 692, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IRPAC3_DEBITO{"R7_IRPAC3_DEBITO", 424, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_IRPAC4_DEBITO{"R7_IRPAC4_DEBITO", 452, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_AACOMD_DEBITO{"R7_AACOMD_DEBITO", 187, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_AACOMD_CREDITO{"R7_AACOMD_CREDITO", 201, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_AACOMC_DEBITO{"R7_AACOMC_DEBITO", 229, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_CEDVER_DEBITO{"R7_CEDVER_DEBITO", 1446, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_CEDVER_CREDITO{"R7_CEDVER_CREDITO", 1418, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_CEDVEC_DEBITO{"R7_CEDVEC_DEBITO", 1488, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_CEDVEC_CREDITO{"R7_CEDVEC_CREDITO", 1460, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_CEDAC1_DEBITO{"R7_CEDAC1_DEBITO", 1516, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_CEDAC3_DEBITO{"R7_CEDAC3_DEBITO", 1544, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_CEDAC2_DEBITO{"R7_CEDAC2_DEBITO", 1565, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R7_CEDAC4_DEBITO{"R7_CEDAC4_DEBITO", 1593, 7, TipoCampo::Decimale, 5};

// An item, the record ('O' other data, 'S' supplementary data) and field of its debt, and of its
// credit (a blank and none when the item has no credit).
struct Residuo730 {
    const char* voce;
    char recordDebito;
    const Campo* debito;
    char recordCredito;
    const Campo* credito;
};

inline constexpr Residuo730 RESIDUI[] = {
    {"IRPVER", 'O', &R7_IRPVER_DEBITO, 'O', &R7_IRPVER_CREDITO},
    {"TASACC", 'O', &R7_TASACC_DEBITO, 'O', &R7_TASACC_CREDITO},
    {"TASACO", 'S', &R7_TASACO_DEBITO, 'S', &R7_TASACO_CREDITO},
    {"IMPVER", 'S', &R7_IMPVER_DEBITO, 'S', &R7_IMPVER_CREDITO},
    {"IRPAC1", 'O', &R7_IRPAC1_DEBITO, ' ', nullptr},
    {"IRPAC2", 'O', &R7_IRPAC2_DEBITO, ' ', nullptr},
    {"ADDREG", 'O', &R7_ADDREG_DEBITO, 'O', &R7_ADDREG_CREDITO},
    {"ADDCOM", 'O', &R7_ADDCOM_DEBITO, 'O', &R7_ADDCOM_CREDITO},
    {"ADCREG", 'O', &R7_ADCREG_DEBITO, 'O', &R7_ADCREG_CREDITO},
    {"ADCCOM", 'O', &R7_ADCCOM_DEBITO, 'O', &R7_ADCCOM_CREDITO},
    {"IRPVEC", 'S', &R7_IRPVEC_DEBITO, 'S', &R7_IRPVEC_CREDITO},
    {"IMPVEC", 'S', &R7_IMPVEC_DEBITO, 'S', &R7_IMPVEC_CREDITO},
    {"IRPAC3", 'S', &R7_IRPAC3_DEBITO, ' ', nullptr},
    {"IRPAC4", 'S', &R7_IRPAC4_DEBITO, ' ', nullptr},
    {"AACOMD", 'S', &R7_AACOMD_DEBITO, 'S', &R7_AACOMD_CREDITO},
    {"AACOMC", 'S', &R7_AACOMC_DEBITO, ' ', nullptr},
    {"CEDVER", 'S', &R7_CEDVER_DEBITO, 'S', &R7_CEDVER_CREDITO},
    {"CEDVEC", 'S', &R7_CEDVEC_DEBITO, 'S', &R7_CEDVEC_CREDITO},
    {"CEDAC1", 'S', &R7_CEDAC1_DEBITO, ' ', nullptr},
    {"CEDAC3", 'S', &R7_CEDAC3_DEBITO, ' ', nullptr},
    {"CEDAC2", 'S', &R7_CEDAC2_DEBITO, ' ', nullptr},
    {"CEDAC4", 'S', &R7_CEDAC4_DEBITO, ' ', nullptr},
};

}  // namespace kal::pds::residui_730
