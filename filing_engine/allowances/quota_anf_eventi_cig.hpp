#pragma once
// The share of a family-allowance amount that belongs to the wage-supplement (CIG) events of a
// payslip: one coded item per CIG pay item, in proportion to the event's supplement days within
// the payslip's period, until the amount is used up.

namespace kal::filing {

// Spreads `importo` (7-byte decimal, reduced in place by what was moved) over the payslip's pay
// items of class "CIGOR" whose CIG base event is of kind 9, and, when the allowance code (the
// first 4 characters of `voceAssegno`) is "L036" or "F110" and the payslip is of June 2022 or
// later, of class "CIGFI" with a base event of kind 10 in a run from April 2021 (solidarity-fund
// shares). Only events under the single 2022 ceiling of payslips ending after 2021 give items:
// an ordinary share under `codice`, a fund share under the allowance code in the worker's
// UniEmens-CIG items when the worker has the event there, else as an ordinary share. Each share
// is amount x (supplement days x 100 / days of the payslip's period) / 100 of the amount given,
// rounded to the currency, at most what is left. `anno`/`mese` 0 stand for the month of the
// payslip's period end. `supplementari` is the worker's supplementary master (applicant code at
// 2017); `chiaveLavoratore` his tele_r record, whose key the items take. 0, or the last item
// filing's answer.
int fnRipartisciImportoSuEventiCIG(const char* parametri, const char* supplementari,
                                   const char* busta, const char* causali,
                                   const char* chiaveLavoratore, int anno, int mese,
                                   const char* codice, char* importo, const char* voceAssegno);

// The same spread over the base events of kinds 13 ("CIGOR" items) and 14 ("CIGFI" items), the
// fund's event days; `codiceIntegrazione` is the allowance code ("L036" or "F110").
int fnVociAnfEventiCigBusta(const char* parametri, const char* supplementari, const char* busta,
                            const char* causali, const char* chiaveLavoratore, int anno, int mese,
                            const char* codice, char* importo, const char* codiceIntegrazione);

}  // namespace kal::filing
