#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

constexpr const char* NOME_LISTA = "lav_tmp";

}  // namespace

void sbCancellaArchivioTemp(const char* nome) {
    const std::string base = env::percorsoReale(percorsoHome(nome));
    if (base.empty()) return;
    std::error_code ec;
    // The record file's companions of the record manager go with it.
    for (const char* estensione : {".dat", ".idx", ".dat-wal", ".dat-shm", ".dat-journal"})
        std::filesystem::remove(base + estensione, ec);
}

int fnCreaArchivioLavTmp() {
    const auto& t = pds::lav_tmp::tracciato;
    const FormaArchivio forma{t.lunghezza, pds::descrizioniChiavi(t)};
    return fnPreparaArchivioTemp(NOME_LISTA, forma, [&] {
        return isam::ais_build(percorsoHome(NOME_LISTA).c_str(), t.lunghezza, 0,
                               forma.chiavi.data(), static_cast<int>(forma.chiavi.size()), 'C');
    });
}

int fnScriviLavTmp(const DatiLavoratoreLista* datiLavoratore, char lettera) {
    using namespace pds::lav_tmp;
    isam::ArchivioAperto a(percorsoHome(NOME_LISTA), 'u', 'a');
    if (!a) return 0;
    std::vector<char> buffer(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), 128)));
    pds::recordVuoto(tracciato, buffer.data(), static_cast<int>(buffer.size()));
    char* r = buffer.data();
    pds::setLettera(r, LT_TIPO, lettera);
    if (datiLavoratore != nullptr) {
        pds::setIntero(r, LT_NUMERO, datiLavoratore->dipendente);
        if (datiLavoratore->lavoratore != nullptr)
            std::memcpy(pds::posto(r, LT_CODICE_LAVORATORE), datiLavoratore->lavoratore,
                        LT_CODICE_LAVORATORE.lunghezza);
        if (datiLavoratore->cognome != nullptr)
            std::memcpy(pds::posto(r, LT_COGNOME), datiLavoratore->cognome, LT_COGNOME.lunghezza);
        if (datiLavoratore->nome != nullptr)
            std::memcpy(pds::posto(r, LT_NOME), datiLavoratore->nome, LT_NOME.lunghezza);
    }
    return a.aggiungi({r, static_cast<std::size_t>(a.lunghezzaRecord())});
}

}  // namespace kal::filing
