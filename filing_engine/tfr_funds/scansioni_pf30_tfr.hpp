#pragma once
// The severance pay (TFR) paid into the INPS treasury fund that the numeric card carries, taken
// into the worker's tele_p record of the month ("PF30") once the company's substitute tax on
// severance pay was computed in final form.

namespace kal::filing {

// The advance: when the company's accrual record of the run's year is final ('X' at 70) and its
// month (3) is the run's month, a positive amount at 2016 of the employee's numeric card of the
// employee record's year is added to tele_p 530 and recorded under "PF30".
void sbPostaPF30AccantonamentoTFR(char* teleP, const char* parametri, const char* dipendente);

// The balance: when the accrual record of the year before is final ('X' at 71) and its month
// (26) is the run's month, the amount at 2029 of the employee's numeric card of the year before:
// a positive one is added to tele_p 530 and recorded under "PF30", a negative one is added, sign
// reversed, to tele_p 728. `recordAzienda` is the payroll company record.
void sbPostaPF30NumericaTFR(char* teleP, const char* parametri, const char* dipendente,
                            const char* recordAzienda);

}  // namespace kal::filing
