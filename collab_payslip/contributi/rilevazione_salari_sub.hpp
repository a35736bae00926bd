#pragma once
// The wage-cost survey figures of a collaborator payslip, kept in its RBuste record: up to three
// cost items (pay, contributions, other costs), their total and the INAIL cost.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Mode 0 reads the context's current rows, mode 1 the stored payslip's pay items.
void sbRilevazioneSalariSub(CalcoloBustaSubContext* ctx, int modo);

// The length of the message a failure of `fnAdeguaBustaPagaRilSalariSub` writes, terminator
// included: the caller's buffer holds at least this many bytes.
inline constexpr int LUNGHEZZA_MESSAGGIO_RILEVAZIONE = 256;
// A stored payslip (`busta`, its record of the company `ditta` in work in the current folder)
// brought in line with the wage-cost survey: its master and its other data, new-adjustment and
// RBuste records read, the survey figures worked out from its stored pay items and the RBuste
// record written back. 0 done; -1 to -5 when the master, the other data, the new-adjustment
// data or the RBuste record cannot be read or the RBuste record written, with the message.
int fnAdeguaBustaPagaRilSalariSub(const char* busta, int ditta, char* messaggio);

}  // namespace kal::collab
