#pragma once
// The stored lines of a payslip's calculation log, as both payslip engines keep them: 2,048-byte
// records of the payslip's key, the section, the line number and the text. These are the record
// operations behind the engines' log callbacks; a failed record operation is reported through the
// engine's own message routine, which takes a text holding "{}" for the record manager's error.

namespace kal::calclog {

using SegnalaErroreLog = void (*)(const char* formato);

// Deletes the payslip's lines of one section of the open log archive; the last record-manager
// answer.
int fnCancellaRigheLog(const char* chiaveBusta, int archivio, int sezione,
                       SegnalaErroreLog segnala);
// Deletes every line of the payslip, of every section, from the open log archive in one
// statement: 0, or -1 with the record manager's error (then nothing is deleted).
int cancellaRigheBusta(const char* chiaveBusta, int archivio);
// Adds one line (the text cut to the record's text, blank-filled).
void sbScriviRigaLogArchivio(const char* chiaveBusta, int sezione, int riga, const char* testo,
                             int archivio, SegnalaErroreLog segnala);
// Copies the payslip's lines of every section from one open archive to the other: -1 when at
// least one line was copied, 0 when none; a failed write (reported with `messaggio`) stops the
// copy.
int fnCopiaRigheLog(const char* chiaveBusta, int sorgente, int destinazione, const char* messaggio,
                    SegnalaErroreLog segnala);

}  // namespace kal::calclog
