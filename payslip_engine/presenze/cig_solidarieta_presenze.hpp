#pragma once
// The wage-supplement (CIG) and solidarity-contract rows of an attendance payslip. The row builder
// of the month's events gathers the quantities of these items by item; here each continuous
// period of such an event, from the periodic events of the monthly summary or from a run of
// consecutive daily events of the sheet, becomes the row of its item and, for a CIG item, the
// payslip's link to the CIG event ("evcigbs") with the period's start and end.

#include <cstdint>

#include "payslip_engine/presenze/causali_eventi_presenze.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The CIG rows and links of month `mese`/`anno` from row `*righe` on (`*righe` comes back raised
// by the rows filled): the periodic events of the month's summary, then the daily runs of the
// sheet. The gathered CIGO, CIGS and ASSCI quantities are given to the first period of their item.
// 0 when the summary or the events table cannot be read (told), else 1.
int sbCausaliCigDaPresenze(CalcoloBustaContext* ctx, const RaccoltaEventiMese& raccolta, int anno,
                           int mese, int* righe);

// One CIG period of item `causale` (event `evento`, from `inizio` to `fine`, day numbers): the
// payslip's link to the event, then row `n` with the item's gathered quantity, which the row
// takes out of `tabelle`. 1 when the row was filled; 0 when the item is no CIG item, the employee
// is a manager (told), the item has no quantity left or no row is free.
int fnSviluppaCigEvento(CalcoloBustaContext* ctx, char* busta, RaccoltaEventiMese& tabelle,
                        int causale, int evento, int32_t inizio, int32_t fine, int n);

// The runs of daily CIG events of the employee's sheet for month `mese`/`anno` (`riepilogo` the
// month's summary, whose periodic events are developed on their own), each developed as one
// period. 0.
int sbCigGiornalieraDaPresenze(CalcoloBustaContext* ctx, char* busta, RaccoltaEventiMese& tabelle,
                               const char* riepilogo, int* righe, int anno, int mese);

// The solidarity-contract rows of month `mese`/`anno` from row `*righe` on: the periodic events of
// the summary, then the daily runs of the sheet. 0 when the summary or the events table cannot be
// read (told), else 1.
int sbCausaliSolidarietaDaPresenze(CalcoloBustaContext* ctx, const RaccoltaEventiMese& raccolta,
                                   int anno, int mese, int* righe);

// One solidarity period of event `evento` (an events-table record): row `n` with the item's
// gathered quantity, taken out of `solidarieta` (3 entries); a SOLID1 to SOLID3 row is registered
// in the payslip's R data when its fund event is not set yet. 1 when the row was filled.
int fnRigaSolidarieta(CalcoloBustaContext* ctx, VoceRaccolta* solidarieta, const char* evento,
                      int32_t inizio, int32_t fine, int n);

// The runs of daily solidarity events of the sheet for month `mese`/`anno`. 0.
int sbSolidarietaGiornalieraDaPresenze(CalcoloBustaContext* ctx, VoceRaccolta* solidarieta,
                                       const char* riepilogo, int* righe, int anno, int mese);

}  // namespace kal::payslip
