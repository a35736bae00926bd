#pragma once
// The rules the daily calendar, the yearly day grid and the previous-month days share: the
// periods of the payslip's week window, the week flag and the worked flag of a day, and whether
// the days of the month before the payslip's month are declared again.

#include <cstdint>

#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// The periods of a payslip's week window, as day numbers.
struct PeriodiCalendario {
    int32_t inizioFinestra = 0;
    int32_t fineFinestra = 0;
    // The month before the payslip's month, whole.
    int annoPrecedente = 0;
    int mesePrecedente = 0;
    int32_t inizioMesePrecedente = 0;
    int32_t fineMesePrecedente = 0;
    // The previous-month period: the payslip's reference period (1969, 1973) for a company with
    // byte 569 'S' when both dates are filled, else the whole previous month.
    int32_t dalPrecedente = 0;
    int32_t alPrecedente = 0;
    // The payslip's month and its payslip period.
    int annoCorrente = 0;
    int meseCorrente = 0;
    int32_t inizioMeseCorrente = 0;
    int32_t fineMeseCorrente = 0;
    int32_t dalCorrente = 0;
    int32_t alCorrente = 0;
    // End of the relationship (1765 of the payslip); 0 when none.
    int32_t fineRapporto = 0;
};

void sbPeriodiCalendario(const char* parametri, const char* azienda, const char* busta,
                         PeriodiCalendario* periodi);

// 1 when the week flag is computed again on the day: a Monday, or the first day of the payslip's
// month unless it is a Saturday.
int fnGiornoRicalcoloSettimana(const PeriodiCalendario& periodi, int32_t giorno);

// The week flag computed on `giorno`: 1 when a day from it up to the following Saturday is in
// force, inside the periods, workable with hours and with fewer event hours than those; 0 on a
// Sunday.
int fnSettimanaConGiornoLavorabile(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                   const char* parametri, const PeriodiCalendario& periodi,
                                   int32_t giorno);

// The worked flag ('S' or 'N') of a day from its workable entry, its event row and the week flag.
// A workable day without hours is worked only with the supplementary flag (byte 5 'S'), the week
// flag and, when `cinqueGiorni` is not negative, a five-day-week calendar (`cinqueGiorni` 1).
char fnGiornoLavorato(const GiornoLavorabile& voce, const RigaEvento& riga, int settimana,
                      char flagSupplementare, int cinqueGiorni);

// 1 when the days of the month before the payslip's month are declared again. With
// `regolaBreve` only the end of the relationship and the hiring date decide once the rows give
// no answer; otherwise the company's, employee's and supplementary flags and a changed previous
// calendar decide too.
int fnDecisioneMesePrecedente(const RigaEvento* righe, const GiornoLavorabile* tabella,
                              const char* parametri, const PeriodiCalendario& periodi,
                              const char* mtele, const char* azienda, const char* dipendente,
                              const char* supplementare, const char* busta, bool regolaBreve);

// The order in which the daily calendar looks for the codes of a day's event classes: the order
// of the daily-code table of the event classes.
inline constexpr int ORDINE_CLASSI_CALENDARIO[] = {
    0,  8,  17, 18, 23, 21, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 2,  3,  4,  5,  6,  7,  11, 12, 13, 22, 1,  9};

// The event slots of a tele_cg day record that hold a code, and the first free one (3: none).
int fnSlotPieniGiorno(const char* giorno);
int fnPrimoSlotLiberoGiorno(const char* giorno);

// 1 when the day number lies between the two, both included.
inline bool giornoCompreso(int32_t giorno, int32_t dal, int32_t al) {
    return giorno >= dal && giorno <= al;
}

// Bit n (0 to 63) of a set kept as a low and a high word.
inline bool bitImpostato(uint32_t bassi, uint32_t alti, int n) {
    return ((n < 32 ? bassi : alti) >> (n % 32) & 1u) != 0;
}
inline bool tipoEvento(const RigaEvento& r, int n) {
    return bitImpostato(r.tipiBassi, r.tipiAlti, n);
}
inline bool qualificatore(const RigaEvento& r, int n) {
    return bitImpostato(r.qualificatoriBassi, r.qualificatoriAlti, n);
}
inline bool haTipiEvento(const RigaEvento& r) {
    return r.tipiBassi != 0 || r.tipiAlti != 0;
}

}  // namespace kal::filing
