#pragma once
// What the stages of a payslip ask of the employee's situation in the calculation context: hired in
// the payslip's month by a company that computes the payslips of a shifted month (the stages that
// insert rows of their own then leave the payslip alone), paid a fixed amount a month.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the company computes the payslips of a shifted month (company byte 569 'S') and the
// employee was hired in the payslip's year and month; the surcharge rows and the tax-assistance
// withholdings then are left alone.
int fnOpzioneDittaDataDipendenteMese(const CalcoloBustaContext* ctx);
// 1 when the employee is paid a fixed amount: qualification pay code "O2" or "I2", or the
// master's fixed-amount flag 'S', with a monthly quantity that is not zero.
int fnDipendenteConImportoFisso(const CalcoloBustaContext* ctx);

}  // namespace kal::payslip
