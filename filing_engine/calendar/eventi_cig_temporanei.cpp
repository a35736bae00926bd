#include "filing_engine/calendar/eventi_cig_temporanei.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/evcigtmp.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace et = pds::evcigtmp;
namespace ec = pds::evcig;

constexpr int LUNGHEZZA_CHIAVE_EVENTO = 8;

std::string percorso(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

}  // namespace

int fnCreaArchivioTemporaneo(const char* nome, int lunghezza) {
    if (nome == nullptr || lunghezza < LUNGHEZZA_CHIAVE_EVENTO) return -1;
    const FormaArchivio forma{lunghezza, pds::descrizioniChiavi(et::tracciato)};
    const int rc = fnPreparaArchivioTemp(nome, forma, [&] {
        return isam::ais_build(percorso(nome).c_str(), lunghezza, 0, forma.chiavi.data(),
                               static_cast<int>(forma.chiavi.size()), 'C');
    });
    return rc < 0 ? rc : 0;
}

int fnScriviEvCigTemporaneo(const char* nome, const char* evento, const char* codice) {
    isam::ArchivioAperto archivio(percorso(nome), 'u', 'm');
    if (!archivio) return 0;
    const std::size_t lunghezza = static_cast<std::size_t>(archivio.lunghezzaRecord());
    std::vector<char> record(lunghezza, 0);
    const std::string_view n(nome);
    if (n == "evcigtm2") {
        std::memcpy(record.data(), evento,
                    std::min<std::size_t>(lunghezza, ec::tracciato.lunghezza));
    } else {
        std::memcpy(record.data(), evento, LUNGHEZZA_CHIAVE_EVENTO);
        if (n == "evcigtmp" || n == "evcigtm3") {
            std::memcpy(pds::posto(record.data(), et::ET_CODICE), codice, et::ET_CODICE.lunghezza);
            const core::DataCivile inizio =
                core::dataDaNumero(pds::data(evento, ec::EC_PERIODO_INIZIO));
            pds::setIntero(record.data(), et::ET_ANNO_INIZIO, inizio.anno);
            pds::setIntero(record.data(), et::ET_MESE_INIZIO, inizio.mese);
        }
    }
    return archivio.aggiungi(record);
}

}  // namespace kal::filing
