#pragma once
// The tax assistance (730) of the payslip: the employer, as withholding agent, refunds the credits
// and withholds the debts of the employee's 730-4 result from the month of the first 730
// operation, at once or in monthly instalments with their interest; the second advances on
// account are withheld whole in the month the company chose. When the office asks for it, the
// credits are first set against the debts so that only what remains is spread over the plan.
//
// Routines of imposta/assistenza_fiscale that stages below the income tax apply too, so they sit
// here, in the folder of the rules the stages share, where every stage that uses them can see them.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// What the compensation set off for the row of an item (its personalisation and sign: '-' the
// debt's compensated amount, any other sign the credit's) into `importo`, from the payslip's
// new-adjustment data; 0 when the payslip was not compensated (1559 not "S") or the item has
// none (the amount is then 0), 1 otherwise.
int fnImportoCompensatoCausale730(const char* busta, const char* datiConguaglio, char* importo,
                                  const char* personalizzazione, char segno);

// A debt with a plan, in the order of the context's amounts still due: the record ('O' other
// data, 'S' supplementary data) and field of the amount due and of one instalment, and of what
// was already withheld; the field of the new-adjustment data that keeps what a credit set off.
struct Piano730 {
    const char* codice;
    char recordDovuto;
    const pds::Campo* dovuto;
    const pds::Campo* rata;
    char recordTrattenuto;
    const pds::Campo* trattenuto;
    const pds::Campo* compensato;
};

inline constexpr Piano730 PIANI[18] = {
    {"IRPVER", 'O', &pds::assistenza_730::A7_IRPVER_DOVUTO, &pds::assistenza_730::A7_IRPVER_RATA,
     'O', &pds::assistenza_730::A7_IRPVER_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_IRPVER},
    {"IRPVEC", 'S', &pds::assistenza_730::A7_IRPVEC_DOVUTO, &pds::assistenza_730::A7_IRPVEC_RATA,
     'S', &pds::assistenza_730::A7_IRPVEC_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_IRPVEC},
    {"IRPAC1", 'O', &pds::assistenza_730::A7_IRPAC1_DOVUTO, &pds::assistenza_730::A7_IRPAC1_RATA,
     'O', &pds::assistenza_730::A7_IRPAC1_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_IRPAC1},
    {"IRPAC3", 'S', &pds::assistenza_730::A7_IRPAC3_DOVUTO, &pds::assistenza_730::A7_IRPAC3_RATA,
     'S', &pds::assistenza_730::A7_IRPAC3_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_IRPAC3},
    {"TASACC", 'O', &pds::assistenza_730::A7_TASACC_DOVUTO, &pds::assistenza_730::A7_TASACC_RATA,
     'O', &pds::assistenza_730::A7_TASACC_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_TASACC},
    {"TASACO", 'S', &pds::assistenza_730::A7_TASACO_DOVUTO, &pds::assistenza_730::A7_TASACO_RATA,
     'S', &pds::assistenza_730::A7_TASACO_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_TASACO},
    {"ADDREG", 'O', &pds::assistenza_730::A7_ADDREG_DOVUTO, &pds::assistenza_730::A7_ADDREG_RATA,
     'O', &pds::assistenza_730::A7_ADDREG_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_ADDREG},
    {"ADDCOM", 'O', &pds::assistenza_730::A7_ADDCOM_DOVUTO, &pds::assistenza_730::A7_ADDCOM_RATA,
     'O', &pds::assistenza_730::A7_ADDCOM_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_ADDCOM},
    {"ADCREG", 'O', &pds::assistenza_730::A7_ADCREG_DOVUTO, &pds::assistenza_730::A7_ADCREG_RATA,
     'O', &pds::assistenza_730::A7_ADCREG_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_ADCREG},
    {"ADCCOM", 'O', &pds::assistenza_730::A7_ADCCOM_DOVUTO, &pds::assistenza_730::A7_ADCCOM_RATA,
     'O', &pds::assistenza_730::A7_ADCCOM_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_ADCCOM},
    {"AACOMD", 'S', &pds::assistenza_730::A7_AACOMD_DOVUTO, &pds::assistenza_730::A7_AACOMD_RATA,
     'S', &pds::assistenza_730::A7_AACOMD_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_AACOMD},
    {"AACOMC", 'S', &pds::assistenza_730::A7_AACOMC_DOVUTO, &pds::assistenza_730::A7_AACOMC_RATA,
     'S', &pds::assistenza_730::A7_AACOMC_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_AACOMC},
    {"IMPVER", 'S', &pds::assistenza_730::A7_IMPVER_DOVUTO, &pds::assistenza_730::A7_IMPVER_RATA,
     'S', &pds::assistenza_730::A7_IMPVER_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_IMPVER},
    {"IMPVEC", 'O', &pds::assistenza_730::A7_IMPVEC_DOVUTO, &pds::assistenza_730::A7_IMPVEC_RATA,
     'S', &pds::assistenza_730::A7_IMPVEC_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_IMPVEC},
    {"CEDVER", 'S', &pds::assistenza_730::A7_CEDVER_DOVUTO, &pds::assistenza_730::A7_CEDVER_RATA,
     'S', &pds::assistenza_730::A7_CEDVER_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_CEDVER},
    {"CEDVEC", 'S', &pds::assistenza_730::A7_CEDVEC_DOVUTO, &pds::assistenza_730::A7_CEDVEC_RATA,
     'S', &pds::assistenza_730::A7_CEDVEC_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_CEDVEC},
    {"CEDAC1", 'S', &pds::assistenza_730::A7_CEDAC1_DOVUTO, &pds::assistenza_730::A7_CEDAC1_RATA,
     'S', &pds::assistenza_730::A7_CEDAC1_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_CEDAC1},
    {"CEDAC3", 'S', &pds::assistenza_730::A7_CEDAC3_DOVUTO, &pds::assistenza_730::A7_CEDAC3_RATA,
     'S', &pds::assistenza_730::A7_CEDAC3_TRATTENUTO, &pds::assistenza_730::A7_NC_COMP_CEDAC3},
};

// The fourteen credits to refund, in the order of the context: the record and field of the
// 730-4 credit and the field of the new-adjustment data that keeps what it set off.
struct Credito730 {
    char record;
    const pds::Campo* credito;
    const pds::Campo* compensato;
};

inline constexpr Credito730 CREDITI[14] = {
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_915, &pds::assistenza_730::A7_NC_COMP_CRED_IRPEF_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_368, &pds::assistenza_730::A7_NC_COMP_CRED_IRPEF_C},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1062, &pds::assistenza_730::A7_NC_COMP_CRED_REG_D},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1097, &pds::assistenza_730::A7_NC_COMP_CRED_REG_C},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1132, &pds::assistenza_730::A7_NC_COMP_CRED_COM_D},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1167, &pds::assistenza_730::A7_NC_COMP_CRED_COM_C},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_201, &pds::assistenza_730::A7_NC_COMP_CRED_ACC_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_243, &pds::assistenza_730::A7_NC_COMP_CRED_ACC_C},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1013, &pds::assistenza_730::A7_NC_COMP_CRED_TAS_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_531, &pds::assistenza_730::A7_NC_COMP_CRED_TAS_C},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_650, &pds::assistenza_730::A7_NC_COMP_CRED_IMP_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_692, &pds::assistenza_730::A7_NC_COMP_CRED_IMP_C},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_1418, &pds::assistenza_730::A7_NC_COMP_CRED_CED_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_1460, &pds::assistenza_730::A7_NC_COMP_CRED_CED_C},
};

}  // namespace kal::payslip
