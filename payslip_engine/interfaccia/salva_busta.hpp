#pragma once
// The end of the work on a payslip: its save, the undo of a variation, its deletion with
// everything that hangs on it, and the deletion of a payslip written only for the caller.

namespace kal::payslip {

struct CalcoloBustaContext;

// Deletes the payslip and its companion records ('B', 'C', 'D', 'E', 'R', 'S', 'F') by the key of
// `busta`; a failed deletion is shown and the chain goes on. 0 done, 1 when an archive could not
// be opened (shown; the chain stops there), 2 when a deletion failed.
int fnCancellaBustaArchivio(const char* busta);

// Deletes a payslip written for the caller only (the operation "CANC" also clears its records
// in the company's work archives). 0 done, 1 failed (shown).
int fnCancellaBustaTemporanea(CalcoloBustaContext* ctx);

// Asks to confirm the deletion, with the text the payslip's statements and numeric-sheet mark
// call for: -1 confirmed, 0 declined.
int fnConfermaCancellazioneConProspetti(CalcoloBustaContext* ctx);

// The stored payslip's byte 222 into `destinazione`: 0 done, -1 "buste" cannot be opened, -2 the
// payslip is not stored (the target is left as it is).
int fnLeggiStatoBustaArchivio(const char* busta, char* destinazione);

// The bodies of the exported operations on a set-up context: -1 when done, 0 otherwise.
int fnSalvaBustaPagaContesto(CalcoloBustaContext* ctx, char* hostRecord);
int fnAnnullaVariazioneContesto(CalcoloBustaContext* ctx);
int fnCancellaBustaContesto(CalcoloBustaContext* ctx, char* hostRecord);

// The exported operations (address of the caller's host pointer, host record): the frame with
// the row grid copied in and back and the context set up with its loads.
int fnSalvaBustaPaga(void** ambiente, char* hostRecord);
int fnAnnullaVariazione(void** ambiente, char* hostRecord);
int fnCancellaBusta(void** ambiente, char* hostRecord);
// The sickness and injury statements of a new payslip deleted: answers 0.
int fnCancellaProspettiContesto(CalcoloBustaContext* ctx);
int fnCancellaProspetti(void** ambiente, char* hostRecord);
// The exit from the payslip window without saving: the answer of the exit (0 left, 1 stayed,
// also when its writes could not reach the archives, which then stay as they were;
// 0 when the context cannot be set up), the host flag into the host record.
int fnGestioneEscContesto(CalcoloBustaContext* ctx, char* hostRecord);
int fnGestioneEsc(void** ambiente, char* hostRecord);

}  // namespace kal::payslip
