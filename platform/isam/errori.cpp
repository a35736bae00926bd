#include "platform/isam/errori.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "platform/core/cp1252.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {

namespace {

// Texts in UTF-8 here; the list file is written in the suite's code page.
constexpr VoceErrore TABELLA[] = {
    {ENOENT_ARCHIVIO, "Archivio inesistente"},
    {ENOREC, "Record non trovato"},
    {ENOCURR, "Nessun record corrente"},
    {EDUPL, "Chiave duplicata"},
    {ELOCKED, "Record bloccato da un altro utente"},
    {EFLOCKED, "Archivio bloccato da un altro utente"},
    {EHANDLE, "Archivio non aperto"},
    {ENONARCHIVIO, "Il file non è un archivio"},
    {EDANNEGGIATO, "Archivio danneggiato"},
    {EINDICE, "File indice danneggiato o non corrispondente all'archivio"},
    {ELUNGHEZZA, "Lunghezza del record errata"},
    {EDESCRIZIONE, "Descrizione della chiave non valida"},
    {ENOCHIAVE, "Chiave inesistente"},
    {ETROPPIHANDLE, "Troppi archivi aperti"},
    {EDISCO, "Errore di lettura o scrittura su disco"},
    {ESOLALETTURA, "Archivio aperto in sola lettura"},
    {ENONESCLUSIVO, "Operazione che richiede l'apertura esclusiva dell'archivio"},
    {EMODO, "Modo di apertura non valido"},
    {EPERCORSO, "Percorso dell'archivio non valido"},
    {EPERMESSO, "Permesso negato"},
    {EPIENO, "Spazio su disco esaurito"},
    {ETROPPIFILE, "Troppi file aperti"},
    {EARGOMENTO, "Argomento non valido"},
    {EINTERNO, "Errore interno dell'archivio"},
    {ENUMERO, "Numero non valido"},
    {EFUORIINTERVALLO, "Valore fuori dall'intervallo del campo"},
    {EDIVISIONEZERO, "Divisione per zero"},
    {EDATA, "Data non valida"},
};

}  // namespace

std::span<const VoceErrore> tabellaErrori() {
    return TABELLA;
}

const char* testoErrore(int numero) {
    auto it = std::lower_bound(std::begin(TABELLA), std::end(TABELLA), numero,
                               [](const VoceErrore& v, int n) { return v.numero < n; });
    if (it != std::end(TABELLA) && it->numero == numero) return it->testo;
    return "Errore sconosciuto";
}

std::string elencoErrori() {
    std::string r;
    for (const VoceErrore& v : TABELLA) {
        r += std::to_string(v.numero);
        r += ' ';
        r += core::utf8ACp1252(v.testo);
        r += '\n';
    }
    return r;
}

bool scriviElencoErrori(const std::string& percorso) {
    std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const std::string testo = elencoErrori();
    f.write(testo.data(), static_cast<std::streamsize>(testo.size()));
    f.close();
    return !f.fail();
}

int erroreDaErrno(int e) {
    switch (e) {
        case ENOENT:
        case ENOTDIR:
            return ENOENT_ARCHIVIO;
        case EACCES:
        case EPERM:
            return EPERMESSO;
        case EMFILE:
        case ENFILE:
            return ETROPPIFILE;
        case ENOSPC:
            return EPIENO;
        case EROFS:
            return ESOLALETTURA;
        default:
            return EDISCO;
    }
}

}  // namespace kal::isam
