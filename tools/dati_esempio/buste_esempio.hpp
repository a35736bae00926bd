#pragma once
// The sample company's payslips of the month that the payslip engine computes.

#include <cstdio>
#include <string>

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The masters and other data of the year of the sample company's leavers: the 13th month accrued
// and paid by the month (the monthly update carries each month's accrual onto the other data),
// and the residence (Rome, Lazio, with the ordinary calculation of the regional surcharge) their
// termination's adjustment takes the surcharges by. 0 done, non-zero on failure.
int scriviAnagraficheCessati(const generatore::Azienda& a);

// Computes and saves, through the payslip engine's own operations, the month's base payslip of
// every clerk of the sample company whose payslip the builder left to the engine (a leaver's
// year as `calcolaAnnoCessati` makes it), over the master data and payroll tables already
// written, so that the monthly declaration reads the engine's records. The engine's messages and
// the payslips' figures go to the file `registro`. 0 done, non-zero when a payslip could not be
// computed or saved (with a message on the standard error naming the clerk and the file).
int calcolaBusteEsempio(const std::string& registro);

// The employee's payslips of `mese`/`anno` in company `ditta` carried onto his numeric card of the
// year by the engine's posting, as the monthly update does it (a payslip already carried is left
// alone). 0 done (also with no payslip of the month), 1 when a posting failed or the payslip
// archive cannot be read.
int riportaBusteMeseSuNumerica(int ditta, int dipendente, int anno, int mese);

// Computes and saves through the payslip engine the year of every leaver of the sample company up
// to his last month: each earlier month's payslip, carried onto his numeric card after it, then
// his termination payslip entered with the end of the employment in its header, whose tax
// adjustment works on the whole year. The engine's messages and the payslips' figures go to the
// file `registro`. 0 done, non-zero when a payslip was not registered or a posting failed (with a
// message on the standard error naming the leaver, the month and the file).
int calcolaAnnoCessati(const std::string& registro);

// Prints, for every company of the sample installation below `radice` (or company `ditta` alone,
// when above 0) and every employee of it, his stored base payslip of `mese`/`anno` with its
// contribution base, the net pay of a computed one, and who made it: the payslip engine, or the
// sample tool (a generated company's payslips), kept for the month's declaration. 0 when every
// payslip the engine computes is there, 1 otherwise.
int stampaBusteMese(const std::string& radice, int anno, int mese, std::FILE* out, int ditta = 0);

}  // namespace kal::strumenti
