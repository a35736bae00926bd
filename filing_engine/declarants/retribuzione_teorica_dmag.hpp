#pragma once
// The agricultural worker's theoretical pay, lost pay and figurative events: the theoretical daily
// pay of a pay element (with the assisted part-time's lost days and pay), the lost pay of an
// element whose days are a figurative absence, the CISOA ticket and previous-month pay of a CIG
// element, the figurative-event rows of "dmag_evf", and the day counts these rest on.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The figurative-event cell that the element writer hands to the lost pay: the pay lost on the
// event's days, the days and hours, and the event's dates (stored day numbers, 0 = none).
struct CellaEventoFigurativo {
    core::Dec importo;
    core::Dec giorni;
    core::Dec ore;
    int32_t dal = 0;
    int32_t al = 0;
};

// 1 when the element's type (44) belongs to set 1, 2 or 3 of the theoretical pay: set 1 "M", "O",
// "P", "Q"; set 2 "0", "B", "C", "D", "M" to "T"; set 3 "0", "M", "O", "P", "Q"; from April 2019
// each set is "O" alone. 0 otherwise, also for another set.
int fnTipoTeoricoAmmesso(int insieme, const char* elemento, const char* parametri);

// Totals the payslip's items of class "C" whose definition has 'S' at 575: each item's amount
// (halved to the currency when the definition's byte at 93 is '2'; less the definition's rate at
// 507 times the quantity, not below 0, when it is '3') goes to `positivi`, a negative one, with
// its sign inverted, to `negativi`. Both start from 0; nothing when the items cannot be read.
void sbVociClasseC(const char* busta, core::Dec* positivi, core::Dec* negativi);

// The days of month `mese` of `anno` within `dal` to `al` whose calendar class is 'C', 'F', 'L'
// or 'R', under the employee master's timetable `codiceCalendario`; with `regolaFestivi` set a
// Sunday does not count. 0 without a calendar record or when the period holds no day of the month.
int fnGiorniCalendarioPeriodo(const char* parametri, int anno, int32_t dal, int32_t al, int mese,
                              int codiceCalendario, const char* dipendente, const char* busta,
                              const char* azienda, int regolaFestivi);

// The worked days of the payslip's period from the attendance sheets ("pres" of the current
// payroll folder): mode 0 counts a day worked, or not worked but covered by a leave, holiday or
// reduction event; mode 1 counts a day worked or covered by an event of kind 'A', a 'T ' event
// flagged at 122, or a "FES" slot. 0 when the attendance sheets cannot be opened.
int fnGiorniLavoratiPresenze(const char* busta, const char* azienda, const char* dipendente,
                             const char* parametri, int modo);

// 1 when one of the payslip's CIG base events ("evcigbs") is of kind 1 to 4; else 0.
int fnBustaConEventiCigBase(const char* azienda, const char* busta);

// 1 when pay item `codiceCausale` is a CIG item ("CIGOR", "CIGOS", "CIGSS", "CIGST"), the payslip
// has its base event and the authorised event exists in "evcig" of the current payroll folder
// (read into `evento`, at least its record length); 0 otherwise ("evcig" that cannot be opened
// is shown).
int fnEventoCigAutorizzato(int azienda, const char* busta, int codiceCausale, char* evento);

// Appends the figurative-event row `evento` of the element: the element's key (first 34 bytes)
// with the next event number. 0 written; 1 when "dmag_evf" cannot be opened (shown) or written.
int fnAggiungiEventoFigurativoDmag(int azienda, const char* elemento, char* evento);

// Theoretical daily pay of the element and the assisted part-time's lost days and pay. Sets 201
// (and 121, 128, 132, 136, 143 for an assisted part-time) and `teoricaGiornaliera` (7 bytes,
// always a daily amount). `messaggioDato` is the worker's message flag shared with the lost pay:
// the missing-table message is written only while it is 0, and sets it (null: always written).
void sbRetribuzioneTeoricaDmag(char* elemento, const char* busta, const char* dipendente,
                               const char* supplementare, const char* azienda,
                               const char* parametri, char codicePartTime, char* teoricaGiornaliera,
                               int* messaggioDato = nullptr);

// The lost pay of an element whose days are a figurative event: fills the figurative-event row
// (`evento`) from the cell and the theoretical daily pay (`teoricaGiornaliera`, 7 bytes) and
// returns in `persa` the element's lost pay. `daScrivere` is set when the row must be written.
void sbRetribuzionePersaDmag(char* elemento, const CellaEventoFigurativo& cella,
                             const char* teoricaGiornaliera, const char* dipendente,
                             const char* azienda, const char* parametri, char* evento,
                             core::Dec importoPaga, core::Dec* persa, bool* daScrivere,
                             int* messaggioDato = nullptr);

// The reference payslip of the months before the payslip's month: the first earlier month with a
// payslip without CIG base events of kind 1 to 4. 1 found (`riferimento`, `giorni` its worked
// days); 0 when the search stopped at a month without payslips or held only CIG payslips.
int fnBustaRiferimentoMesePrecedente(const char* parametri, const char* azienda,
                                     const char* dipendente, const char* busta, char* riferimento,
                                     int* giorni);

// The payslip walk's visitor of the reference search (`dati` is the search state).
int fnContaGiorniBustaRiferimento(char* busta, void* dati);

// The CISOA data of a CIG element into the row `evento`: ticket and authorisation of the
// authorised event, the previous month's daily pay and worked days and the pay cadence. 1 done;
// 0 when the pay item `codiceCausale` (the caller's working field 356 of the parameter record)
// is no authorised CIG event; -1 when the ticket or the authorisation number is missing.
int fnElementoCisoaDmag(char* evento, const char* busta, const char* dipendente,
                        const char* azienda, const char* parametri, int codiceCausale);

}  // namespace kal::filing
