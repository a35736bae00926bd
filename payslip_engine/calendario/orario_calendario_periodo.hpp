#pragma once
// The work timetable or calendar the payslip's period is computed with.

namespace kal::payslip {

struct CalcoloBustaContext;

// With the company's attendance management the employee's timetable in "/usr/pag/base/orari",
// otherwise the calendar of the employee's calendar code and the payslip's year in
// "/usr/pag/base/calenda". When it is missing the host is asked for the code to use (action 3
// with the timetable's key record, action 2 with the year); its answer becomes the code of the
// operation. 0 go on; 1 stop (an archive cannot be opened, with its message, or the host gave no
// code).
int fnCaricaOrarioCalendarioPeriodo(CalcoloBustaContext* ctx);

// The same check of the employee's timetable or calendar, but the code the host chooses is
// stored as the master's calendar code and the employee master written back. 0 go on; 1 stop.
int fnVerificaCalendarioOrarioDipendente(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
