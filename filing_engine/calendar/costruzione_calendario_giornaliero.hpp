#pragma once
// The daily calendar of the monthly declaration: the worker's workable-day table, built once per
// worker from his attendance or his calendar, and the builder that turns the day rows of an event
// work area into the day records of the company's tele_cg ('A' days of the declaration month and,
// when the previous month is declared again, of that month; 'U' days of the UniEmens-CIG
// elements), each with its worked flag, up to three daily event codes and a coverage type.
//
// Records are the callers' buffers: run parameters, the payroll company record ("ditte"), the
// employee master, the payslip, the worker's mtele record of the month, the pay-data record
// (tele_r 'RC' of the month), the worker's supplementary record and the payslip's other data.
// Dates are 4-byte stored day numbers.

#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// One day of the history window (entry k for day k; entry 0 unused).
struct GiornoLavorabile {
    // Hours of the day.
    core::Dec ore;
    // Workable day ('S' or 'N').
    char lavorabile = 'N';
    // Second flag: the day counts as a day of the working week ('S' or 'N').
    char secondo = 'N';
    // Hours of the day including the hours of its absence events.
    core::Dec oreTotali;
};

// Entries of the table in use: one per row of the event work area.
constexpr int VOCI_GIORNI_LAVORABILI = RIGHE_FINESTRA;

// Mode bits of the builder.
constexpr int MODO_CALENDARIO_STANDARD = 0;
constexpr int MODO_UNIEMENS_CIG = 4;
constexpr int MODO_SOLO_GIORNI_CON_EVENTI = 2097152;

// Clears `numero` entries: hours 0, both flags 'N'.
void sbAzzeraGiorniLavorabili(GiornoLavorabile* tabella, int numero);

// The week window of the payslip's month: from the Monday on or before the first day of the month
// before the payslip's month to the Sunday on or after the payslip month's last day (stored dates).
void sbFinestraSettimaneMese(char* dataInizio, char* dataFine, const char* busta);

// 1 when the day's position in the employee's timetable rotation of the month carries the flag
// 'S' (only for an employee of fnIsTipo3CalendarioCinqueGiorni with a rotation start in that
// month); else 0.
int fnGiornoTurnoSegnato(int azienda, const char* dipendente, const char* busta, int anno, int mese,
                         int giorno);

// 1 when the employee of the payslip is a pay-class-3 worker over the hours threshold and his
// timetable's calendar of the month is a five-day-week calendar; else 0.
int fnIsTipo3CalendarioCinqueGiorni(int azienda, int anno, int mese, const char* dipendente,
                                    const char* busta);

// Fills the workable-day table over the payslip's week window, from the attendance where the
// company keeps it and the day's record exists, else from the employee's day classes. 0 done; 1
// when the company's "pres" cannot be opened (silently) or the day classes cannot be built (the
// table stays cleared from that point).
int fnCostruisciGiorniLavorabili(GiornoLavorabile* tabella, const char* parametri,
                                 const char* azienda, const char* dipendente, const char* busta,
                                 const char* altriDatiBusta);

// The worked flag of the days already stored for the previous month against the one the day rows
// give now: 1 when an 'A' 'C' day of the previous month's key (position, worker and progressive of
// the mtele record, pay-data number 1) is missing or stores another worked flag; 0 otherwise, also
// when tele_cg cannot be opened.
int fnCalendarioMesePrecedenteCambiato(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                       const char* parametri, const char* mtele,
                                       const char* azienda, const char* supplementare,
                                       const char* busta);

// 1 when the payslip has a solidarity-fund table that turns the row's AOR day into "AOA" or its
// ASR day into "ASA" (the fund's code of the row's qualifier), so that the UniEmens-CIG calendar
// leaves the day out; else 0.
int fnEventoFondoEscluso(const char* azienda, const char* busta, const RigaEvento& riga);

// Writes the day records of one event work area into the company's tele_cg. `modo`:
// MODO_CALENDARIO_STANDARD, MODO_SOLO_GIORNI_CON_EVENTI (only days whose row has an event kind)
// or MODO_UNIEMENS_CIG ('U' day records of the worker's UniEmens-CIG elements). Events are added to
// a stored day only while it holds fewer than two. In standard mode, for a worker hired in the
// declaration month of a company with byte 569 'S', the worked days are put into the pay-data
// record (89, and 800 when zero) and it is rewritten. 0 done; 1 when tele_cg cannot be opened
// (silently) or a day cannot be written (shown by the record writer; the days before stay).
int fnCostruisciCalendarioGiornaliero(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                      const char* parametri, const char* mtele,
                                      char* datiRetributivi, const char* azienda,
                                      const char* dipendente, const char* supplementare,
                                      const char* busta, int modo);

}  // namespace kal::filing
