#pragma once
// Whether the family allowance may be paid in a new payslip: the employee's documentation handed
// in (payslip byte 121), decided from the tables and the employee's data where they answer, asked
// of the user otherwise, with the children at their age limit and the recount of the family unit.

namespace kal::payslip {

struct CalcoloBustaContext;

// The family-allowance routines of the additional pays and of the family unit that the
// documentation check calls. A check that needs an entry still empty stops the payslip's
// calculation with the engine's message naming the routine; tests fill the entries.
struct RoutineDocumentazioneAssegni {
    // 1 when the qualification and the supplementary master grant the allowance (context).
    int (*fnAssegniFamiliariDaQualifica)(CalcoloBustaContext*) = nullptr;
    // 1 when the employee's data C of the month carry the allowance amounts, else the
    // qualification test (context, full amount, monthly amount, daily amount, each or none).
    int (*fnAssegniFamiliariDaDatiC)(CalcoloBustaContext*, char*, char*, char*) = nullptr;
    // 1 when the supplementary master of the year holds the family-allowance flag (year,
    // employee).
    int (*fnFlagAssegniAnagraficaSupplementare)(int, int) = nullptr;
    // Recounts the family unit less the children given, with the host's family window when the
    // flag is set (context, children left out, window flag); 1, or the host's answer.
    int (*fnAggiornaNucleoFamiliareAssegni)(CalcoloBustaContext*, int, int) = nullptr;
};

RoutineDocumentazioneAssegni& routineDocumentazioneAssegni();

// The answer of the check when a routine it needs does not exist yet (its message shown): the
// calculation stops.
inline constexpr int DOCUMENTAZIONE_NON_DISPONIBILE = -98;

// Sets payslip byte 121 ('S' handed in or not needed, 'N' not: the payslip's allowance days are
// then 0) and recounts the family unit where the check asks it. 0, or
// DOCUMENTAZIONE_NON_DISPONIBILE.
int fnChiediDocumentazioneAssegniFamiliari(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
