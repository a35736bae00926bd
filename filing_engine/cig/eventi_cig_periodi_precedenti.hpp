#pragma once
// The authorised CIG and solidarity-fund events of an earlier (corrected) period of a worker:
// each event of the period met in the worker's payslips is noted, with the event code of the
// monthly declaration, in the temporary archive HOME/evcigtm3 that prices the period's pay-data
// record ("RP"). Also: the day counters of that record, the CIG days and hours of the attendance
// sheet, and whether a sports or entertainment worker's daily calendar carries an event code in
// a week the event touches.
//
// Records are the archives' own buffers: parameter block (company 111, year 19, month 21),
// payroll company record, employee master (code 2, payroll year 1821), payslip (2,048 bytes),
// the worker's mtele record and his 2,048-byte tele_r record; "evcig" records are 2,048 bytes.

#include <cstdint>

namespace kal::filing {

// Temporary archive of the period's events.
inline constexpr const char* ARCHIVIO_EVENTI_PERIODO = "evcigtm3";

// Results of fnEventiCigBustePeriodo.
enum : int {
    BUSTE_PERIODO_NESSUNA = 0,
    BUSTE_PERIODO_USATA = 1,
    BUSTE_PERIODO_ESCLUSA = 2,
};

// Walks the employee's base and additional payslips of the period of `parametri` (already set
// to the corrected period) and notes their events in evcigtm3. When `contatoreGiorni` (7-byte
// decimal) is not zero and the worker's counters are recomputed here
// (fnContatoriPeriodoRicalcolabili), the counters 89, 91 and 947 of `recordRP` are zeroed first
// and recomputed from each payslip used (sbContatoriRecordPeriodo). BUSTE_PERIODO_NESSUNA when no
// payslip was used, BUSTE_PERIODO_USATA when one was, BUSTE_PERIODO_ESCLUSA when the last one
// looked at was left to another handling (options N/S, another INPS position); -1 when "buste"
// cannot be opened (shown).
int fnEventiCigBustePeriodo(const char* parametri, const char* azienda, const char* dipendente,
                            const char* mtele, char* recordRP, const char* contatoreGiorni);

// The events of period `mese`/`anno` for payslip `busta`: 1 when the payslip has no INPS
// position record, or when at least one event code was written; else 0. `modo` is passed on to
// the event walk.
int fnEventiCigBustaPosizione(const char* parametri, const char* azienda, const char* dipendente,
                              const char* busta, const char* mtele, int mese, int anno, int modo);

// The walk of the company's events for the period `mese`/`anno`: the events paid in the period
// (payment month and year) that the period declares, then the events of the period itself paid
// directly. 1 when at least one event code was written, 0 when none; -1 when "buste" cannot be
// opened (shown). An "evcig" that cannot be opened gives 0.
int fnScorriEventiCigPeriodo(const char* parametri, const char* busta, const char* azienda,
                             const char* dipendente, int anno, int mese, int modo);

// One event `evento` against the employee's payslips of the event's own month, read through
// `fdBuste` (an open "buste"); `busta` is the payslip of the period walk. Sets `*scritto` to 1
// when an event code was written (left alone otherwise). 0, or 1 when the payslip walk cannot
// start.
int fnEventoCigBusteDipendente(const char* parametri, const char* azienda, const char* dipendente,
                               int fdBuste, const char* busta, const char* evento, int* scritto,
                               int anno, int mese, int modo);

// The event through the payslip's CIG pay items and their evcigbs rows, resp. as paid directly
// by the institute (its evcigdip record and a pay item of the type's class). Greater than 0 when
// an event code was written to evcigtm3; else 0.
int fnEventoCigDaVociBusta(const char* azienda, const char* parametri, const char* dipendente,
                           const char* busta, const char* evento, int anno, int mese);
int fnEventoCigDaPagamentoDiretto(const char* azienda, const char* parametri,
                                  const char* dipendente, const char* busta, const char* evento,
                                  int anno, int mese);

// The event code the declaration gives the event `evento` for the period of `parametri`, with
// the fund record `fondo` (may be null: none) into `codice` (3 characters). 1 when a code
// applies; 0 before March 2017, for an event not marked 'X' at 265 and for types without one.
int fnCodiceEventoCigPeriodo(const char* parametri, const char* evento, const char* fondo,
                             char* codice);

// CIG days and hours of employee `dipendente` from day number `dal` to `al` of the attendance
// sheet ("pres" of the current payroll folder): days marked 'X' whose first CIG slot adds its
// hours and one day; an 'X' day without CIG after such a day adds one day. `ore` is a 7-byte
// decimal. Always 0 (both zero when "pres" cannot be opened).
int fnGiorniOreCigPresenze(int dipendente, int32_t dal, int32_t al, int* giorni, char* ore);

// 1 when the worker's daily calendar ("AC" days of the declared month in tele_cg) carries
// `codice` (3 characters) on a day whose Sunday-Saturday week the event `evento` touches (its
// period holds the week's Sunday or Saturday, or covers the week); else 0, also when tele_cg
// cannot be opened. `recordLavoratore` gives the key (INPS position, worker code, 32-33,
// progressive 34).
int fnEventoCigInSettimaneCalendario(const char* codice, const char* recordLavoratore,
                                     const char* evento, const char* parametri);

}  // namespace kal::filing
