#include "filing_engine/exemptions/esoneri_archivi.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = 34;
constexpr int LAV_QUALIFICA = 200;
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;

constexpr int LUNGHEZZA_SIND_TMP = 128;
constexpr int SIND_TIPO = 0;
constexpr int SIND_PRIMO_INTERO = 1;
constexpr int SIND_LAVORATORE = 5;
constexpr int SIND_CODICE = 21;
constexpr int SIND_SINDACATO = 27;
constexpr int SIND_NUMERO = 33;
constexpr int SIND_FLAG = 40;
constexpr const char* SINDACATO_NON_CONTATO = "F99999";

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

isam::DescrizioneChiave indiceCoda() {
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

isam::DescrizioneChiave chiaveSindTmp() {
    isam::DescrizioneChiave d{};
    d.flag = 0;
    d.numeroParti = 6;
    d.parti[0] = {isam::PARTE_CARATTERI, 0, 1};
    d.parti[1] = {isam::PARTE_INTERO, 1, 2};
    d.parti[2] = {isam::PARTE_INTERO, 3, 2};
    d.parti[3] = {isam::PARTE_CARATTERI, 5, 16};
    d.parti[4] = {isam::PARTE_CARATTERI, 21, 6};
    d.parti[5] = {isam::PARTE_CARATTERI, 27, 6};
    return d;
}

bool sindacatoContato(const char* record) {
    return std::memcmp(record + SIND_SINDACATO, SINDACATO_NON_CONTATO, 6) != 0;
}

}  // namespace

int fnCreaArchivioTempMtele(const char* nome) {
    if (nome == nullptr) return -1;
    sbCancellaArchivioTemp(nome);
    // The queue holds one record per queued payslip, so several records of the same worker key:
    // its only index is the queue's one, which allows duplicates.
    const isam::DescrizioneChiave indice = indiceCoda();
    return isam::ais_build(percorsoHome(nome).c_str(), pds::mtele::tracciato.lunghezza, 0, &indice,
                           1, 'C') == 0
               ? 0
               : -1;
}

int fnAccodaArchivioTempMtele(const char* recordLavoratore, const char* busta, const char* nome) {
    if (recordLavoratore == nullptr || busta == nullptr || nome == nullptr) return 0;
    isam::ArchivioAperto a(percorsoHome(nome), 'u', 'a');
    if (!a) return 0;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_VOCE_CODA_ESONERI)), '\0');
    std::memcpy(r.data(), recordLavoratore, LUNGHEZZA_CHIAVE_LAVORATORE);
    std::memcpy(r.data() + CODA_QUALIFICA, recordLavoratore + LAV_QUALIFICA, 2);
    std::memcpy(r.data() + CODA_CHIAVE_BUSTA, busta, LUNGHEZZA_CHIAVE_BUSTA);
    return a.aggiungi({r.data(), static_cast<std::size_t>(a.lunghezzaRecord())});
}

int fnCreaArchivioSindTmp() {
    sbCancellaArchivioTemp("sind_tmp");
    const std::string percorso = percorsoHome("sind_tmp");
    const int fd = isam::ais_open(percorso.c_str(), 'C');
    if (fd >= 0) {
        isam::ais_close(fd);
        return fd;
    }
    const isam::DescrizioneChiave chiave = chiaveSindTmp();
    return isam::ais_build(percorso.c_str(), LUNGHEZZA_SIND_TMP, 0, &chiave, 1, 'C');
}

int fnAccodaSindTmp(char* record) {
    if (record == nullptr) return 0;
    isam::ArchivioAperto a(percorsoHome("sind_tmp"), 'u', 'a');
    if (!a) return 0;
    record[SIND_TIPO] = 'A';
    if (a.aggiungi({record, LUNGHEZZA_SIND_TMP}) != 0) return 0;
    std::vector<char> riepilogo(LUNGHEZZA_SIND_TMP, '\0');
    char* r = riepilogo.data();
    r[SIND_TIPO] = 'B';
    std::memcpy(r + SIND_PRIMO_INTERO, record + SIND_PRIMO_INTERO, 4);
    std::memset(r + SIND_LAVORATORE, ' ', 16);
    std::memcpy(r + SIND_CODICE, record + SIND_CODICE, 12);
    const bool contato = sindacatoContato(record);
    const bool conFlag = record[SIND_FLAG] == 'S';
    std::vector<char> esistente(riepilogo);
    if (a.leggiEsatto(esistente) != 0) {
        core::Dec::daIntero(contato ? 1 : 0).salva(r + SIND_NUMERO, 7);
        r[SIND_FLAG] = conFlag ? 'S' : 'N';
        return a.aggiungi(riepilogo);
    }
    char* e = esistente.data();
    if (contato)
        (core::Dec::carica(e + SIND_NUMERO, 7) + core::Dec::daIntero(1)).salva(e + SIND_NUMERO, 7);
    if (conFlag) e[SIND_FLAG] = 'S';
    return a.riscrivi(esistente);
}

}  // namespace kal::filing
