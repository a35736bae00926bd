#pragma once
// The items of the INPS treasury fund for severance pay (TFR) of a worker's month: the fund
// amount of a termination or settlement payslip with its "PF10", "PA10" and "PF30" postings, the
// "PF30" amounts already in the reconciliation archive, and the check, run before a month's
// computation, that the substitute tax on severance pay was computed in final form.

namespace kal::filing {

// The fund amount of the payslip (2,048 bytes; written at 1435 and the payslip rewritten in
// "buste" of the current folder): kinds 'C' and 'I' pay the part of the severance pay above the
// amounts already accounted for, kind 'L' the fund's settlement amounts. The amounts are added to
// the worker's tele_p record (`teleP`: 465 "PF10", 472 "PA10", 516 and 530 "PF30") and posted to
// the reconciliation. 0 done; -1 when the payslip could not be rewritten (shown); 1 when the four
// tele_p totals are all still zero. The second argument is not used.
int fnPostaFondoTesoreriaBusta(const char* parametri, const char* nonUsato, char* busta,
                               char* teleP);

// 1 when the employee's reconciliation records of the month hold "PF30" (their amounts added to
// `totale`, a 7-byte decimal, when given); 0 when they do not or "PF30" is not in the DM10
// tables; -1 when tele_ril cannot be opened (shown).
int fnSommaPF30TeleRil(int azienda, int dipendente, int anno, int mese, char* totale);

// For each company of the selection list (its code written into the parameters at 111) that pays
// severance pay into the treasury fund, notes in the run log when the balance (January) or the
// advance (November) of the substitute tax is still to be computed in final form.
void PAG_fnImpostaSostitutivaTFR_Definitivo(char* parametri, int numeroAziende,
                                            const char* percorsoLista);

}  // namespace kal::filing
