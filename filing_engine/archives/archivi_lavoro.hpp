#pragma once
// The work archives of a company's run in the work folder ("HOME"): the lists and copies each
// company fills and reads. A run over many companies, and runs after one another in a process,
// empty them between companies instead of deleting and building them again, so that the record
// manager keeps one file and one connection for each (a connection opened afresh reads the
// file's schema and sets up its log).

#include <optional>
#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

// The record length and keys of an archive.
struct FormaArchivio {
    int lunghezzaRecord = 0;
    std::vector<isam::DescrizioneChiave> chiavi;
};

// The form of the archive at `percorso` (a model the run copies); none when it cannot be opened.
std::optional<FormaArchivio> fnFormaArchivio(const std::string& percorso);

// Empties the work archive NAME when this process made it, it is there with `forma` and no other
// handle has it open: true when it is there and holds no record. False when it must be made anew
// (unknown, missing, of another form, held, or a delete failed).
bool fnSvuotaArchivioTemp(const char* nome, const FormaArchivio& forma);
// The work archive NAME was made anew by this process, of the form its maker asks.
void sbArchivioTempCostruito(const char* nome);

// Makes NAME an empty work archive of `forma`: the one there emptied, or, when it cannot be,
// deleted and made by `costruisci` (0 when made, as the record manager's build answers). 0, or
// what `costruisci` answered.
template <typename Costruzione>
int fnPreparaArchivioTemp(const char* nome, const FormaArchivio& forma, Costruzione costruisci) {
    if (fnSvuotaArchivioTemp(nome, forma)) return 0;
    sbCancellaArchivioTemp(nome);
    const int esito = costruisci();
    if (esito == 0) sbArchivioTempCostruito(nome);
    return esito;
}

// Ends the use of the work archive NAME for the company: emptied, so that the next company takes
// the same file; deleted (sbCancellaArchivioTemp) when it cannot be emptied.
void sbSvuotaArchivioTemp(const char* nome);

}  // namespace kal::filing
