#pragma once
// The routines of other parts of the engine and of the payroll services that the operation frame
// (the context set-up of an operation and the operation itself) calls. Each entry holds the real
// routine once it exists; an entry that is still null is a step the frame cannot take yet: the
// employee reading and the mode routines make the frame refuse the operation, every other step is
// left out. The frame's tests fill the table with their own routines.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

struct PassiBusta {
    // End-of-apprenticeship check of a new payslip (context or null, payslip, company, row or
    // null, mode, proceed flag out, check kind).
    int (*fnControlloFineApprendistato)(CalcoloBustaContext*, char*, int, char*, int, int*,
                                        int) = nullptr;
    // Employee master (buffer, year, employee, 1, 1): 0 read.
    int (*fnLAVAccessoAnagraficaDipendentiW32)(char*, int, int, int, int) = nullptr;
    int (*fnCaricaTabelleBase)(CalcoloBustaContext*, char*) = nullptr;
    // The deduction table's year (1: no table) and the tax values of the period (below 0: a
    // table could not be read).
    int (*fnControllaTabellaDetrazioni)(CalcoloBustaContext*) = nullptr;
    int (*sbCaricaTabelleAltriDati)(CalcoloBustaContext*, char*) = nullptr;
    // Calculation log of the payslip: transfer (payslip, 0, final flag, company).
    int (*riporta_db_log)(CalcoloBustaContext*, char*, int, int, int) = nullptr;
    // Mode routines: new payslip (first operation buffer), open payslip.
    int (*fnGestioneNuovaBusta)(CalcoloBustaContext*, char*) = nullptr;
    int (*fnApriBusta)(CalcoloBustaContext*) = nullptr;
    // Completion steps.
    void (*sbRicalcoloFinaleBusta)(CalcoloBustaContext*, char*, int) = nullptr;
};

// The table the frame uses.
PassiBusta& passiBusta();

}  // namespace kal::payslip
