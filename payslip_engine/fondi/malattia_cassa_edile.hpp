#pragma once
// The building workers' fund (Cassa Edile) table tests and the fund's bases of a payslip: whether
// a table carries rates, which table the worker's option names, the three hourly pays of the
// fund's bases, the month's workable hours from the calendar, the sickness step that sets the
// sickness amount, the gratuity and provision bases and the fund's taxable base, and the total
// rate of the items that bear the 15% surcharge.

#include <cstdint>

#include "payslip_engine/regole_comuni/archivio_cassa_edile.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the payslip's table (code at 110) is found and its six rates are all zero; else 0 (a
// table that cannot be read counts as a table with rates).
int fnCassaEdileSenzaAliquote(const char* busta);

// The three hourly pays of the fund's bases (7-byte decimals): p1 the fund base, p2 the provision
// and sickness amount, p3 the gratuity. Each is the payslip's hourly pay less, by the row's fund
// subjection digit, the hourly share of the contract rows; when the table names a conventional
// pay table that fits the payslip, the conventional hourly pay of the worker's level replaces p2
// and p3 (table option 1238 '1' or '2') and p1 (option 1234 '1' or '2'). True.
bool sbPagheOrarieCassaEdile(CalcoloBustaContext* ctx, char* p1, char* p2, char* p3);

// The sickness step, after the sickness integration: `ore` holds the month's sickness hours and
// receives the hours the gratuity and provision bases were computed on. 0 done; 1 stopped (a
// message was shown and the payslip is not to be saved).
int sbCalcolaDifferenzaMalattiaCassaEdile(CalcoloBustaContext* ctx, char* ore);

// The month's sickness provision (payslip 971) and the provision's sickness difference, from the
// sickness amount (964) and the table's percentages.
void sbAggiornaAccantonamentoMalattiaCassaEdile(CalcoloBustaContext* ctx, const char* tabella);

// The fund's bases on the conventional hourly pay, for a table that names a conventional pay
// table fitting the payslip (else nothing): the fund base (option 1234) and the gratuity and
// provision bases (option 1238) on the hours worked with the sickness and injury hours ('1') or
// on the month's workable hours less the injury's compensated days ('2'), the holiday rows, the
// waiting hours and the day of the injury valued at the conventional pay. `altriDati` goes to the
// sickness integration that counts the month's sickness hours.
void sbBasiRetribuzioneConvenzionaleCassaEdile(CalcoloBustaContext* ctx, char* altriDati);

// The injury statements of the payslip's month (archive "infor"): their waiting days (statement
// day count) into `giorni` (7-byte decimal) and the working days of their two compensation bands
// into `giorni1` and `giorni2`. All zero when the archive cannot be opened. 0.
int fnGiorniInfortunioInfor(CalcoloBustaContext* ctx, const char* busta, char* giorni, int* giorni1,
                            int* giorni2);

// 1 when a filled row is the day of an injury or its lost hours or days (CARINF, HHLINF,
// GGLINF), else 0.
int fnPresenzaCarenzaInfortunio(const CalcoloBustaContext* ctx);

// The removal of a sickness waiting-day row n (MCAREN, CARRIM) takes its hours, at the
// conventional hourly pay when the table values the provision on it, else at the payslip's, off
// the sickness amount and the provision base, and their share at the sickness gratuity
// percentage off the sickness gratuity unless the table keeps none; the sickness provision
// follows. Only for a table without a sickness rate whose
// sickness rule is on.
void sbDifferenzaMalattiaMCARENCassaEdile(CalcoloBustaContext* ctx, int n);

// `importo` at the total rate of the table's items that bear the 15% surcharge (worker and
// company), rounded, into `risultato`; 0, or 1 when the workable hours cannot be counted.
int fnRitenuteCassaEdileSoggette15(CalcoloBustaContext* ctx, const char* importo, char* risultato);

}  // namespace kal::payslip
