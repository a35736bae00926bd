/*
 * Carries a worker's tele_p and tele_s records from one key to another. Two functions copy from
 * the month the caller gives into the month of the mtele record, turning key byte 1 from 'C' to
 * 'P'; the other two look records up under the key of one record and write them with the period
 * and progressives of another. The buffer read is also the buffer written, so everything outside
 * the changed key fields is carried over as it was. For tele_p one exact read finds the record,
 * while for tele_s a group is gathered by key prefix before the first write.
 */
#include "filing_engine/employees/copie_mese_precedente.hpp"

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

// The worker key shared by mtele, tele_p and tele_s.
constexpr int MESE = 2;
constexpr int ANNO = 4;
constexpr int POSIZIONE = 6;
constexpr int LAVORATORE = 16;
// The worker field covers bytes 16 to 31, so it ends exactly where the first progressive begins.
constexpr int LUNGHEZZA_LAVORATORE = 16;
constexpr int PROGRESSIVO = 32;
constexpr int PROGRESSIVO_R = 34;
constexpr int TERZO_PROGRESSIVO = 36;

constexpr int LAYOUT_TELE_P = 6;

// Key numbers take two bytes, so the cast keeps a value intact only from -32768 to 32767.
void impostaIntero(char* r, int offset, int valore) {
    core::salvaInt16(r + offset, static_cast<int16_t>(valore));
}

// The current month and year of `origine` with the two progressives of `origine` into `r`.
void nuovoPeriodo(char* r, const char* origine) {
    // Four bytes take month (2-3) and year (4-5) together; the next copy takes the progressives at
    // 32 and 34 and leaves the third, at 36, untouched.
    std::memcpy(r + MESE, origine + MESE, 4);
    std::memcpy(r + PROGRESSIVO, origine + PROGRESSIVO, 4);
}

bool apriAggiornamento(isam::ArchivioAperto& archivio, const char* nome) {
    if (archivio) return true;
    mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), nome);
    return false;
}

// The tele_s records whose first `lunghezzaChiave` key bytes equal those of `chiave` (the third
// progressive at 36 from 0), read before any of them is rewritten.
std::vector<std::string> recordTeleS(isam::ArchivioAperto& archivio, const std::string& chiave,
                                     int lunghezzaChiave) {
    std::vector<std::string> letti;
    // The reads overwrite `r` in place, so `chiave` stays as the unchanged copy to compare with.
    std::string r = chiave;
    std::span<char> buffer(r.data(), r.size());
    for (int rc = archivio.leggiDaChiave(buffer); rc == 0; rc = archivio.leggiSuccessivo(buffer)) {
        // Keys come in order, so the first different prefix ends the group; a non-zero read result
        // ends it too.
        if (std::memcmp(r.data(), chiave.data(), static_cast<std::size_t>(lunghezzaChiave)) != 0)
            break;
        letti.push_back(r);
    }
    return letti;
}

// Starts a tele_s key from the archive's prepared buffer, or from binary zeros when that buffer
// comes back empty. A buffer that is not empty must hold at least one full record length, since
// that much is copied.
std::string chiaveVuota(const isam::ArchivioAperto& archivio) {
    std::vector<char> buffer;
    preparaBufferArchivio("tele_s", archivio.lunghezzaRecord(), buffer);
    std::string r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (!buffer.empty()) std::memcpy(r.data(), buffer.data(), r.size());
    return r;
}

}  // namespace

