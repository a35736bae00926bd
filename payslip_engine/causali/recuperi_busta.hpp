#pragma once
// Recovery rows of the month: numbered rows of a recovery item (RECCIG, RECCI2 ... RECCIF;
// RECASS, RECAS2 ... RECASF), each event of the month on rows of its own, and the rows of an
// amount carried by its personalisation.

#include <string>

namespace kal::payslip {

struct CalcoloBustaContext;

// The row whose personalisation is the name, else the first free row; -1 when the grid has
// neither.
int fnRigaDelNomeRecupero(const CalcoloBustaContext* ctx, std::string nome);
// The recoveries of the month are taken on the base payslip number 0, and on the additional
// payslip number 0 with option 'N' of a worker whose employment an earlier payslip of the last
// twelve months closed (the arrears paid after the termination).
bool fnBustaDeiRecuperi(CalcoloBustaContext* ctx, const char* busta);
// The number of the n-th row of a recovery item (1 keeps the name), or -1 past the fifteenth.
int fnCausaleRecuperoNumerata(const char* nome, int n);
// The name of the n-th row of a recovery item into `nome` (7 bytes): its sixth character is the
// number (2 to 9, then 'A' to 'F'). False past the fifteenth.
bool sbNomeRecuperoNumerato(const char* base, int n, char* nome);
// The calculation-log entry of a recovery row (RECCIG 254 ... RECASF 283), 0 for another name.
int fnCampoLogRecupero(const char* nome);
// Sets the n-th row of the recovery item with quantity, unit value and amount (rounded to the
// currency); a RECAS row carries the event's two numbers. Nothing past the fifteenth row, without a
// free row, or without a definition of that personalisation and sign admitted on the payslip.
void sbImpostaRigaRecupero(CalcoloBustaContext* ctx, const char* base, char tipo, char segno,
                           const char* quantita, const char* unitario, const char* importo, int n,
                           int primo, int secondo);
// On the base payslip number 0 (or the additional payslip number 0 with option 'N' of an
// employment an earlier payslip of the last twelve months closed), the recovery rows of the CIG
// events of the payslip's INPS position settled in its month whose authorised amount fell short of
// the integration advanced: per event a RECCIG row taking the difference back (not for the events
// the authority settles directly) and, when hours remain, a RECASS row giving those hours back at
// the hourly pay of the payslip that advanced them. Fifteen events at most.
void sbRecuperiIntegrazioneCig(CalcoloBustaContext* ctx, const char* busta);
// Payslip visitor: sets `*trovata` (an int) and stops the walk at the first payslip whose pay
// items carry both a RIMB10 and a RECTAS item; 1 goes on.
int fnFiltroBustaRimborsoRecupero(char* busta, void* trovata);
// On the same payslips, the reimbursement (RIMB10) and the recovery (RECTAS) that the
// employee's C data of the year mark as still to be paid, each on its row when not zero; nothing
// when a payslip of the year already carries both.
void sbRecuperiDatiC(CalcoloBustaContext* ctx, const char* busta);
// Sets the row of the personalisation and sign with the unit value.
void sbImpostaRigaImportoPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                           char segno, const char* unitario);

}  // namespace kal::payslip
