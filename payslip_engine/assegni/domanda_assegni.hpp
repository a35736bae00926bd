#pragma once
// The employees who lack the online family-allowance application: non-agricultural workers with
// family-allowance data whose allowance table asks for it.

namespace kal::payslip {

// The family-allowance routines this query relies on (year, month, employee, amounts or null: 1
// when the data C carry the month's amounts; year, employee: 1 when the supplementary master of
// the year marks the allowance). While one is not set the query shows that it is missing and
// answers 0.
struct ServiziDomandaAssegni {
    int (*ANF_fnImportiINPSAssegniEx)(int anno, int mese, int dipendente, char* mensile,
                                      char* giornaliero) = nullptr;
    int (*fnFlagAssegniAnagraficaSupplementare)(int anno, int dipendente) = nullptr;
};
ServiziDomandaAssegni& serviziDomandaAssegni();

// 1 when the employee is a non-agricultural worker whose allowance table (tabass) marks the
// online application and who has neither the month's amounts in his data C nor the previous
// year's supplementary mark; else 0.
int fnIsDipNonAgricoloSenzaDomandaTelematica(int azienda, int dipendente, int mese, int anno);

}  // namespace kal::payslip