int fnCopiaTelePMesePrecedente(const char* parametri, const char* mtele, int mese, int anno,
                               int progressivoR) {
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_p"), 'u', 'a');
    if (!apriAggiornamento(archivio, "tele_p")) return 1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    // The layout is initialised before the key is filled in, because doing it afterwards could
    // overwrite the key fields.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), static_cast<int>(r.size()),
                                                   LAYOUT_TELE_P) != 0)
        return 1;
    r[0] = 'P';
    r[1] = 'C';
    impostaIntero(r.data(), MESE, mese);
    impostaIntero(r.data(), ANNO, anno);
    std::memcpy(r.data() + POSIZIONE, mtele + POSIZIONE, LUNGHEZZA_POSIZIONE);
    std::memcpy(r.data() + LAVORATORE, mtele + LAVORATORE, LUNGHEZZA_LAVORATORE);
    std::memcpy(r.data() + PROGRESSIVO, mtele + PROGRESSIVO, 2);
    // The source is looked up with second progressive 1, whatever `progressivoR` the copy will
    // receive.
    impostaIntero(r.data(), PROGRESSIVO_R, 1);
    // Having nothing to copy is a normal outcome, so a read that finds no record returns 0 without
    // writing.
    if (archivio.leggiEsatto(r) != 0) return 0;
    r[1] = 'P';
    std::memcpy(r.data() + MESE, mtele + MESE, 4);
    impostaIntero(r.data(), PROGRESSIVO_R, progressivoR);
    return fnScriviRecord(archivio.handle(), r.data(), "tele_p") != 0 ? 1 : 0;
}

int fnRichiaveTeleP(int azienda, const char* trovatoRP, const char* recordRP) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_p"), 'u', 'a');
    if (!apriAggiornamento(archivio, "tele_p")) return 1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    r[0] = 'P';
    r[1] = trovatoRP[1];
    // Copies 34 + 2 - 2 = 34 bytes, from 2 to 35: period, position, worker and the first two
    // progressives.
    std::memcpy(r.data() + MESE, trovatoRP + MESE, PROGRESSIVO_R + 2 - MESE);
    if (archivio.leggiEsatto(r) != 0) return 0;
    nuovoPeriodo(r.data(), recordRP);
    return fnScriviRecord(archivio.handle(), r.data(), "tele_p") != 0 ? 1 : 0;
}

int fnCopiaTeleSMesePrecedente(int azienda, const char* mtele, char lettera, int mese, int anno,
                               int progressivoR) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_s"), 'u', 'a');
    if (!apriAggiornamento(archivio, "tele_s")) return 1;
    std::string chiave = chiaveVuota(archivio);
    chiave[0] = lettera;
    chiave[1] = 'C';
    impostaIntero(chiave.data(), MESE, mese);
    impostaIntero(chiave.data(), ANNO, anno);
    std::memcpy(chiave.data() + POSIZIONE, mtele + POSIZIONE, LUNGHEZZA_POSIZIONE);
    std::memcpy(chiave.data() + LAVORATORE, mtele + LAVORATORE, LUNGHEZZA_LAVORATORE);
    // With the three progressives at zero the scan starts at the beginning of the worker's group.
    for (int k : {PROGRESSIVO, PROGRESSIVO_R, TERZO_PROGRESSIVO})
        impostaIntero(chiave.data(), k, 0);
    // The 32-byte prefix stops before the progressives, so records with different progressives are
    // all gathered; the copies keep their own first and third ones.
    for (std::string& r : recordTeleS(archivio, chiave, PROGRESSIVO)) {
        r[1] = 'P';
        std::memcpy(r.data() + MESE, mtele + MESE, 4);
        impostaIntero(r.data(), PROGRESSIVO_R, progressivoR);
        if (fnScriviRecord(archivio.handle(), r.data(), "tele_s") != 0) break;
    }
    return 0;
}

int fnRichiaveTeleS(int azienda, char lettera, const char* trovatoRP, const char* recordRP) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_s"), 'u', 'a');
    if (!apriAggiornamento(archivio, "tele_s")) return 1;
    std::string chiave = chiaveVuota(archivio);
    chiave[0] = lettera;
    chiave[1] = trovatoRP[1];
    std::memcpy(chiave.data() + MESE, trovatoRP + MESE, PROGRESSIVO_R + 2 - MESE);
    impostaIntero(chiave.data(), TERZO_PROGRESSIVO, 0);
    // Here the prefix is 36 bytes, so both leading progressives must match and only the third may
    // vary, and it is kept when the record is written.
    for (std::string& r : recordTeleS(archivio, chiave, TERZO_PROGRESSIVO)) {
        nuovoPeriodo(r.data(), recordRP);
        if (fnScriviRecord(archivio.handle(), r.data(), "tele_s") != 0) break;
    }
    return 0;
}

}  // namespace kal::filing
