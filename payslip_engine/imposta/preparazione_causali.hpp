#pragma once
// The preparation of a payslip's pay items before it is calculated from scratch: every row is
// removed with what it had left in the payslip's work archives, the items of the employee, the
// contract, the pre-set list, the fund and the company are inserted, the host is asked the dates
// and quantities of the items that need them, the rows are refilled from their definitions with
// their default quantities, and the automatic items follow in a fixed order (TFR advance, COVEL
// and recovery items, the 730 compensation, the surcharges of a direct transfer, the surcharge and
// tax-assistance withholdings, the refunds of the 730 credits, the home-work rows, then the
// further items of the other parts of the calculation). The order decides which items get the 40
// rows when they run out; no row is ever written past the last one.
//
// Routines of causali/preparazione_causali that apply the rules of the income tax, so they sit in
// its folder, above the rules they call.

#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The automatic items that follow the refilled rows, from row `*conteggio` on (advanced): the TFR
// advance of a worker hired in the period, COVEL, RECOM, the 730 compensation, the surcharges of a
// direct transfer, the withholdings of the month, the refunds of the 730 credits and the
// home-work rows. Nothing is inserted into a full grid. The final count; -1 when the definitions
// could not be opened for the TFR advance (reported; nothing after it was done).
int fnInserisciCausaliDopoRicarica(CalcoloBustaContext* ctx, int* conteggio);

// The surcharges of a direct transfer the other company's payslip does not carry yet.
void inserisciAddizionaliPassaggio(CalcoloBustaContext* ctx, int* conteggio,
                                   isam::ArchivioAperto& causa);

}  // namespace kal::payslip
