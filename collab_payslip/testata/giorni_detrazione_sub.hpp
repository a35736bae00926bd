#pragma once
// The deduction days of a collaborator payslip: for each month the payslip counts, the days from
// the start of the period (or of the contract) to the end of the period (or of the
// collaboration).

namespace kal::collab {

struct CalcoloBustaSubContext;

// Mode 0 stores the days into the payslip and answers 0; mode 1 answers them and leaves the
// payslip as it was.
int fnCalcolaGiorniDetrazioneSub(CalcoloBustaSubContext* ctx, int modo);
// The days of a new payslip of the ordinary operations.
void sbImpostaGiorniDetrazioneSub(CalcoloBustaSubContext* ctx);
// Neither deduction switch of the collaborator's master is set ('N' both): no deduction days.
bool fnSenzaDetrazioniSub(const CalcoloBustaSubContext* ctx);
// No deduction days: the collaboration ended in another month than the payslip's.
void sbAzzeraGiorniDetrazioneSub(CalcoloBustaSubContext* ctx);
// The days of a new payslip rebuilt by "DIP1", "DIP2" and "DIP3".
void sbImpostaGiorniDetrazioneDIPSub(CalcoloBustaSubContext* ctx);
// The deduction days of the contract (mode 1 answers them, mode 0 stores them, 0 for a contract of
// an earlier year).
int fnGiorniDetrazioneContrattoSub(CalcoloBustaSubContext* ctx, int modo);
// The calendar days of the payslip's period, both ends included.
int fnGiorniCalendarioPeriodoSub(const CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
