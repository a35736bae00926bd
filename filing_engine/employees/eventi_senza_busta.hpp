#pragma once
// The month's events of an employee without a payslip of the month: the company's authorised
// CIG events and solidarity-fund events that his earlier payslips carry are laid day by day into
// the month's event table, the days after his last week are marked out of service, and once his
// records of the month are built the table is folded into his weeks.
//
// Records are the caller's images: run parameters, company payroll record, employee record,
// supplementary data and the reference payslip (the most recent payslip of the current
// relationship, 2,048 bytes) with its other data, pay-item record and new-adjustment data. The
// event table is the run's work area of the month (fnTabellaEventiMese): one employee at a time.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// The event table of the month that holds the wage-supplement events.
TabellaEventi& fnTabellaEventiSenzaBusta();

// Clears the month's event tables and marks in them the days outside the reference payslip's
// relationship. Returns the week date of the reference payslip (fnDataSettimanaSenzaBusta), 0
// when none can be taken.
int32_t fnPreparaEventiSenzaBusta(const char* parametri, const char* azienda,
                                  const char* dipendente, const char* riferimento);

// The month's CIG events (fnElaboraEventiCigBusta, which posts their company items for the
// worker's mtele "DC" record `mtele`) and solidarity-fund events (fnSegnaEventiCigBuste) of the
// declaration month into the event table; then the calendar is prepared again as if the
// relationship ended on `dataSettimana`, the reference payslip's termination date being given
// back afterwards. `moduli` are the run's module bits. 1 when either pass took an event, else 0.
int fnEventiMeseSenzaBusta(const char* parametri, const char* azienda, const char* dipendente,
                           const char* supplementari, const char* mtele, char* riferimento,
                           int32_t dataSettimana, int moduli);

// Folds the event table into the worker's weeks from the first day of the declaration month
// (fnCostruisciSettimane), rescales the credited-event weeks by the contract and lowers the
// sickness credited by the overtime; from March 2017 the amounts of the worker's CIG events go
// into the event codes of his week records. `mtele` is the worker's new mtele "DC" record,
// `fdMtele` the open mtele archive.
void sbSettimaneEventiSenzaBusta(const char* parametri, int fdMtele, const char* mtele,
                                 const char* riferimento, const char* dipendente,
                                 const char* supplementari, const char* azienda,
                                 const char* altriDati, const char* causali,
                                 const char* nuovoConguaglio);

}  // namespace kal::filing
