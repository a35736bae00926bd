#pragma once
// The pay-item rows of a payslip from the month's attendance events: each entry of the month's
// event table that the import filled becomes a row of the pay item its event produces; the
// wage-supplement, solidarity, compensatory-rest, overtime and parental-leave entries are gathered
// and handed to the routines that develop them.
//
// Routines of presenze/causali_eventi_presenze that apply the rules of the sickness, injury and
// leave events, so they sit in its folder, above the rules they call.

#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;
struct VoceEventoMese;
struct TrasferimentoStraordinari;

// The rows of the overtime result's slots with hours, in slot order: the item's row without dates
// (found or made) gets the slot's hours added and the item's rate; a slot with a second item, or
// any slot of an employee who converts overtime into compensatory rest (master 2045 'S'), then
// takes its surcharge (sbCalcolaMaggiorazioneCausale), which goes as hours to the second item's
// row without dates at that item's rate. `*righe` covers the rows written. 0 done;
// STRAORDINARI_INTERROTTI (told) when converted hours find no accrued-rest item or row.
int sbScriviCausaliStraordinario(CalcoloBustaContext* ctx, const TrasferimentoStraordinari& t,
                                 int* righe);
// The surcharge of `ore` overtime hours of item `causale` (definition `definizione`) just added
// to row `riga`: `*maggiorazione` the hours the second item's surcharge is paid on, `*pagate`
// the hours the item still pays. For an employee without the conversion into rest both are
// `ore`. For one with it (master 2045 'S') the hours are converted by the contract table's
// rule of the hours bank (`evento` and `*modo` as the conversion takes them): the converted
// hours go to the accrued-rest row (STFIG), the item's row keeps the hours still paid (a row
// left without hours goes), and the surcharge stays due on all the hours, as the agreements
// pay it in the month the overtime is worked; only when the contract turns the hours wholly
// into rest increased by the overtime percentage (contract 1991 'S', employee's choice 'A')
// does the surcharge of the converted hours go with the rest. 0 done; -1 (told) when the
// converted hours find no accrued-rest item or row.
int sbCalcolaMaggiorazioneCausale(CalcoloBustaContext* ctx, int riga, int evento, int* modo,
                                  const char* definizione, core::Dec ore, core::Dec* pagate,
                                  core::Dec* maggiorazione, int causale);
// Overtime turned into compensatory rest for the row just built, row `*righe` - 1 (item
// `definizione`, event `evento`, the entry's raw hours `ore`). Nothing for an employee without the
// conversion (master 2045 'S'), nor for an overtime item whose contract lacks the hours bank's
// elements (told once in the operation: the row stays an overtime row), nor when the contract's
// rule converts nothing; 0. Otherwise the row keeps the hours still paid and the accrued-rest row
// (STFIG) takes the payslip's converted hours: the row already there, else a new row (`*righe`
// raised), else, for a row wholly converted, the overtime row itself; a wholly converted row that
// went into an accrued-rest row already there is removed (`*righe` lowered). 0 done; -1 (told)
// when there is no accrued-rest item or no row to hold it.
int sbStraordinarioARiposo(CalcoloBustaContext* ctx, int* righe, int evento,
                           const char* definizione, const char* ore);
// The common row of an attendance entry: item `causale`, kind 'C', the entry's quantity with the
// definition's rate and unit amount, the event's fixed-month limit and rate, the entry's dates.
// 1 when row `*righe` was filled (and `*righe` raised); 0 when no row was built; -1 when a
// development the row needs is missing (told).
int fnCostruisciRigaPresenze(CalcoloBustaContext* ctx, const VoceEventoMese& voce, int causale,
                             const char* evento, int* righe);
// The rows of the payslip month's event table from row `*righe` on; `*righe` comes back raised by
// the rows built. 0 done; -1 stopped (the message was shown).
int fnGeneraCausaliDaEventiMese(CalcoloBustaContext* ctx, char* busta, int* righe);

// Adds an entry to a gathering table, summing the quantity of an item already there; a full
// table drops the entry.
void raccogli(VoceRaccolta* tabella, int posti, int causale, int evento, const char* quantita);
// Gathers an entry of a wage-supplement or solidarity class into the table of its class, which the
// collection's development turns into rows.
void raccogliCigSolidarieta(RaccoltaEventiMese& raccolta, int classe, int causale,
                            const VoceEventoMese& voce);
// The pays of a row of the month before's sheet: the item's bases on the base payslip of that
// month give the unit amount the definition does not; the care and disability leave items take
// the share of the additional pays in their hourly pay.
void pagheMesePrecedente(CalcoloBustaContext* ctx, char* r, int n, const char* definizione,
                         char* altriDati);
// The common construction of a row: item, kind 'C', quantity and the definition's rate and unit
// amount, the event's fixed-month limit and rate, the dates of a dated item. False when the row
// was not built (no free row, or the definition cannot be read); -1 through `fermo` when a
// development it needs is missing.
bool costruisciRiga(CalcoloBustaContext* ctx, const VoceEventoMese& voce, int causale,
                    const char* evento, int* righe, bool* fermo, char* altriDati = nullptr,
                    bool conPaghe = false);
// The developments of the gathered entries, in their order: the wage supplement of month
// `mese`/`anno`, the solidarity items, the COP items (current month only), the CON151 leave, the
// overtime rows and the parental leave. `mesePrecedente` 1 for the entries of the month before's
// sheet. 0 done; -1 when a development is not built yet (told).
int sviluppaRaccolta(CalcoloBustaContext* ctx, const RaccoltaEventiMese& raccolta, int anno,
                     int mese, int mesePrecedente, int* righe);

}  // namespace kal::payslip
