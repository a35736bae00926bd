#pragma once
// The checks of a pay item typed into the payslip's grid, before it becomes a row: an item
// already on the payslip, the values proposed from its definition, the checks by the item's
// personalisation and the payslip's situation, and the days or hours its exposure fixes.
// The entry is laid out as the payslip's pay-item record with the item in its first column.

namespace kal::payslip {

struct CalcoloBustaContext;

// The item of the entry against the rows already on the payslip: 0 go on; 1 go on, the
// duplicate told; 2 refused (an item the engine alone sets, a second wage-supplement row, a
// duplicate of a solidarity-contract or reduced-hours row).
int fnControlloCausaleDuplicata(CalcoloBustaContext* ctx, const char* entrata);

// The signed amounts of the used rows of item `codice` that are not RECOM rows, into the
// context's total of the entered item's amounts already on the payslip.
void sbTotaleImportiCausalePresenti(CalcoloBustaContext* ctx, int codice);

// The entry's days or hours, percentage and unit value proposed from the definition.
void sbPropostaValoriCausale(CalcoloBustaContext* ctx, const char* busta, char* entrata,
                             const char* definizione);

// The checks of the code by personalisation (entry kind 0 for a typed item, 11 for the engine's
// own): -1 refused (told); 0 or 1 go on.
int fnControlliInserimentoCausale(CalcoloBustaContext* ctx, char* busta, char* entrata,
                                  const char* definizione, int tipoEntrata);

// The days or hours that the exposure of the entry item's definition fixes (contractual or
// worked, by day or by hour) into `valore` (7-byte decimal), zero when it fixes none or the
// definition cannot be read; with `memorizza` also into the entry's quantity.
void sbGiorniOreEspostiCausale(CalcoloBustaContext* ctx, char* entrata, char* valore,
                               int memorizza);

// The days or hours typed for the entry against those its exposure fixes (`calcolato`, 7-byte
// decimal): a fixed value typed over is put back (told); a travel item without days or hours
// is refused, told only with `messaggio`. 1 go on, 0 refused.
int fnVerificaGiorniOreCausale(CalcoloBustaContext* ctx, char* entrata, const char* busta,
                               const char* calcolato, int messaggio);

}  // namespace kal::payslip
