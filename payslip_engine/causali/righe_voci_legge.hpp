#pragma once
// Helpers on the 40 pay-item rows that the statutory items share: rows set by personalisation,
// sign or item code, rows removed while they are not locked, searches, the log field of the
// care-leave rows, the detaxed-pay test, the host actions 38 to 40 and the check for base
// payslips of the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// Each setter takes the row of the item (else the first free row), clears it, fills it from the
// definition and compacts the rows. The answer of the payslip-kind test when the item may not
// stand on the payslip (1), else 0; nothing happens without a row, and a missing definition
// leaves the chosen row cleared.
int fnImpostaRigaPersonalizzazioneSegnoImporto(CalcoloBustaContext* ctx, const char* importo,
                                               const char* personalizzazione, char segno);
int fnImpostaRigaPersonalizzazioneBloccata(CalcoloBustaContext* ctx, const char* importo,
                                           const char* personalizzazione);
int fnImpostaRigaPersonalizzazioneLibera(CalcoloBustaContext* ctx, const char* importo,
                                         const char* personalizzazione);
int fnImpostaRigaPersonalizzazioneQuantita(CalcoloBustaContext* ctx, const char* quantita,
                                           const char* personalizzazione);
// `quantita` may be null.
int fnImpostaRigaCodiceCausale(CalcoloBustaContext* ctx, int codice, const char* quantita,
                               const char* unitario, const char* importo);

// Removes the rows whose personalisation begins with the text, moving the rows below up; the
// first such row that is locked stops the removal.
void sbEliminaRighePersonalizzazioneLibere(CalcoloBustaContext* ctx, const char* testo);
// 1 when a used row's personalisation begins with the text.
int fnEsisteRigaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo);
// The first used row whose definition's personalisation begins with the text; -1 none.
int fnIndiceRigaDaDefinizione(const CalcoloBustaContext* ctx, const char* testo);
// 1 for a detaxed item: definition byte 127 'D' on a payslip of July to December 2008; DETASS or
// MAGDET with kind 'C', or PRESOS, from July 2008.
int fnCausaleDetassazione(const char* busta, const char* definizione, char tipo);
// The host actions of the pay-item windows (38, 39) and of the new payslip (40).
int fnChiamaHostAzione38(CalcoloBustaContext* ctx, char* busta, char* argomento);
int fnChiamaHostAzione39(CalcoloBustaContext* ctx, char* busta, char* argomento);
int fnChiamaHostAzione40(CalcoloBustaContext* ctx, char* busta, char* argomento);
// 1 when the company has a base payslip of the template's month (also when "buste" cannot be
// opened, after its message), else 0.
int fnEsistonoBusteMese(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
