#pragma once
// The recovery of the previous year's severance pay paid to the INPS treasury fund (item CF30):
// once the company's substitute tax on severance pay of the year before is computed in final
// form, the negative balances of the employees' numeric cards of that year are given back to
// the company, in the month the accrual record names.

namespace kal::filing {

// The employee walk of the recovery: kind 2 walks the company's employees of the year before the
// run's year (other kinds walk nothing). An employee counts when he carries an INPS position
// number whose position record (the centralised one when the company has one) has the code of
// the company declaration record's position (`denuncia`, an mtele "DC" record) and his numeric
// card of that year is read. A negative amount at 2029 of the card is added to `totale` (7-byte
// decimal) and recorded, made positive, as item "CF30" of the employee's reconciliation record:
// the worker fields of the parameter record (109, 11, 13, 15) are the employee's for that
// posting and cleared afterwards. An employee archive that cannot be opened ends the walk.
void sbScorriDipendentiAccantonamentoTFR(int tipo, char* totale, char* parametri,
                                         const char* azienda, const char* denuncia);

// The recovery under the company declaration record of a position: when the accrual record of
// the year before is final ('X' at 71) and its month (26) is the run's month, the walk above and,
// when its total is negative, "CF30" posted with the total made positive. A missing accrual
// archive ends the step without a message. Always 0.
int sbRecuperoCF30AnnoPrecedente(char* parametri, const char* denuncia, const char* azienda);

}  // namespace kal::filing
