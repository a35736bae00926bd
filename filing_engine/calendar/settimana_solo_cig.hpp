#pragma once
// Weeks made only of CIG days: the days of the payslip's authorised CIG events whose hours take
// the whole day are marked in a copy of the worker's day classes, and a week whose days of the
// payslip are all such days (or not workable) is a CIG-only week.

namespace kal::filing {

// CIG families of the payslip's event rows (evcigbs type at 10): ordinary (types 1, 3, 6, 7, 8,
// 10), extraordinary (2, 4), by derogation (5).
constexpr int FAMIGLIA_CIG_ORDINARIA = 0;
constexpr int FAMIGLIA_CIG_STRAORDINARIA = 1;
constexpr int FAMIGLIA_CIG_DEROGA = 2;

// The run's CIG-week indicator of the worker in work: the builders clear it before each worker;
// fnIsSettimanaSoloCig raises it to 1 when it finds a week with CIG events of the payslip.
int& indicatoreSettimaneCig();

// 1 when week `settimana` (of the payslip's year) is made only of CIG days: the payslip has no
// item of class "CIGOIA" or "CIGSIA" among its pay items `voci` (cbuste), its CIG events mark
// days (fnMarcaGiorniCigDaEventi, the three families), and the week's days within the payslip's
// period (to its end, unless the company takes CIG hours of the month before (569 'S') and an
// "RC" record `record` has a week across two months) hold CIG days and neither working days
// ('L', 'X', 'Y') nor the classes 'C', 'E', 'F', 'R', 'W'. `classi` is the employee's day-class
// string (LUNGHEZZA_CLASSI_GIORNO), not changed. 0 otherwise.
int fnIsSettimanaSoloCig(const char* parametri, const char* azienda, const char* dipendente,
                         const char* busta, int settimana, const char* classi, const char* voci,
                         const char* record);

// Marks with '#' in `classi` (a copy of the day-class string) the days of the payslip's CIG
// events of family `famiglia` whose CIG hours are not below the day's hours: without the
// attendance option (company 424) the item's hours spread over the event's working days against
// the payslip's hours per day, with it the attendance sheet's CIG hours ("CIG", or "CIS" for the
// extraordinary family) against the timetable's hours. Days of class 'C', 'F', 'R', 'W' keep
// their letter. `*trovato` becomes 1 when an event of the family is met. 0; 1 when the company's
// evcig cannot be opened.
int fnMarcaGiorniCigDaEventi(int famiglia, const char* parametri, const char* azienda,
                             const char* dipendente, const char* busta, const char* voci,
                             char* classi, int* trovato);

}  // namespace kal::filing
