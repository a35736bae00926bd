#pragma once
// The pay items of the worker's termination and adjustment payslips of the declaration month
// (kinds 'C', 'I', 'L'), which carry their items in the payslip itself (ten item codes from 186,
// amounts from 970) and whose own mapping posts none of them.

namespace kal::filing {

// Run for the month's first payslip of the worker (kind 'A' of number 0, or kind 'B' of number 0
// when the company holds no kind 'A' payslip of the month), so that the items are posted once:
// walks the employee's payslips of the declaration period in "/usr/pag/<company>/buste" and posts
// each item of a kind 'C', 'I' or 'L' payslip whose amount is not zero and whose definition in
// "/usr/pag/base/causa" names a DM10 code (at 57, else the number at 55), with the amount taken
// positive; the posting engine books it as debit or credit by its code. `mtele` is the worker key,
// `qualifica` the qualification work record of the mapped payslip. "Errore <%d> in apertura
// archivio: %s" when the payslips cannot be opened.
void sbPostaVociPeriodoBuste(const char* parametri, const char* azienda, const char* mtele,
                             const char* dipendente, const char* busta, const char* qualifica);

}  // namespace kal::filing
