#pragma once
// The row setters of the items the calculation puts on the payslip by itself (bonuses, reliefs,
// recoveries, indemnities): choose the item's row among the 40, clear it, fill it from the item's
// definition and write the amounts; and the removal of an item's rows by its code. Amounts are
// 7-byte decimals; a quantity given as null keeps the definition's default.

namespace kal::payslip {

struct CalcoloBustaContext;

// The row of the item code (else the first free row) filled from its definition with type
// `tipoRiga`, the quantity when given, the unit amount and the amount (negated for a '-' item).
// 0 set (or nothing to set, or a locked row without `forza`), 40 no row available, the reader's
// answer (0 or less) when the definition is missing, 1 when the item may not stand on the
// payslip's kind; the row is then left cleared.
int fnImpostaRigaCausaleDaCodice(CalcoloBustaContext* ctx, const char* record, int codice,
                                 char tipoRiga, const char* quantita, const char* unitario,
                                 const char* importo, int forza);
// The row of the first item whose personalisation begins with `testo`, from the definition with
// the sign the amount asks for ('-' for a positive amount, '+' for a negative one). A negative
// amount is made positive in the caller's field. With `soloSegnalati` only employees flagged in
// their C data get it. 0 done or nothing to do; the C-data reader's answer when it fails.
int fnImpostaRigaCausaleDaPersonalizzazione(CalcoloBustaContext* ctx, const char* busta,
                                            const char* testo, char* importo, int soloSegnalati);
// The row of the personalisation with that sign, locked, with the amount rounded in place.
int fnImpostaRigaCausalePersonalizzazioneSegno(CalcoloBustaContext* ctx,
                                               const char* personalizzazione, char segno,
                                               char* importo);
// The CONMAR row, locked, with quantity, unit amount and the amount rounded in place.
int fnImpostaRigaCausaleConmar(CalcoloBustaContext* ctx, const char* quantita,
                               const char* unitario, char* importo);
// Tells that no definition carries the personalisation with the wanted property.
void sbMessaggioPersonalizzazioneMancante(const char* personalizzazione, const char* etichetta,
                                          char carattere);

// The row of the item code with type 'C' (no force, no answer beyond 0).
int sbImpostaRigaCausaleCodice(CalcoloBustaContext* ctx, const char* busta, int codice,
                               const char* quantita, const char* unitario, const char* importo);
// Removes every unlocked row of the item code; 1 when one went (rows compacted), else 0.
int fnRimuoviRigheCodiceCausale(CalcoloBustaContext* ctx, int codice);

// The employment-incentive and other fund items: the row of the personalisation (else the first
// free row) refilled from the personalisation's definition, locked, with the amount, rounded in
// place, as unit amount and amount. 1 when the row stands; 0 when no row is free, no definition
// carries the personalisation or the item may not stand on the payslip's kind.
int fnImpostaRigaCausalePersonalizzazione(CalcoloBustaContext* ctx, char* importo,
                                          const char* personalizzazione);

}  // namespace kal::payslip
