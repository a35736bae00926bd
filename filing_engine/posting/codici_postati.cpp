#include "filing_engine/posting/codici_postati.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_lavoro.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/uniemedm.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr const char* NOME = "uniemedm";

// Whether a payslip's list is started. Building the archive anew for every payslip cost more
// than the rest of the payslip's mapping; emptying the one of the previous payslip is cheap.
bool listaAperta = false;

// The archive of the started list: composed when the list is started, so that the codes of the
// payslip go to the archive that was emptied for it, without asking for the setting each time.
std::string& percorsoLista() {
    static std::string percorso;
    return percorso;
}

std::string percorso() {
    return env::KalGetEnv32("HOME") + "/" + NOME;
}

}  // namespace

int fnCreaArchivioCodiciPostati() {
    listaAperta = false;
    std::string& nome = percorsoLista();
    nome = percorso();
    const auto& t = pds::uniemedm::tracciato;
    const FormaArchivio forma{t.lunghezza, pds::descrizioniChiavi(t)};
    const int rc = fnPreparaArchivioTemp(NOME, forma, [&] {
        return isam::ais_build(nome.c_str(), t.lunghezza, 0, forma.chiavi.data(),
                               static_cast<int>(forma.chiavi.size()), 'C');
    });
    if (rc < 0) return rc;
    listaAperta = true;
    return 0;
}

void sbChiudiArchivioCodiciPostati() {
    listaAperta = false;
}

void sbCancellaArchivioCodiciPostati() {
    listaAperta = false;
    sbCancellaArchivioTemp(NOME);
}

int fnRegistraCodicePostato(const char* codice) {
    if (!listaAperta) return 0;
    isam::ArchivioAperto archivio(percorsoLista(), 'u', 'm');
    if (!archivio) return 0;
    std::vector<char> record(static_cast<std::size_t>(archivio.lunghezzaRecord()), ' ');
    std::memcpy(pds::posto(record.data(), pds::uniemedm::UM_CODICE), codice,
                pds::uniemedm::UM_CODICE.lunghezza);
    return archivio.aggiungi(record);
}

}  // namespace kal::filing
