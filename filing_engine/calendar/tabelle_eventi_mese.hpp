#pragma once
// The three event tables of the payslip in work: the day work areas of the history window that
// the payslip's tele_p step fills (the first with the payslip's own events, the second and third
// with the wage-supplement events) and folds into weeks. They live for the run, one payslip at a
// time.

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

constexpr int NUMERO_TABELLE_EVENTI = 3;

// Table `indice` (0 to 2).
TabellaEventi& fnTabellaEventiMese(int indice);

// Clears the three tables and marks in each the days outside the payslip's relationship; then,
// unless `conEventiBusta` is false, loads the payslip's own events into the first. `causali` is
// the payslip's pay-item record (read again by the loader). `flagClassi` and `classi` are the
// worker's day-class cache.
void sbPreparaTabelleEventiMese(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta, const char* altriDati, char* causali,
                                bool conEventiBusta, int* flagClassi, char* classi);

}  // namespace kal::filing
