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

#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the payslip is an additional payslip of variety 'N' (kind 'A', byte 12 'N'): such a
// payslip keeps the items it has and takes no contract items.
int fnBustaSenzaPreparazioneCausali(const char* busta);

// Rebuilds the 40 rows of the context's payslip. `altriDatiBusta` is the payslip's other data;
// `datiSBuste` and `datiBusteCE` are handed on to the attendance-sheet step. 1 when an additional
// payslip of a direct transfer keeps its items, the answer of the contract-table read when the
// employee's contract cannot be read (0 missing, -1 archive error), the stop word a further item
// set, else 0. A definition archive that cannot be opened is reported and ends the step that
// needed it; for the TFR advance it ends the preparation. PREPARAZIONE_FERMATA when the rows of
// the attendance sheet could not be built (the message was shown): the payslip must not be
// calculated on the rows built so far.
inline constexpr int PREPARAZIONE_FERMATA = -2;

// The steps of the preparation that a recalculation also runs on its own rows.
// The items that need their dates and quantity from the user (DOSAN, DOSAH, MCAREN, CARRIM,
// PREAV, INFED, RICMIL, CONOR, CDVVGG, CDVVHH, and every definition with byte 576 'S') go to the
// host (action 28) with the definition work record; a positive answer brings the dates and the
// quantity back into the row, any other answer leaves the row as it was.
void sbChiediCausaliHostPreparazione(CalcoloBustaContext* ctx);
// Refills rows 0 to `conteggio` - 1 from their definitions: description, kind letter, unit,
// exposure, the payslip's reference year of arrears items, the default days or hours of a row
// without quantity, and the definition's other columns.
void sbRicaricaRighePreparate(CalcoloBustaContext* ctx, int conteggio);

// Converts absence row n between days and hours when its definition's unit is not the one the
// employee's absences are kept in: the row takes the first absence item of the other unit and
// its quantity is multiplied or divided by the daily hours of the employee's timetable of the
// period. Nothing happens without a timetable-resumption record for the period. Always 0;
// failures are reported.
int sbConvertiUnitaRigaAssenza(CalcoloBustaContext* ctx, int n);

// For an ITMLDT definition on a payslip with a building workers' fund table (payslip int16 at
// 110): the description the fund's table gives the item, blank-padded to the row's 25
// characters, replaces `descrizione`; otherwise it is left as it is.
void sbDescrizioneRigaITMLDT(const char* definizione, const char* busta, char* descrizione);

}  // namespace kal::payslip
