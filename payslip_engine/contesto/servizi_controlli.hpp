#pragma once
// The routines of other parts of the engine that the checks of a new payslip, the termination
// checks and the deadlines call, kept in one table until they are built: each entry holds the
// real routine once it exists. A check that needs an entry still null refuses the payslip with
// a message instead of going on without it; tests fill the table with their own routines.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

struct ServiziControlliBusta {
    // The month (above 0) of an earlier base payslip of the last twelve months that closed the
    // employee's current employment, with its termination data copied into the current payslip;
    // 0 none; -1 "buste" cannot be opened (context, employee code).
    int (*fnMeseBustaLicenziamentoPrecedente)(CalcoloBustaContext*, int) = nullptr;
    // The two-character termination code of the one-letter termination cause (address of the
    // payslip's cause byte, address of its two-character code, master, payslip, new-adjustment
    // record).
    void (*fnCodiceQualificaDaLettera)(char*, char*, const char*, char*, char*) = nullptr;
    // The period end (and start) of a further payslip of the month after the previous payslip
    // (context, 0, 0).
    int (*fnDataFinePeriodoEBustaPrecedente)(CalcoloBustaContext*, int, int) = nullptr;
    // Clears the payslip's tax fields with their log records (context).
    void (*sbAzzeraCampiFiscaliBusta)(CalcoloBustaContext*) = nullptr;
    // Settles the municipal surcharge of a municipality (context, municipality code of four
    // characters, its number, payslip field at 1384, other-data record, mode).
    int (*fnAddizionaleComunaleDelComune)(CalcoloBustaContext*, const char*, int, char*, char*,
                                          int) = nullptr;
};

ServiziControlliBusta& serviziControlliBusta();

// A step whose routine is not yet in the table: an error naming the step, and 1 (refused).
int fnServizioControlliMancante(const char* passo);

}  // namespace kal::payslip
