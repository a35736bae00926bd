#pragma once
// The hiring exemption of the month for one payslip of an employee: whether the worker's
// exemption applies to the declaration month, its quota for the days the month's payslips cover
// and the contributions available to absorb it, written into the worker's tele_r record (1476
// quota, 1483 available, 1490 applied, 1581-1616 the contributions and what the exemption may
// not absorb, 1692 kind, 1827 'S' after the 50 % cut). The two-part kinds (11, 13, 15, 23) are
// posted at once; every other kind is queued in "mtele700" of the work folder for the company
// finalisation, which posts it once all the payslips of the company are known.

namespace kal::filing {

// Runs the step for the payslip. `teleR` is the worker's tele_r work record (at least the
// 2,252 bytes that hold the event groups 11 and 12), `teleR2` the tele_r2 record; both are
// changed in memory only, the caller writes them. `altriDati` is not read.
void sbCalcolaEsoneroAssunzione(const char* parametri, const char* recordAzienda,
                                const char* dipendente, const char* datiSupplementari,
                                const char* busta, const char* altriDati,
                                const char* nuovoConguaglio, const char* recordLavoratore,
                                char* teleR, char* teleR2);

// After the month's step: a worker of kinds 22-23 (November 2020 to January 2021), 25-26 (same
// months) or 29-32 (September and October 2023) whose tele_r work record holds arrears in its
// event groups but no figures of its own month is queued in "mtele700" all the same, so that the
// company finalisation brings his totals forward.
void sbAccodaEsoneroConArretrati(const char* parametri, const char* datiSupplementari,
                                 const char* busta, const char* recordLavoratore,
                                 const char* teleR);

}  // namespace kal::filing
