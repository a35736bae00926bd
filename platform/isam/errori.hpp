#pragma once
// The record manager's error numbers and their texts. The numbers the callers compare (2, 130,
// 131, 140, 141, 142) are in isam.hpp; every other failure has a number of its own from 150 up.
// The same table is written to "errori.lst", where the suite's messages look the texts up.

#include <span>
#include <string>

namespace kal::isam {

enum : int {
    EHANDLE = 150,           // handle not open
    ENONARCHIVIO = 151,      // the .dat file is not an archive
    EDANNEGGIATO = 152,      // the .dat file is damaged or truncated
    EINDICE = 153,           // the .idx file is damaged or does not match the archive
    ELUNGHEZZA = 154,        // record of the wrong length
    EDESCRIZIONE = 155,      // key description not valid
    ENOCHIAVE = 156,         // the archive has no such key
    ETROPPIHANDLE = 157,     // handle table full
    EDISCO = 158,            // input/output error
    ESOLALETTURA = 159,      // write on an archive opened for reading
    ENONESCLUSIVO = 160,     // the operation needs the exclusive open
    EMODO = 161,             // open mode or lock letter not valid
    EPERCORSO = 162,         // archive path missing or not valid
    EPERMESSO = 163,         // permission denied
    EPIENO = 164,            // disk full
    ETROPPIFILE = 165,       // too many open files
    EARGOMENTO = 166,        // missing buffer or argument out of range
    EINTERNO = 167,          // unexpected failure of the storage
    ENUMERO = 168,           // text that is not a number
    EFUORIINTERVALLO = 169,  // value that does not fit its field
    EDIVISIONEZERO = 170,    // division by zero
    EDATA = 171,             // text that is not a date
};

struct VoceErrore {
    int numero;
    const char* testo;
};

// Every error number of the record manager with its text, in ascending order.
std::span<const VoceErrore> tabellaErrori();
// The text of an error number; "Errore sconosciuto" for a number not in the table.
const char* testoErrore(int numero);
// The table as lines "<n> text" (text in the suite's single-byte code page).
std::string elencoErrori();
// Writes the table to the file; true when written.
bool scriviElencoErrori(const std::string& percorso);
// The error number for what the system answered (an errno): no such file, permission, full
// disk, read-only file system, too many files; EDISCO for any other.
int erroreDaErrno(int e);

}  // namespace kal::isam
