#pragma once
// The leave ledger of the payroll area: the residues of holidays ('F'), leave ('P') and other
// absences ('A') that a payslip finds, by accrual year, after the movements of earlier payslips.
//
// The ledger is the company's archive "feper" (256-byte records, opened by its bare name in the
// current company folder, read through key 4: family 0, year 1, month 3, employee 5, payslip
// number 7, record type 9, sub-code 10, letter 11). Residue records (type '1') hold five accrual
// year slots; movement records (type '8') hold a quantity in days or hours.

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_FEPER = 256;

// 1 when the new ledger is in force for the year: from 2011 always; before, when the environment
// variable NEW_FERIE_PERMESSI_ALTRI begins with '#'.
int fnNuovaGestioneFeriePermessi(int anno);

// The accrual year whose residues expire in the month for the family ('F', 'P', 'A'), with the
// term of the employee's contract; with `sempre` set whatever the month. -1 when the ledger does
// not apply to the family for the company (payroll company record) or the month is not the
// expiry month.
int fnAnnoScadenzaResiduiFeper(const char* recordAzienda, const char* dipendente, int anno,
                               int mese, int sempre, char famiglia);

// Converts a leave quantity (7-byte decimal) between hours and days for the employee: `unita`
// 'G' converts days into hours, any other letter hours into days. The result (7-byte decimal)
// is 0 when the hours per day are 0.
void fnConvertiOreGiorniFeriePermessi(const char* dipendente, const char* busta,
                                      const char* quantita, char* risultato, char unita);

// The employee's residue record of the family as it stands for the payslip (year, month, number
// of the payslip), after the movements of earlier payslips; the five slots sorted by accrual
// year, most recent first. 1 when a residue record was found (copied to `residui`, 256 bytes),
// else 0 (also when the new ledger is not in force or the ledger cannot be opened, shown).
int fnLeggiResiduiFeper(const char* recordAzienda, const char* dipendente, char* residui,
                        char famiglia, const char* busta);

}  // namespace kal::filing
