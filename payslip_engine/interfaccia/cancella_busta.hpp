#pragma once
// The deletion of a payslip with its companions and the settling of the payslips around it: the
// previous payslip of the month reopened, and the year-end adjustment of a deleted payslip moved
// back onto the payslip before it.

namespace kal::payslip {

struct CalcoloBustaContext;

// Deletes the payslip (the context's record buffer takes a copy of it) and its companions, each
// record only where it is stored; then a home worker's main base payslip updates the home-work
// archive. 0 done; 1 when an archive could not be opened (nothing deleted) or a deletion failed
// (shown).
int fnCancellaBustaArchiviLetti(CalcoloBustaContext* ctx);

// Deletes the payslip of `immagine` (its kept copy) and its companions, then settles the
// payslips around it: the main base payslip leaves them alone; in the adjustment month the
// adjustment goes back to the previous payslip; every payslip but the main base one reopens the
// previous payslip of the month. 1 done; 0 when the deletion could not be made (shown).
int fnCancellaBustaArchivi(CalcoloBustaContext* ctx, const char* immagine, char* altriDati,
                           char* datiSBuste, char* datiBusteCE);

// After the current payslip was deleted (`modo` 1) or abandoned (0), reopens the payslip of the
// month before it: its additional-pay accrual run again, its youth-guarantee incentive when it is
// the main base payslip, its superseded mark cleared. The current payslip stays in the context.
// 0 done or nothing to do; 1 failure (shown).
int fnRiapriBustaPrecedenteMese(CalcoloBustaContext* ctx, char* altriDati, int modo);

// Moves the year-end adjustment of the deleted current payslip onto the nearest earlier base
// payslip of the month, which is marked recalculable, loses its INPS base and amount 384 from the
// month's totals of the context, is calculated again and rewritten with its companions and log;
// the receiving payslip is left in the context. 1 (failures are shown); 0 when its calculation
// stopped: it is then not rewritten and stays as stored, marked recalculable.
int fnSpostaConguaglioSuBustaPrecedente(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                        char* datiBusteCE);

}  // namespace kal::payslip
