#pragma once
// An absence period carried by a pay item (leave, permits, strikes, CIG and solidarity hours,
// blood donation ...) or by an authorised CIG event, written into the worker's work area as day
// events over whole Sunday-to-Saturday weeks: the days of the period become event days, the
// other days of its weeks extension days, each with the pay, hours, identifier and qualifiers
// the kind of event wants. Also the daily averages of such a period.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// What one period brings. Records are the caller's buffers.
struct PeriodoEventoSettimanale {
    // The period's first and last date (day numbers, 0 = none), as the payslip's pay-item table,
    // an authorised CIG event record or another record holding the period stores them.
    int32_t dataInizio = 0;
    int32_t dataFine = 0;
    // The payslip's pay-item table (its "ASTFR" items are read for hourly workers of type 3);
    // may be null.
    const char* causali = nullptr;
    // The pay-item row of a CIG event the attendance test is restricted to; may be null.
    const char* eventoCig = nullptr;
    // Amount of the event per day, hourly amount and hours of the event.
    core::Dec importo;
    core::Dec importoOrario;
    core::Dec ore;
    // ' ' amount, 'H' hours, 'G' days.
    char esposizione = ' ';
    uint32_t tipiBassi = 0;
    uint32_t tipiAlti = 0;
    // The low word also carries the option bits of eventi_periodo.hpp.
    uint32_t qualificatoriBassi = 0;
    uint32_t qualificatoriAlti = 0;
    // The linked event record (authorisation text at 41, other text at 321, flags at 257 and
    // 258); may be null.
    const char* collegato = nullptr;
    // The hours divisor of a type-3 worker's hourly rate; not given when `conDivisore` is false.
    bool conDivisore = false;
    core::Dec divisore;
    // The pay item's row in the payslip's buscausa archive (0: none).
    int rigaCausale = 0;
};

// Writes the period into `righe` (RIGHE_FINESTRA rows of the history window of `parametri`).
// `flagClassi` and `classi` (LUNGHEZZA_CLASSI_GIORNO bytes) are the worker's day-class cache as
// sbContaGiorniCalendario keeps it: the classes are built on the first call of a worker. When
// they cannot be built, or the period has no valid dates, nothing is written. Returns 0.
int fnCostruisciEventiSettimanali(RigaEvento* righe, const char* azienda, const char* parametri,
                                  const char* dipendente, const char* busta,
                                  const PeriodoEventoSettimanale& periodo, int* flagClassi,
                                  char* classi);

// The daily averages of the event period from `primo` to `ultimo` (stored dates): counts its
// days and their hours by the worker's calendar (with a company keeping timetables only the days
// whose attendance holds the event class of `tipiBassi`/`tipiAlti`), then `tariffa` :=
// (tariffa x (hours - oreEvento) + importo) / days and `oreEvento` := oreEvento / days; a
// period without counted days leaves both unchanged.
void sbMediaGiornalieraEvento(core::Dec& tariffa, const char* azienda, const char* parametri,
                              const char* dipendente, const char* busta, const char* primo,
                              const char* ultimo, core::Dec& oreEvento, core::Dec importo,
                              int* flagClassi, char* classi, uint32_t tipiBassi, uint32_t tipiAlti);

}  // namespace kal::filing
