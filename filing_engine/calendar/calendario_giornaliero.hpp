#pragma once
// The worker's daily calendar in the company's tele_cg: one 256-byte day record per day of a
// pay-data element ('A' days of the declaration, 'U' days of a UniEmens-CIG element), with the
// worked flag, the day's coverage type and up to three events. Each routine takes the record
// images as bytes: a day record, or the worker key record whose bytes 2 to 35 (month, year,
// position, worker, progressive, pay-data number) the day records copy.

namespace kal::filing {

// Reads by key the day record of the family ('A' or 'U') with the kind (byte 1) and key bytes 2
// to 35 of `chiave` and the day at 36 into `giorno` (256 bytes). 0 found, otherwise the record
// manager's answer.
int fnLeggiRecordGiornoTeleCg(int fd, char* giorno, const char* chiave, int numeroGiorno,
                              char famiglia);

// 1 when one of the day's three event slots holds the 3-character code, else 0.
int fnGiornoTeleCgHaCodice(const char* giorno, const char* codice);
// 1 when at least one slot of the day holds a code, else 0.
int fnGiornoTeleCgHaEventi(const char* giorno);
// The first slot (0 to 2) that is free or holds the code; 3 when all three hold other codes.
int fnPosizioneEventoGiorno(const char* giorno, const char* codice);

// 1 when the worker of the key record (bytes 2 to 35) has an "AC" day whose coverage type is
// '1', '2' or 'X'; 0 otherwise, and 0 with "Errore <%d> in apertura archivio: %s" when the
// company's tele_cg cannot be opened. The company is that of the run parameters.
int fnCalendarioAcConCopertura(const char* parametri, const char* chiaveLavoratore);

// Writes one empty "AC" day for every day of the declaration month of the run parameters under
// the worker key (bytes 2 to 35 of `chiaveLavoratore`): the day, its year, month and weekday
// name, not worked, coverage type '0'. Stops silently when the blank record or the archive cannot
// be had, and at the first failed write (reported by the record writer).
void fnCreaCalendarioMeseVuoto(const char* parametri, const char* chiaveLavoratore);

// Copies the "A" days of the source key (its kind, month, year, position and worker; progressive
// 1 and the pay-data number given) as previous-month "P" days of the target key: the given month
// and year, the target's position, progressive and pay-data number. With a payslip, days after
// its end of relationship (1765) are not copied, and when its hiring date (1540) lies in the
// source's month a copied day replaces the stored one; otherwise a stored "P" day keeps its
// content. 1 when tele_cg cannot be opened ("Errore <%d> in apertura archivio: tele_cg"), else 0;
// the first failed write (reported by the record writer) ends the copy.
int fnCopiaCalendarioMesePrecedente(int azienda, int mese, int anno, const char* chiaveSorgente,
                                    const char* chiaveDestinazione, int numeroDatiRetributivi,
                                    const char* busta);

// The CIG event records ('B') of the archive at `percorso`, with the family, kind and key bytes 2
// to 35 of `evento`: 1 + the highest event number (36) among them, 1 when there is none, -1 with
// "Errore <%d> in apertura archivio: %s" when the archive cannot be opened.
int fnProssimoProgressivoEventoCig(const char* evento, const char* percorso);
// The stored event record of the same family, kind and key bytes 2 to 35 as `evento` with the
// same identifier kind (38) and identifier (39, 16 characters): 1 and the stored record copied
// over `evento`; 0 when there is none; -1 with the opening message.
int fnCercaEventoCigTeleCg(char* evento, const char* percorso);

// Takes the event of a UniEmens-CIG element record (unicig_r) out of the matching days of the
// company's tele_cg: on each day of the record's key between the day of the month of the event's
// start (102) and that of its end (106), the first slot holding the event's identifier (39) loses
// its code, hours, identifier kind and identifier. A failed rewrite shows "Errore <%d> in
// scrittura archivio: %s" and ends the work. Always 0, also when tele_cg cannot be opened.
int UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(int azienda, const char* elementoCig);

}  // namespace kal::filing
