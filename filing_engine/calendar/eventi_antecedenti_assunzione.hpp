#pragma once
// The authorised CIG events of a payslip that ended before the employee's hiring date, and the
// clearing of their days in the payslip's event table: days of an earlier relationship are not
// the new relationship's.

#include <cstdint>
#include <vector>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// One qualifying event: its first and last day (stored day numbers).
struct PeriodoEventoCig {
    int32_t primoGiorno = 0;
    int32_t ultimoGiorno = 0;
};

// 1 when at least one of the payslip's CIG events (its evcigbs records not marked 99, read in
// "evcig" of the current folder by payslip year, month, INPS position and event number) ended
// before the employee's hiring date (master 56); 0 when none. With `eventi` every qualifying
// event is listed in order. 1 also when "evcig" cannot be opened ("Errore <%d> in apertura
// archivio: evcig" shown). `recordAzienda` is the payroll company record.
int fnEventiCigAntecedentiAssunzione(const char* recordAzienda, const char* dipendente,
                                     const char* busta, std::vector<PeriodoEventoCig>* eventi);

// Clears the state of the rows of `righe` (RIGHE_FINESTRA rows of the history window of the run
// in `parametri`) of the days from the first day of each such event to the Saturday on or after
// its last day.
void sbSbiancaGiorniEventiAntecedenti(RigheEventi righe, const char* parametri,
                                      const char* recordAzienda, const char* dipendente,
                                      const char* busta);

}  // namespace kal::filing
