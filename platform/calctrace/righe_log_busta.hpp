#pragma once
// The stored lines of a payslip's calculation log, as both payslip engines keep them: 2,048-byte
// records of the payslip's key, the section, the line number and the text. These are the record
// operations behind the engines' log callbacks; a failed record operation is reported through the
// engine's own message routine, which takes a text holding "{}" for the record manager's error.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kal::calclog {

using SegnalaErroreLog = void (*)(const char* formato);

// Deletes the payslip's lines of one section of the open log archive; the last record-manager
// answer.
int fnCancellaRigheLog(const char* chiaveBusta, int archivio, int sezione,
                       SegnalaErroreLog segnala);
// Deletes every line of the payslip, of every section, from the open log archive in one
// statement: 0, or -1 with the record manager's error (then nothing is deleted).
int cancellaRigheBusta(const char* chiaveBusta, int archivio);
// The stored record of a line: the payslip key, the section, the line number and the text, cut
// to the record's text and blank-filled (none: all blanks).
void componiRigaLog(char* record, const char* chiaveBusta, int sezione, int riga,
                    const char* testo);
// Adds one line (the text cut to the record's text, blank-filled).
void sbScriviRigaLogArchivio(const char* chiaveBusta, int sezione, int riga, const char* testo,
                             int archivio, SegnalaErroreLog segnala);
// The lines that sbScriviRigaLogArchivio added in this thread so far: a transfer that counts one
// for each line it wrote knows that none of them failed.
std::uint64_t righeLogAggiunte();
// The text a line stores: up to its terminator, cut to the record's text (none: empty).
std::string_view testoRiga(const char* testo);
// Copies the payslip's lines of every section from one open archive to the other: -1 when at
// least one line was copied, 0 when none; a failed write (reported with `messaggio`) stops the
// copy.
int fnCopiaRigheLog(const char* chiaveBusta, int sorgente, int destinazione, const char* messaggio,
                    SegnalaErroreLog segnala);

// A line of the operation's log to be stored under the payslip's key.
struct RigaDaArchiviare {
    int sezione;
    int riga;
    const std::string* testo;
};

// Brings the payslip's stored lines of the open log archive to `righe` where they stand: a
// stored line under the key of a line to store is rewritten when its record differs and left
// as it is when it is the same; a stored line under no such key is deleted when it belongs to
// one of `sezioni` (to any section when `sezioni` is null). The lines whose keys were not
// stored are left to the caller to add: their places in `righe`, in order, in `daAggiungere`.
// A recomputed payslip's log mostly repeats its stored one, which then costs a read a line
// instead of a delete and an add; a stored section with no line to store is not read, only
// deleted whole when it is to go. False when a rewrite or a delete failed (some may be done):
// the caller then deletes and writes the lines as if none had been stored.
bool allineaRigheArchiviate(const char* chiaveBusta, int archivio,
                            const std::vector<RigaDaArchiviare>& righe,
                            const std::set<int>* sezioni, std::vector<size_t>& daAggiungere);

}  // namespace kal::calclog
