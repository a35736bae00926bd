#pragma once
// The months of the year a collaborator payslip counts for the deductions ('X' a month), and the
// months that the collaborator's other payslips of the year already count.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The payslip's twelve month marks, January first.
void sbMesiDetrazioneBustaSub(char* testo, const char* busta);
// The number of months marked in a month text.
int fnContaMesiSub(const char* testo);
// The Italian name of month 1 to 12 ("Gennaio" to "Dicembre"); "" for any other number.
const char* fnNomeMeseSub(int mese);
// Compares the payslip with the collaborator's earlier base payslips of the year: the first month
// each one shares with this payslip is taken off the copy of the months. 0.
int sbMesiDetrazioneAltreBusteSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
