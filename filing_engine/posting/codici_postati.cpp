#include "filing_engine/posting/codici_postati.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "platform/descriptors/home/uniemedm.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr const char* NOME = "uniemedm";

std::string percorso() {
    return env::KalGetEnv32("HOME") + "/" + NOME;
}

}  // namespace

int fnCreaArchivioCodiciPostati() {
    sbCancellaArchivioTemp(NOME);
    const auto& t = pds::uniemedm::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    return isam::ais_build(percorso().c_str(), t.lunghezza, 0, chiavi.data(),
                           static_cast<int>(chiavi.size()), 'C');
}

int fnRegistraCodicePostato(const char* codice) {
    isam::ArchivioAperto archivio(percorso(), 'u', 'm');
    if (!archivio) return 0;
    std::vector<char> record(static_cast<std::size_t>(archivio.lunghezzaRecord()), ' ');
    std::memcpy(record.data(), codice, 4);
    return archivio.aggiungi(record);
}

}  // namespace kal::filing
