#pragma once
// The messages of the collaborators' payslip engine: errors through the base library's error
// box (code 99), notices and questions through its message box, whose answer 0 means yes.

#include <string>

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbErroreSub(const std::string& testo);
int fnMessaggioSub(int riga, int colonna, int riservato, int stile, const std::string& testo);
// The refusal of a step that this engine does not compute yet, or of one whose data are missing:
// the message is shown, kept in the context for the front, and the operation stops there.
void sbRifiutaCalcoloSub(CalcoloBustaSubContext* ctx, const std::string& testo);
// A failure its step has already shown: the operation stops with that reason (unless one is
// kept already), not shown again.
void sbFermaGiaMostratoSub(CalcoloBustaSubContext* ctx, const char* testo);

}  // namespace kal::collab
