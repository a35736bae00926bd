#include "filing_engine/exemptions/esoneri_archivi.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/mtele700.hpp"
#include "platform/descriptors/home/sind_tmp.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace m7 = pds::mtele700;
namespace st = pds::sind_tmp;

// The worker key of an mtele record, as the queue copies it.
constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = 34;

constexpr int LUNGHEZZA_SIND_TMP = st::tracciato.lunghezza;
constexpr const char* SINDACATO_NON_CONTATO = "F99999";

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

isam::DescrizioneChiave indiceCoda() {
    return pds::descrizioniChiavi(m7::tracciato).front();
}

isam::DescrizioneChiave chiaveSindTmp() {
    return pds::descrizioniChiavi(st::tracciato).front();
}

bool sindacatoContato(const char* record) {
    return !pds::inizia(record, st::ST_27, SINDACATO_NON_CONTATO);
}

}  // namespace

int fnCreaArchivioTempMtele(const char* nome) {
    if (nome == nullptr) return -1;
    // The queue holds one record per queued payslip, so several records of the same worker key:
    // its only index is the queue's one, which allows duplicates.
    const FormaArchivio forma{pds::mtele::tracciato.lunghezza, {indiceCoda()}};
    return fnPreparaArchivioTemp(nome, forma,
                                 [&] {
                                     return isam::ais_build(percorsoHome(nome).c_str(),
                                                            forma.lunghezzaRecord, 0,
                                                            forma.chiavi.data(), 1, 'C');
                                 }) == 0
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
    std::memcpy(pds::posto(r.data(), m7::M7_QUALIFICA),
                pds::posto(recordLavoratore, pds::mtele::MT_QUALIFICA), m7::M7_QUALIFICA.lunghezza);
    std::memcpy(pds::posto(r.data(), m7::M7_BUSTA), busta, m7::M7_BUSTA.lunghezza);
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
    pds::posto(record, st::ST_TIPO)[0] = 'A';
    if (a.aggiungi({record, LUNGHEZZA_SIND_TMP}) != 0) return 0;
    std::vector<char> riepilogo(LUNGHEZZA_SIND_TMP, '\0');
    char* r = riepilogo.data();
    pds::posto(r, st::ST_TIPO)[0] = 'B';
    pds::copia(r, record, st::ST_1);
    pds::copia(r, record, st::ST_3);
    pds::setTesto(r, st::ST_CODICE_LAVORATORE, "");
    pds::copia(r, record, st::ST_21);
    pds::copia(r, record, st::ST_27);
    const bool contato = sindacatoContato(record);
    const bool conFlag = pds::posto(record, st::ST_40)[0] == 'S';
    std::vector<char> esistente(riepilogo);
    if (a.leggiEsatto(esistente) != 0) {
        pds::setDec(r, st::ST_IMPORTO, core::Dec::daIntero(contato ? 1 : 0));
        pds::posto(r, st::ST_40)[0] = conFlag ? 'S' : 'N';
        return a.aggiungi(riepilogo);
    }
    char* e = esistente.data();
    if (contato)
        pds::setDec(e, st::ST_IMPORTO, pds::dec(e, st::ST_IMPORTO) + core::Dec::daIntero(1));
    if (conFlag) pds::posto(e, st::ST_40)[0] = 'S';
    return a.riscrivi(esistente);
}

}  // namespace kal::filing
