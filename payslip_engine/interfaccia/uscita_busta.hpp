#pragma once
// Leaving the payslip window without saving: what a new payslip being entered has already
// written is undone, an opened payslip is put back as it was stored, and the sickness and injury
// statements linked to the payslip go or stay as the user and the request decide.

namespace kal::payslip {

struct CalcoloBustaContext;

// Writes a sickness statement into the busmalat work archive at `percorso`: 1 written; 0 when the
// archive cannot be opened or written ("Errore <%d> in scrittura archivio: %s" with
// `nomeArchivio`).
int fnScriviRecordBusMalat(const char* percorso, const char* record, const char* nomeArchivio);

// Deletes the statements linked to the context's payslip: `selettore` 0 the sickness statements of
// "buste" (each first kept in the company's busmalat work archive when it has one), 1 the injury
// statements of "infor". 0 done; 1 when the archive cannot be opened or holds no statement of the
// employee's month (shown for the open).
int sbCancellaProspettiCollegati(CalcoloBustaContext* ctx, int selettore);

// 1 when the payslip's copy in the variation archive already had its sickness statement
// (`selettore` 0) or injury statement (1); 0 otherwise, also when the archive cannot be opened
// (shown).
int fnProspettoInVariazione(CalcoloBustaContext* ctx, int selettore);

// The exit from the payslip window (the two flags keep a sickness and an injury statement that
// came with the request). 0 the payslip was left; 1 the user chose to stay, or a routine the exit
// needs is missing (shown) and nothing was changed.
int fnGestioneEscBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                       char* datiBusteCE, int tieniMalattia, int tieniInfortunio);

}  // namespace kal::payslip
