/*
 * Keeps a working copy of the mtele archive under the HOME directory, in which each record gathers
 * a worker's recovery codes with their amounts, a set of table numbers and a termination date. The
 * creation step must come first: it copies the data and index files of the model and adds an index
 * by worker. The write step then merges one code, amount, table or date at a time into the record
 * with the same key, or adds that record.
 */
#include "filing_engine/company/archivio_mtele402.hpp"

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace fs = std::filesystem;

constexpr const char* NOME = "mtele402";
constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = 34;
constexpr int LUNGHEZZA_CODICE = 4;
constexpr int LUNGHEZZA_IMPORTO = 7;
// First byte after the table numbers, the last field written here; an archive with shorter records
// is refused before any offset is used.
constexpr int FINE_RECORD = M402_TABELLE + 2 * M402_POSTI;

std::string percorso() {
    return env::KalGetEnv32("HOME") + "/" + NOME;
}

bool copia(const std::string& da, const std::string& a) {
    std::error_code e;
    // Side files left by an earlier copy would be applied to the new data file, so they go first.
    // A failure to remove them does not count: the copy below sets the error code again.
    fs::remove(a + "-wal", e);
    fs::remove(a + "-shm", e);
    return fs::copy_file(da, a, fs::copy_options::overwrite_existing, e) && !e;
}

// The integer at 4 comes before the one at 2, so it weighs more in the order. Bytes 6 to 15 of the
// worker key are not part of the index, nor are the qualification and the text, so several records
// can share one entry and duplicates must be allowed.
isam::DescrizioneChiave indiceLavoratore() {
    isam::DescrizioneChiave d{};
    d.flag = isam::CHIAVE_DUPLICATI;
    d.numeroParti = 5;
    d.parti[0] = {isam::PARTE_CARATTERI, 0, 2};
    d.parti[1] = {isam::PARTE_INTERO, 4, 2};
    d.parti[2] = {isam::PARTE_INTERO, 2, 2};
    d.parti[3] = {isam::PARTE_CARATTERI, 16, 16};
    d.parti[4] = {isam::PARTE_INTERO, 32, 2};
    return d;
}

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A record with no recovery yet: codes blank, amounts zero, no date, no tables.
void liste(char* r) {
    for (int i = 0; i < M402_POSTI; ++i) {
        std::memset(r + M402_CODICI + LUNGHEZZA_CODICE * i, ' ', LUNGHEZZA_CODICE);
        core::Dec{}.salva(r + M402_IMPORTI + LUNGHEZZA_IMPORTO * i, LUNGHEZZA_IMPORTO);
        core::salvaInt16(r + M402_TABELLE + 2 * i, 0);
    }
    core::salvaInt32(r + M402_DATA_CESSAZIONE, 0);
}

}  // namespace

int fnCreaCopiaMtele402() {
    // Removes the previous working copy before the paths are checked, so a failure from here on
    // leaves no old data to be read as current.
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
    // Adding an index needs the archive opened for exclusive use, hence 'x' here and 'm' in the
    // write step.
    isam::ArchivioAperto a(percorso(), 'u', 'x');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso());
        return -1;
    }
    const isam::DescrizioneChiave indice = indiceLavoratore();
    return isam::ais_addindex(a.handle(), &indice) == 0 ? 0 : -1;
}

int fnScriviMtele402(const char* mtele, const char* testo, const char* codice, const char* importo,
                     int tabella, const char* dataCessazione) {
    if (mtele == nullptr || testo == nullptr) return -1;
    isam::ArchivioAperto a(percorso(), 'u', 'm');
    // An archive that does not open means there is nothing to update: the answer is 0, without a
    // message.
    if (!a) return 0;
    if (a.lunghezzaRecord() < FINE_RECORD) return -1;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
    std::memcpy(r.data() + M402_CHIAVE_LAVORATORE, mtele, LUNGHEZZA_CHIAVE_LAVORATORE);
    std::memcpy(r.data() + M402_QUALIFICA, mtele + MTELE_QUALIFICA_M402, 2);
    std::memcpy(r.data() + M402_TESTO, testo, M402_LUNGHEZZA_TESTO);
    // The key fields are filled in before the read, which then decides between rewrite and add. A
    // new record gets its lists emptied, because the slot searches below rely on blank codes and
    // zero numbers.
    const bool esiste = a.leggiEsatto(r) == 0;
    if (!esiste) liste(r.data());

    if (codice != nullptr && !vuoto(codice, LUNGHEZZA_CODICE)) {
        for (int i = 0; i < M402_POSTI; ++i) {
            char* posto = r.data() + M402_CODICI + LUNGHEZZA_CODICE * i;
            // Slots fill from the first, so the search ends at the same code or at the first
            // blank. With AAAA and BBBB stored, BBBB adds its amount to the second slot and CCCC
            // opens the third.
            if (!vuoto(posto, LUNGHEZZA_CODICE) &&
                std::memcmp(posto, codice, LUNGHEZZA_CODICE) != 0)
                continue;
            std::memcpy(posto, codice, LUNGHEZZA_CODICE);
            const int campo = M402_IMPORTI + LUNGHEZZA_IMPORTO * i;
            if (importo != nullptr)
                campi::salvaDecimale(r.data(), campo,
                                     campi::decimale(r.data(), campo) +
                                         core::Dec::carica(importo, LUNGHEZZA_IMPORTO));
            break;
        }
    }
    if (dataCessazione != nullptr) std::memcpy(r.data() + M402_DATA_CESSAZIONE, dataCessazione, 4);
    if (tabella > 0) {
        for (int i = 0; i < M402_POSTI; ++i) {
            char* posto = r.data() + M402_TABELLE + 2 * i;
            const int numero = core::caricaInt16(posto);
            // Zero marks a free slot. A number already stored is met before any free slot and is
            // written over itself, so it never appears twice.
            if (numero != 0 && numero != tabella) continue;
            core::salvaInt16(posto, static_cast<int16_t>(tabella));
            break;
        }
    }
    const int rc = esiste ? a.riscrivi(r) : a.aggiungi(r);
    // When the add fails, a rewrite is tried before giving up; a failed rewrite of an existing
    // record goes straight to the message.
    if (rc != 0 && (esiste || a.riscrivi(r) != 0)) {
        mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", a.errore(), percorso());
        return -1;
    }
    return 0;
}

}  // namespace kal::filing
