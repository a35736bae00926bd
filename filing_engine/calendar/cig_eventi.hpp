#pragma once
// The wage-supplement (CIG) authorisations that a payslip carries, the coverage tests on them,
// the company's authorised events (evcig) and the report warnings for CIG pay items without an
// authorised event; the running ceiling of the weekly sickness amounts.

#include <cstdint>

namespace kal::filing {

// A working authorisation entry.
struct AutorizzazioneCIG {
    char numero[16];
    char codice[3];
    int32_t inizio;  // day numbers
    int32_t fine;
    int32_t valore1;  // the payslip's integers at 1121 (multiple 1153) and 1119 (multiple 1151)
    int32_t valore2;
};
constexpr int NUMERO_AUTORIZZAZIONI_CIG = 5;

int fnHaAutorizzazioneCIGSingola(const char* busta);
int fnHaAutorizzazioniCIG(const char* busta);
void sbAzzeraAutorizzazioneCIG(AutorizzazioneCIG* autorizzazione);
void sbAzzeraAutorizzazioniCIG(AutorizzazioneCIG* autorizzazioni);
// The payslip's single authorisation, and its multiple ones (only when it has no single one;
// up to the first entry whose code or number is empty). The number of entries filled.
int sbAutorizzazioneCIGSingola(const char* busta, AutorizzazioneCIG* autorizzazione);
int sbAutorizzazioniCIGMultiple(const char* busta, AutorizzazioneCIG* autorizzazioni);

// The single authorisation, or the first multiple one whose period holds the day: 1 found
// (`autorizzazione` filled), 0 otherwise.
int fnAutorizzazioneCIGData(int32_t giorno, const char* busta, AutorizzazioneCIG* autorizzazione);
// 1 when an authorisation of the payslip with the code (3 characters) covers the day.
int fnEsisteAutorizzazioneCIGCodice(int32_t giorno, const char* busta, const char* codice);
// 1 when the day lies in one of the payslip's authorisations.
int fnGiornoInAutorizzazioni(int32_t giorno, const char* busta);
// 1 when the day lies in the payslip's window: the n days (2-byte integer at 211) from the date
// at 23; never for n of 0 or less.
int fnGiornoInFinestraBusta(int32_t giorno, const char* busta);
// 0 when a day from the later of `da` and the single authorisation's start to the earlier of
// `a` - 1 and its end lies neither in the payslip's window nor in one of its authorisations and
// is not a Sunday (the first of these days is examined even when the range is empty); else 1.
int fnGiorniScopertiPeriodo(const char* busta, int32_t da, int32_t a);
// 1 when the days from `da` to `a` are covered by the entry, or the parts outside it are covered
// by the payslip's window or its other authorisations.
int fnPeriodoCopertoAutorizzazione(const AutorizzazioneCIG* autorizzazione, const char* busta,
                                   int32_t da, int32_t a);
// The MV flag of an event row (64-bit word at 24): cleared, then 0x10000, 0x20000 or 0x40000 for
// the codes "MV6", "MV7", "MV8" when the day lies in the entry's period.
void sbFlagCodiceMV(const AutorizzazioneCIG* autorizzazione, char* riga, int32_t giorno);

// The company's authorised event (evcig of the payroll folder): 1 found, 0 not, -1 when the
// archive cannot be opened (shown).
int fnLeggiEventoCIG(int azienda, int anno, int mese, int posizione, int evento, char* record);
// The first event of the payslip's year, month and INPS position (162) whose period holds the
// days from `da` to `a`: 1 found, 0 none, -1 when the archive cannot be opened (shown).
int fnCercaEventoCIGPeriodo(int azienda, const char* busta, int32_t da, int32_t a, char* record);
// 1 when evcigbs (`percorsoEvCigBs`) links the payslip's item `causale` to an event that the
// company's evcig holds for the payslip's year, month and position; else 0.
int fnEsisteEventoCIGAutorizzato(const char* percorsoEvCigBs, int causale, const char* busta,
                                 char* record);

// Writes to the report the payslip's CIG pay items that no authorised event covers: one numbered
// message for the payslip, one line per item. `dipendente` is the employee master record,
// `vociBusta` the payslip's pay-item record.
void sbAvvisoCausaliBusta(int azienda, const char* percorsoEvCigBs, const char* dipendente,
                          const char* busta, const char* vociBusta);

// Examines the event slots of `slotEventi` (pairs of event number and linked value, for slots 0 to
// 4 at 284/304, 294/314 and 1853/1843, then 1902/1904, 1906/1908, 1898/1900 and 977/975): a pair
// that evcigbs does not hold for the payslip and whose event the company's evcig lacks is written
// to the report. Then each "ASSCI" item that evcigbs does not link gets the authorised event
// whose period holds the item's dates: its number at 977 and the item's code at 975.
void sbVerificaCausaleASSCI(int azienda, const char* percorsoEvCigBs, const char* dipendente,
                            const char* busta, char* slotEventi, const char* vociBusta);

// The week's sickness amount that still fits under the ceiling, and the running total grown by
// it (7-byte decimals): when total plus amount would exceed the ceiling the amount becomes the
// ceiling less the total.
void sbLimitaImportoSettimanaMalattia(char* totale, char* importo, const char* massimale);

}  // namespace kal::filing
