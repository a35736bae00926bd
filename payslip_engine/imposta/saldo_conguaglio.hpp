#pragma once
// The net tax of the year at the year-end and termination adjustment: the gross tax less the
// deductions, less the further deduction for large families and the other data's credit as far
// as the tax absorbs them (what it cannot absorb is paid through the items UDATT and RIMDTL); a
// net tax of 12.00 or less is not charged; the solidarity contribution still due is added. And
// the year's tax the payslip records once the balance is distributed.

namespace kal::payslip {

struct CalcoloBustaContext;

// The net annual tax into the context's new-adjustment record `conguaglio`
// (AB_NC_IMPOSTA_NETTA_ANNUA), with the further deduction absorbed and paid
// (AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA, _UDATT), the credit absorbed (AB_NC_CREDITO_ALTRI_DATI) and
// the tax not charged (AB_NC_IMPOSTA_NON_ADDEBITATA). `busta` is not read: the context's payslip
// is.
void sbCalcolaImpostaNettaAnnuaConguaglio(char* busta, char* conguaglio, CalcoloBustaContext* ctx);

// The year's tax into payslip BU_IMPOSTA_ANNUA from the record's tax due and tax withheld: a
// termination payslip whose tax due is below the tax withheld records the tax withheld less the
// credit part the balance set aside.
void sbRiportaImpostaAnnuaInBusta(char* busta, const char* record, const char* anagrafica);

}  // namespace kal::payslip
