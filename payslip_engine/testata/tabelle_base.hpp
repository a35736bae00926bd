#pragma once
// The base tables of the period: the values of the shared payroll tables that hold for the
// payslip's employee and period, copied once into the context before the payslip is computed.

namespace kal::payslip {

struct CalcoloBustaContext;

// The qualification's pay percentage (121) and second percentage (107) of the qualification
// table, for the payslip's pay period, into the payslip (1923 and 1944). A qualification that is
// not in the table leaves the payslip as it was. 0 done (also when not found); -1 when the table
// cannot be read (told by the reader; nothing is written).
int sbCaricaPercentualiQualifica(CalcoloBustaContext* ctx, int qualifica);
// The company's contract amount of the employee (`anagrafica`, the context's master) into its
// 1930, for a company that keeps the reliefs in the contract table (company 456 "S"): the
// contract's amount of the employee's relief class (master 642, or company 457 when blank: "1"
// the first column, any other the second); the "D" amount for a category "D" qualification when
// the contract has one; reduced by the master's 1923 percent for the categories "3" and "5";
// none for the categories "4" and "A" or a full percentage of 100 in "3" and "5". The amount is
// cleared first. 0 done; 1 when the company archive cannot be opened or read (told) or the
// contract table cannot be read.
int sbCalcolaImportoContrattoDitta(CalcoloBustaContext* ctx, char* anagrafica);
// Clears the conventional pay of the building workers' fund in the context's fund items: the
// conventional pay table's code, its valid-from date, the five options (blank) and the four
// conventional values.
void sbAzzeraValoriConvenzionaliCassaEdile(CalcoloBustaContext* ctx);
// Whether the employee's contract (kind '1', master contract and level) is held by periods (1530
// "P") and one of its period records, of the first period group met, is dated in the payslip's
// month: `*conPeriodo` receives 1 when one is, 0 when none is; a contract that is missing or not
// held by periods leaves it as it was. Returns 0.
int fnContrattoConPeriodoNelMese(CalcoloBustaContext* ctx, int* conPeriodo);

// The contract record '1' of the employee's contract and level into `record`: the reader's answer.
int leggiContratto(const CalcoloBustaContext* ctx, char* record, int conversione);

}  // namespace kal::payslip
