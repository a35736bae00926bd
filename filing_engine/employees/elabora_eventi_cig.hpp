#pragma once
// The company's authorised CIG events of the month against the worker's payslips: each event
// that a payslip of its month carries becomes day events of the worker's work area (through the
// payslip's CIG items, or from the direct-payment record), and, when it is of the declaration
// period, is marked as declared in the month.

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// Processes one event against the employee's kind 'A' and 'B' payslips of the event's month
// (year 0, month 2): for an event of kind letter 'B' or 'I' (256) only those of the event's INPS
// position. The payslip `busta` of the event's month widens the event's dates (67, 71) to its
// own (1969, 1973); the payslips that are not the month's main payslip are passed over unless
// `modo` is 1. For each payslip whose other data and new-adjustment data are read, the event
// (a copy clipped to the payslip's period) goes to fnEventiCigVociBusta (letters 'B' and 'I',
// unless 'S' at 440) or fnEventiCigPagamentoDiretto; a day event built sets `*preso` to 1 and,
// for an event of `anno`/`mese`, marks it 'S' at 75. Always 0. With the worker record
// `recordLavoratore` (mtele "DC") the event's company items are posted for it as each payslip's
// event is built.
int fnElaboraEventoCigBuste(RigaEvento* righe, const char* parametri, const char* azienda,
                            const char* dipendente, const char* busta, char* evento, int* preso,
                            int anno, int mese, int modo, int* flagClassi, char* classi,
                            const char* recordLavoratore = nullptr);

// The first two passes over the company's "evcig": by key 1 the events assigned to `anno`/`mese`
// (those of that own period only when open, 'N' at 257), of kinds 6 to 8, or authorised ('S' at
// 10, or from March 2017 'X' at 265) with a reference at 41; by key 0 the events of
// `anno`/`mese` of types 15 to 18 (processed marked 'S' at 257 and 'X' at 265, then unmarked) and
// those marked 'S' at 257. Every processed event is rewritten. 1 when an event was taken, 0
// none (also when "evcig" cannot be opened); -1 when "buste" cannot be opened or an event cannot
// be rewritten (both shown).
//
// With the worker record `recordLavoratore` the events' company items are posted: for the
// worker's own record, except that an event of the first pass whose INPS position is another of
// the company's ("/usr/pag/base/inps") than the payslip's is processed against a copy of the
// record given that position's code (6) and number (204). Such an event, once taken, needs the
// worker's record of that position: in mode 0, when the month does not hold it, it is made from
// the last payslip (with the supplementary data `supplementari` and the module bits `moduli`);
// in another mode the event does not count as taken. Without a worker record nothing is posted.
int fnElaboraEventiCigBusta(RigheEventi righe, const char* parametri, const char* busta,
                            const char* azienda, const char* dipendente, int anno, int mese,
                            int modo, const char* supplementari = nullptr,
                            const char* recordLavoratore = nullptr, int moduli = 0);

}  // namespace kal::filing
