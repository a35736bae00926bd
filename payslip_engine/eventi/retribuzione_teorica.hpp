#pragma once
// The theoretical monthly pay of a payslip: what the month would have paid had the employee
// worked all of it, from the ordinary pay, the working days and hours of the month on the
// employee's calendar and timetable, and the pay items that count for it. The calendar side is a
// strip of day kinds over the 72 months that end with the payslip's month, built from the work
// calendars ("calenda") and turned by the employee's timetable; a month's days and hours are
// counted on it.
//
// `periodo` is the period block of the caller (year at 19, month at 21, company at 111).

#include <cstdint>

namespace kal::payslip {

inline constexpr int MESI_STRISCIA = 72;
inline constexpr int CELLE_STRISCIA = MESI_STRISCIA * 42;

// Adds the theoretical monthly pay of the payslip to the amount at 800 of `uscita` (a monthly
// declaration record); `causali` is the payslip's stored pay-item record.
void sbRetribuzioneTeoricaMensile(const char* periodo, const char* ditta, const char* anagrafica,
                                  const char* busta, char* uscita, const char* causali);

// 1 when the company works with timetables and the employee's attendance summary of the month
// carries a resumption date.
int fnIsGiornoRipresaConData(const char* ditta, int dipendente, int anno, int mese);

// The working days and hours of the payslip's month on the strip, and those inside the payslip's
// period (from its start to its end date, else to the payslip's date). Hours are 7-byte decimals.
void sbGiorniOreMeseCalendario(const char* periodo, const char* ditta, const char* anagrafica,
                               const char* busta, int* giorni, int* giorniPeriodo, char* ore,
                               char* orePeriodo);

// Proportions `importo` (7-byte decimal, in and out) from the full units to the units worked, or,
// for a part-time payslip paid by the hour with its hours at 1237 (`ore1237`, may be null), by
// the divisor to those hours (or to `ore`).
void sbProporzionaRetribuzione(const char* anagrafica, const char* busta, char* importo,
                               const char* unitaPiene, const char* unitaLavorate,
                               const char* divisore, const char* ore, const char* ore1237);

// The construction-sector supplements of the theoretical pay into `importo` (7-byte decimal,
// set), for an employee registered with a building workers' fund (master 110) whose two table
// records ("/usr/pag/base/tabcae", kinds '2' and '3') exist: the fund's percentage of the pay
// elements of kind 'G', fifteen per cent of the fund's theoretical contributions when the table
// counts them, and the items of fund kinds '4' and '5' at their own fund percentage. `secondo` is
// left as the caller gave it.
void sbSupplementiEdili(const char* periodo, const char* ditta, const char* anagrafica,
                        const char* busta, const char* causali, char* importo, char* secondo);

// The construction pay elements of kind `tipo` ('G' or 'A') into `importo` (7-byte decimal, set):
// the payslip's four pay amounts and its heading items ('T') of the fund kinds the kind takes
// ('1', '3', '4' for 'A'; '1', '2' for 'G'), brought to the month's working days and hours and to
// the payslip's period as the ordinary pay is; then the body items ('C') that count for the
// reference pay, of the same kinds.
void sbSommaVociEdili(const char* periodo, const char* ditta, const char* anagrafica,
                      const char* busta, const char* causali, char* importo, char tipo);

// The fund's contributions of a whole month (7-byte decimal into `importo`, set) from the 15
// payment items of the fund table's main record `tabella`, each for the company's and the
// worker's share: a percentage item on `paga` (7-byte decimal), an item of the employee's
// category at its rate per hour of the month's paid hours (`sbOreMeseRetribuite`) or per day
// (those hours over the master's daily hours), counted twice with `modo` 'P'.
void sbContributiEdiliTeorici(const char* periodo, const char* ditta, const char* anagrafica,
                              const char* busta, const char* causali, const char* tabella,
                              const char* paga, char* importo, char modo);

// The paid hours of the payslip's month into `ore` (7-byte decimal, set): the working days,
// weekday holidays, 4 November and 'R' days of the month on the employee's calendar (patron saint
// set) at the master's daily hours, less the hours of the payslip's RETFIG items (their days at
// the daily hours). 0; 1 when the calendar archive cannot be opened (told, 0 hours).
int sbOreMeseRetribuite(const char* periodo, const char* ditta, const char* anagrafica,
                        const char* busta, const char* causali, char* ore);

// Builds the strip (CELLE_STRISCIA bytes) of the 72 months that end with (anno, mese): each
// month's calendar (a standard one where the archive has none), the patron-saint holiday, the
// timetable; the cells that are no day are then dropped, so that the days follow one another
// (the rest of the strip is blank). 0 done, 1 the calendar archive cannot be opened.
int fnStrisciaGiorniCalendario(const char* anagrafica, const char* ditta, const char* periodo,
                               const char* busta, char* striscia, int anno, int mese);

// The index in the strip of the first day of (mese, anno); -1 before the strip's first month.
int fnPosizioneMeseInStriscia(const char* periodo, int mese, int anno);

// Turns the 42 cells of a month by the employee's timetable: a rest day with hours becomes a
// working day ('S' 'X', 'D' and some 'E' 'Y'), a working day without hours a day off ('K' on the
// rotation's rest days, else 'Z'; 'F' 'W').
void sbApplicaOrarioStriscia(const char* anagrafica, const char* ditta, const char* busta,
                             char* celle, int anno, int mese);

// The hours of the attendance record of the day `data` into `ore` (7-byte decimal): its hours and
// those of its absence events; on a Saturday without hours, the timetable's Saturday hours. 1 when
// the day has an attendance record.
int fnOreGiornoPresenzeProspetto(const char* busta, char* ore, int32_t data, const char* periodo,
                                 const char* ditta, const char* anagrafica);

// 1 for a vertical part-timer counting every day, whose month has more than 22 full units, unless
// the payslip is paid by the hour with the part-time kind 'R'.
int fnIsVerticaleOltre22(const char* anagrafica, const char* busta);

// 1 when the payslip is paid by the hour ('P' at 187).
int fnIsPagaOrariaPart(const char* busta);

}  // namespace kal::payslip
