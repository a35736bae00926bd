#pragma once
// The agricultural workers' payslip scans of the former-DMAG declaration: for each base payslip
// of a worker's month the day-by-day events (the periods of its linked sickness and maternity
// payslips, blood donation, relapse waiting days, leave from the attendance sheet and the CIG
// hours of its pay items) are written into the worker's day-event table, then condensed into the
// seventeen event accumulators that the declaration's item writer reads by index.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// Accumulators of one base payslip.
constexpr int NUMERO_ACCUMULATORI_EVENTI = 17;

// One accumulator: the lost or indemnified pay of its days, the first and last day (stored day
// numbers, 0 = none) and the days counted.
struct AccumulatoreEvento {
    core::Dec importo;
    int32_t primaData = 0;
    int32_t ultimaData = 0;
    int32_t giorni = 0;
};

// Clears the first `numero` accumulators.
void sbAzzeraAccumulatoriEventi(AccumulatoreEvento* accumulatori, int numero);

// The accumulator of an event class (low and high word of its flag set): -1 for a class that no
// accumulator takes, also for one with more than one flag set.
int fnIndiceAccumulatoreEvento(uint32_t tipiBassi, uint32_t tipiAlti);

// The option bits with which the periods of a sickness or maternity payslip are written, by its
// statement type (39) and its second option character (1069).
uint32_t fnOpzioniPeriodiBustaAgricola(char tipo, char opzione);

// Fills `righe` (RIGHE_FINESTRA rows) for the base payslip `busta`: the rows are cleared and the
// day classes marked as not loaded; then the periods of its linked payslips of kinds 'M' and 'N'
// (with, for kind 'M', the short payslips of the month before) and its pay-item events. `causali`
// is the payslip's pay-item record; `flagClassi` and `classi` (LUNGHEZZA_CLASSI_GIORNO bytes) the
// day-class cache that travels with the table. Archives are read in the current payroll folder.
void sbCostruisciEventiBustaAgricola(RigaEvento* righe, const char* azienda, const char* parametri,
                                     const char* dipendente, const char* busta,
                                     const char* altriDati, const char* causali, int* flagClassi,
                                     char* classi);

// The short payslips of the month before the sickness payslip `malattia` (kind 'M') that belong to
// the same absence, each written with its own base payslip and other data.
void sbEventiMesePrecedenteAgricolo(RigaEvento* righe, const char* malattia, const char* azienda,
                                    const char* parametri, const char* dipendente,
                                    const char* causali);

// The events of the pay items of `busta`: blood donation, relapse waiting days, the attendance
// items and the CIG hours. 0 done; 1 when the CIG events of an item could not be built (the
// items after it are left).
int fnEventiCausaliBustaAgricola(RigaEvento* righe, const char* azienda, const char* parametri,
                                 const char* dipendente, const char* busta, const char* altriDati,
                                 int* flagClassi, char* classi);

// The CIG item `indice` of `causali` (definition `causa`) written from the authorised event of
// the payslip in "evcig": `pagaOraria`, `ore`, the advance `integrazione` and the month's
// theoretical hours `oreTeoriche`. 0 done or nothing to write; -1 when the events failed.
int fnEventiCigDaEvcig(RigaEvento* righe, const char* causa, core::Dec pagaOraria, core::Dec ore,
                       core::Dec integrazione, core::Dec oreTeoriche, const char* azienda,
                       const char* parametri, const char* dipendente, const char* busta,
                       const char* altriDati, const char* causali, int indice, int* flagClassi,
                       char* classi);

// Adds the event rows of the payslip's period (1969 to 1973) to the accumulators; nothing when
// the worker's calendar cannot be loaded.
void sbSommaEventiPerClasse(const RigaEvento* righe, AccumulatoreEvento* accumulatori,
                            const char* parametri, const char* busta, const char* dipendente,
                            const char* azienda);

}  // namespace kal::filing
