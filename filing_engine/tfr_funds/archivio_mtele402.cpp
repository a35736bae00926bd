#include "filing_engine/tfr_funds/archivio_mtele402.hpp"

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/mtele402.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace fs = std::filesystem;
namespace m4 = pds::mtele402;

constexpr const char* NOME = "mtele402";
constexpr int POSTI = m4::M4_CODICE.ripetizioni;
constexpr int FINE_RECORD = m4::M4_TABELLA.fine();

std::string percorso() {
    return env::KalGetEnv32("HOME") + "/" + NOME;
}

bool copia(const std::string& da, const std::string& a) {
    std::error_code e;
    fs::remove(a + "-wal", e);
    fs::remove(a + "-shm", e);
    return fs::copy_file(da, a, fs::copy_options::overwrite_existing, e) && !e;
}

// The worker index the copy adds to the template's keys.
isam::DescrizioneChiave indiceLavoratore() {
    return pds::descrizioniChiavi(m4::tracciato).back();
}

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A record with no recovery yet: codes blank, amounts zero, no date, no tables.
void liste(char* r) {
    for (int i = 0; i < POSTI; ++i) {
        pds::setTesto(r, m4::M4_CODICE, "", i);
        pds::setDec(r, m4::M4_IMPORTO, core::Dec{}, i);
        pds::setIntero(r, m4::M4_TABELLA, 0, i);
    }
    pds::setData(r, m4::M4_DATA_CESSAZIONE, 0);
}

}  // namespace

int fnCreaCopiaMtele402() {
    // The copy the previous company used, of the model's form with the worker index, is emptied
    // instead of copied again.
    if (std::optional<FormaArchivio> forma = fnFormaArchivio("/usr/lav/idx/mtele")) {
        forma->chiavi.push_back(indiceLavoratore());
        if (fnSvuotaArchivioTemp(NOME, *forma)) return 0;
    }
    sbCancellaArchivioTemp(NOME);
    const std::string modello = env::WKalChangePathNameArch(std::string_view("/usr/lav/idx"));
    const std::string destinazione = env::percorsoReale(percorso());
    if (modello.empty() || destinazione.empty()) return -1;
    // A copy that later writes could not fill must not pass for made.
    if (!copia(modello + "/mtele.dat", destinazione + ".dat") ||
        !copia(modello + "/mtele.idx", destinazione + ".idx")) {
        sbCancellaArchivioTemp(NOME);
        return -1;
    }
    isam::ArchivioAperto a(percorso(), 'u', 'x');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso());
        return -1;
    }
    const isam::DescrizioneChiave indice = indiceLavoratore();
    if (isam::ais_addindex(a.handle(), &indice) != 0) return -1;
    sbArchivioTempCostruito(NOME);
    return 0;
}

int fnScriviMtele402(const char* mtele, const char* testo, const char* codice, const char* importo,
                     int tabella, const char* dataCessazione) {
    if (mtele == nullptr || testo == nullptr) return -1;
    isam::ArchivioAperto a(percorso(), 'u', 'm');
    if (!a) return 0;
    if (a.lunghezzaRecord() < FINE_RECORD) return -1;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
    std::memcpy(pds::posto(r.data(), m4::M4_CHIAVE_LAVORATORE), mtele,
                m4::M4_CHIAVE_LAVORATORE.lunghezza);
    std::memcpy(pds::posto(r.data(), m4::M4_QUALIFICA), pds::posto(mtele, pds::mtele::MT_QUALIFICA),
                m4::M4_QUALIFICA.lunghezza);
    std::memcpy(pds::posto(r.data(), m4::M4_BUSTA), testo, m4::M4_BUSTA.lunghezza);
    const bool esiste = a.leggiEsatto(r) == 0;
    if (!esiste) liste(r.data());

    const int lunghezzaCodice = m4::M4_CODICE.lunghezza;
    if (codice != nullptr && !vuoto(codice, lunghezzaCodice)) {
        for (int i = 0; i < POSTI; ++i) {
            char* posto = pds::posto(r.data(), m4::M4_CODICE, i);
            if (!vuoto(posto, lunghezzaCodice) && std::memcmp(posto, codice, lunghezzaCodice) != 0)
                continue;
            std::memcpy(posto, codice, lunghezzaCodice);
            if (importo != nullptr)
                pds::setDec(r.data(), m4::M4_IMPORTO,
                            pds::dec(r.data(), m4::M4_IMPORTO, i) +
                                core::Dec::carica(importo, m4::M4_IMPORTO.lunghezza),
                            i);
            break;
        }
    }
    if (dataCessazione != nullptr)
        std::memcpy(pds::posto(r.data(), m4::M4_DATA_CESSAZIONE), dataCessazione,
                    m4::M4_DATA_CESSAZIONE.lunghezza);
    if (tabella > 0) {
        for (int i = 0; i < POSTI; ++i) {
            const long numero = pds::intero(r.data(), m4::M4_TABELLA, i);
            if (numero != 0 && numero != tabella) continue;
            pds::setIntero(r.data(), m4::M4_TABELLA, tabella, i);
            break;
        }
    }
    const int rc = esiste ? a.riscrivi(r) : a.aggiungi(r);
    if (rc != 0 && (esiste || a.riscrivi(r) != 0)) {
        mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", a.errore(), percorso());
        return -1;
    }
    return 0;
}

}  // namespace kal::filing
