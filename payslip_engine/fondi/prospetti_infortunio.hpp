#pragma once
// The injury statements of the payslip turned into pay-item rows and payslip totals: the day of
// the event, the waiting days, the insurer's indemnity the employer advances, the hours worked or
// not worked on the day of the event, the absence rows and the holidays within the absence; for a
// building worker also the Cassa Edile bases of the waiting days and the two compensation bands.
// Every run removes the rows an earlier run made, so a recalculation rebuilds them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The rows and totals of the payslip's injury statements; a non-zero `flag` leaves the month's
// calendar day counts as they are.
void sbProspettiMalattiaInfortunio(CalcoloBustaContext* ctx, int flag);

// Removes the statements' rows: mode 0 first takes the quantities of the absence rows into
// `asinf` and `asifp` (7-byte decimals) and then removes them all, mode 1 removes them all, mode
// 2 only those left without unit value and amount (the absence rows and the hours of the day of
// the event stay).
void sbPulisciRigheProspetti(CalcoloBustaContext* ctx, char* asinf, char* asifp, int modo,
                             int flag);

// The code of the first definition whose personalisation begins with the text (its first
// `lunghezza` characters), 0 when none or when the definitions cannot be read.
void sbCercaCodicePersonalizzazione(const char* testo, int lunghezza, int* codice);

// The definition of a statement item that the employee's INAIL table names: 1 with the code and
// the definition, 0 when the table names none.
int fnCausaleDaTabellaInail(CalcoloBustaContext* ctx, const char* personalizzazione, int* codice,
                            char* definizione);
// The byte of the INAIL table that holds the item's code for the personalisation (the part-time
// places for INIFIA and IFRCSP of a part-timer); 0 for the other personalisations.
int fnPosizioneCausaleTabellaInail(const CalcoloBustaContext* ctx, const char* personalizzazione);

// The amount of the first row whose personalisation begins with the text, 0 when none.
void sbImportoRigaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo,
                                    int lunghezza, char* importo);

// The unit of the row of the day of the event as the last such row left it ('H', 'G', or a blank
// while it is being made); the hours of that day take it.
char unitaGiornoInfortunio();

}  // namespace kal::payslip
