#include "filing_engine/posting/codici_postati.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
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

// Empties the archive left by an earlier payslip: false when it is not there or not of this
// layout, so that it is built again.
bool svuotaArchivioEsistente(const std::string& nome) {
    const auto& t = pds::uniemedm::tracciato;
    isam::ArchivioAperto archivio(nome, 'u', 'x');
    if (!archivio || archivio.lunghezzaRecord() != t.lunghezza) return false;
    std::vector<char> record(static_cast<std::size_t>(t.lunghezza));
    while (archivio.leggiPrimo(record) == 0) {
        if (archivio.cancella(record) != 0) return false;
    }
    return true;
}

}  // namespace

int fnCreaArchivioCodiciPostati() {
    listaAperta = false;
    std::string& nome = percorsoLista();
    nome = percorso();
    if (!svuotaArchivioEsistente(nome)) {
        sbCancellaArchivioTemp(NOME);
        const auto& t = pds::uniemedm::tracciato;
        const auto chiavi = pds::descrizioniChiavi(t);
        const int rc = isam::ais_build(nome.c_str(), t.lunghezza, 0, chiavi.data(),
                                       static_cast<int>(chiavi.size()), 'C');
        if (rc < 0) return rc;
    }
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
