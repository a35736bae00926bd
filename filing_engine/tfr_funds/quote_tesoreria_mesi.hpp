#pragma once
// The worker's severance-pay quotas paid into the INPS treasury fund, gathered month by month
// into a twelve-month array (12 consecutive 7-byte decimals, entry k - 1 for calendar month k):
// one payslip's quota, and the quotas of the payslips of a span of months.

#include <functional>

namespace kal::filing {

// Which payslips a scan of the quotas takes by their qualification row: the agricultural
// declaration takes only those whose row can be read, the employees' declaration also those
// without one (their contributions are then left out, their quota still counts).
enum class RigaQualificaTfr { Richiesta, Facoltativa };

// Called for each payslip a scan takes, once its quota is in the array: the payslip and its
// qualification row (null when it could not be read).
using VisitaBustaTfr = std::function<void(const char* busta, const char* qualifica)>;

// Adds the quota of the base or additional payslip `busta` (its decimal at 1734) to the entry of
// the payslip's month in `mesi`, and 1 to `contatore` (when given) when the payslip carries one.
// A quota equal to the payslip's divisor (328) of a month after the worker's fund choice (1522)
// and before the run's month is net of the fund's rate (the employee's 1379, else the fund
// table's 122) when the worker's payslips of that month hold an item of class "COTFRM".
// `dipendente` is the employee master record; the company is the run's.
void fnTfrMeseCorrente(const char* parametri, const char* dipendente, const char* busta,
                       char* mesi, int* contatore);

// Walks the employee's base and additional payslips of `anno` from month `daMese` to month
// `aMese` (a month of 0 or less is month 12 minus its absolute value of the year before) and
// adds each one's quota (`fnTfrMeseCorrente`) when its new-adjustment data can be read, its
// qualification row too unless `riga` says it may be missing, and, with the worker's declaration
// record `mtele` (may be null), when its month does not already declare the treasury-fund quota
// "CF01"; `visita`, when given, is then called with the payslip. 0 done; -1 when the payslip
// archive cannot be opened ("Errore <%d> in apertura archivio: buste" shown).
int fnTfrMesiRapporto(const char* parametri, const char* mtele, const char* dipendente, int anno,
                      int daMese, int aMese, char* mesi, int* contatore,
                      RigaQualificaTfr riga = RigaQualificaTfr::Richiesta,
                      const VisitaBustaTfr& visita = {});

}  // namespace kal::filing
