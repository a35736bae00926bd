#include "payslip_engine/contesto/archivi_lavoro.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"

namespace kal::payslip {

namespace {

namespace fs = std::filesystem;
namespace bu = pds::buste;

using Archivio = labor::ArchivioLavoro;

void mostraErrore(bool dellaBusta, const char* testo) {
    if (dellaBusta) {
        sbErroreBusta(99, testo);
    } else {
        base::errdisp(99, testo);
    }
}

// The caller's source file and line that the open-failure message may name.
struct Sorgente {
    const char* file = nullptr;
    long linea = 0;
};

int apri(const char* percorso, int accesso, int blocco, bool dellaBusta, Sorgente sorgente = {}) {
    int fd = isam::isamoo(percorso, accesso, blocco);
    if (fd < 0) {
        std::string testo(LUNGHEZZA_PERCORSO + 64, '\0');
        int n =
            std::snprintf(testo.data(), testo.size(), "Errore <%d> in apertura [%c] archivio: %s",
                          isam::get_iserrno(), static_cast<char>(accesso), percorso);
        testo.resize(n > 0 ? static_cast<size_t>(n) : 0);
        if (sorgente.file != nullptr && env::KalGetEnv32("KAL") == "KAL") {
            // The file's name without its folders, whichever separator they use.
            const char* nome = sorgente.file;
            for (const char* c = sorgente.file; *c != '\0'; ++c) {
                if (*c == '\\' || *c == '/') nome = c + 1;
            }
            testo += "\n(Sorgente: " + std::string(nome) +
                     " Linea: " + std::to_string(sorgente.linea) + ")";
        }
        mostraErrore(dellaBusta, testo.c_str());
    }
    return fd;
}

// The open of the archive-level operations: with a source file, in the form that names it.
thread_local Sorgente sorgenteOperazione;

int apriOperazione(const char* percorso, int accesso, int blocco) {
    return apri(percorso, accesso, blocco, true, sorgenteOperazione);
}

// The archive-level operations open their archives in the engine's form and show their
// failures through the engine's messages; the Msg form of a write shows it as a base-library
// error box.
void erroreBusta(int codice, const char* testo) {
    sbErroreBusta(codice, testo);
}
void erroreBase(int codice, const char* testo) {
    base::errdisp(codice, testo);
}
constexpr labor::CanaleArchivioLavoro canaleBusta{apriOperazione, erroreBusta};
constexpr labor::CanaleArchivioLavoro canaleBase{apriOperazione, erroreBase};

int scriviORiscrivi(int fd, const char* record, const char* percorso, bool dellaBusta,
                    bool conMessaggio = true) {
    return labor::fnScriviORiscriviRecordLavoro(dellaBusta ? canaleBusta : canaleBase, fd, record,
                                                percorso, conMessaggio);
}

}  // namespace

int fnPathArchivioLavoro(int azienda, const char* nome, char* percorso) {
    return labor::fnPathArchivioLavoroArea("/usr/pag", azienda, nome, percorso);
}

int fnPathArchivioBusAnfp(int azienda, char* p) {
    return fnPathArchivioLavoro(azienda, "busanfp", p);
}
int fnPathArchivioBusCausa(int azienda, char* p) {
    return fnPathArchivioLavoro(azienda, "buscausa", p);
}
int fnPathArchivioBusMalat(int azienda, char* p) {
    return fnPathArchivioLavoro(azienda, "busmalat", p);
}
int fnPathArchivioBusRes30(int azienda, char* p) {
    return fnPathArchivioLavoro(azienda, "busres30", p);
}
int fnPathArchivioBusDimd(int azienda, char* p) {
    return fnPathArchivioLavoro(azienda, "busdimd", p);
}
int fnPathArchivioBusConfs(int azienda, char* p) {
    return fnPathArchivioLavoro(azienda, "busconfs", p);
}
int fnPathArchivioEvCigBs(int azienda, char* p) {
    return fnPathArchivioLavoro(azienda, "evcigbs", p);
}

int fnCreaArchivioLavoro(const char* percorso, const char* modello) {
    return labor::fnCreaArchivioLavoroArea("/usr/pag/idx", percorso, modello);
}

int fnCreaArchivioBusAnfp(const char* p) {
    return fnCreaArchivioLavoro(p, "busanfp");
}
int fnCreaArchivioBusCausa(const char* p) {
    return fnCreaArchivioLavoro(p, "buscausa");
}
int fnCreaArchivioBusMalat(const char* p) {
    return fnCreaArchivioLavoro(p, "buste");
}
int fnCreaArchivioBusRes30(const char* p) {
    return fnCreaArchivioLavoro(p, "busres30");
}

void sbVisitaRecordBusRes30Busta(const char* percorso, const char* busta,
                                 const std::function<void(const char* record)>& visita) {
    namespace br = pds::busres30;
    namespace bu = pds::buste;
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return;
    std::vector<char> r(static_cast<std::size_t>(br::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), br::BR_TIPO, pds::lettera(busta, bu::BU_TIPO));
    pds::setIntero(r.data(), br::BR_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), br::BR_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), br::BR_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(r.data(), br::BR_GENERE, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(r.data(), br::BR_NUMERO, pds::intero(busta, bu::BU_NUMERO));
    const auto stessaBusta = [busta](const char* x) {
        return pds::lettera(x, br::BR_TIPO) == pds::lettera(busta, bu::BU_TIPO) &&
               pds::intero(x, br::BR_ANNO) == pds::intero(busta, bu::BU_ANNO) &&
               pds::intero(x, br::BR_DIPENDENTE) == pds::intero(busta, bu::BU_DIPENDENTE) &&
               pds::intero(x, br::BR_MESE) == pds::intero(busta, bu::BU_MESE) &&
               pds::lettera(x, br::BR_GENERE) == pds::lettera(busta, bu::BU_GENERE) &&
               pds::intero(x, br::BR_NUMERO) == pds::intero(busta, bu::BU_NUMERO);
    };
    for (int rc = archivio.leggiDaChiave(r); rc == 0 && stessaBusta(r.data());
         rc = archivio.leggiSuccessivo(r))
        visita(r.data());
}
int fnCreaArchivioEvCigBs(const char* p) {
    return fnCreaArchivioLavoro(p, "evcigbs");
}

int sbCancellaFileTemp(const char* percorso) {
    const std::string base = env::percorsoReale(percorso);
    std::error_code e;
    fs::remove(base + ".dat-wal", e);
    fs::remove(base + ".dat-shm", e);
    fs::remove(base + ".dat", e);
    return fs::remove(base + ".idx", e) ? 0 : -1;
}

int fnApriArchivioLavoro(const char* percorso, int accesso, int blocco) {
    return apri(percorso, accesso, blocco, false);
}

int fnApriArchivioBusta(const char* percorso, int accesso, int blocco) {
    return apri(percorso, accesso, blocco, true);
}

int fnApriArchivioConSorgente(const char* percorso, int accesso, int blocco, const char* file,
                              long linea) {
    return apri(percorso, accesso, blocco, true, {file, linea});
}

GuardiaSorgenteArchivio::GuardiaSorgenteArchivio(const char* file, long linea)
    : file_(sorgenteOperazione.file), linea_(sorgenteOperazione.linea) {
    sorgenteOperazione = {file, linea};
}

GuardiaSorgenteArchivio::~GuardiaSorgenteArchivio() {
    sorgenteOperazione = {file_, linea_};
}

int fnScriviORiscriviRecord(int fd, const char* record, const char* percorso) {
    return scriviORiscrivi(fd, record, percorso, true);
}

int fnScriviORiscriviRecordMsg(int fd, const char* record, const char* percorso) {
    return scriviORiscrivi(fd, record, percorso, false);
}

int fnScriviORiscriviBusMalat(int fd, const char* record, const char* nomeArchivio) {
    const bool conNome = nomeArchivio != nullptr && *nomeArchivio != '\0';
    return scriviORiscrivi(fd, record, nomeArchivio, true, conNome);
}

int fnCancellaRecordLavoroBusta(const char* percorso, const char* busta, int offsetFlag, char flag,
                                int* fallite, char lettera) {
    return labor::fnCancellaRecordLavoroBusta(canaleBusta, percorso, busta, offsetFlag, flag,
                                              fallite, lettera);
}

int fnConfermaOCancellaLavoroBusta(const char* percorso, const char* busta, int offsetFlag,
                                   int cancella) {
    if (cancella != 0) {
        int fallite = 0;
        int esito = fnCancellaRecordLavoroBusta(percorso, busta, offsetFlag, 'S', &fallite);
        if (esito < 0) return -1;
        return fallite > 0 ? 1 : 0;
    }
    Archivio archivio(apriOperazione(percorso, 'u', 'a'));
    if (!archivio.aperto()) return -1;
    std::vector<char> chiave = archivio.buffer();
    sbChiaveBusta(busta, chiave.data());
    std::vector<char> record = chiave;
    int risultato = 0;
    int esito = isam::isamrg(archivio.fd(), record.data(), 0);
    while (esito == 0 && fnStessaChiaveBusta(record.data(), chiave.data())) {
        record[offsetFlag] = 'S';
        risultato = fnScriviORiscriviRecord(archivio.fd(), record.data(), percorso);
        esito = isam::isamrn(archivio.fd(), record.data(), 0);
    }
    return risultato;
}

int fnProssimoNumeroLavoro(const char* percorso, const char* busta, int offsetProgressivo,
                           int offsetSelettore, int selettore, char lettera) {
    Archivio archivio(apriOperazione(percorso, 'r', 'm'));
    if (!archivio.aperto()) return -1;
    std::vector<char> chiave = archivio.buffer();
    sbChiaveBusta(busta, chiave.data(), lettera);
    if (offsetSelettore >= 0)
        core::salvaInt16(chiave.data() + offsetSelettore, static_cast<int16_t>(selettore));
    std::vector<char> record = chiave;
    int ultimo = 0;
    int esito = isam::isamrg(archivio.fd(), record.data(), 0);
    while (esito == 0 && fnStessaChiaveBusta(record.data(), chiave.data())) {
        if (offsetSelettore >= 0 && core::caricaInt16(record.data() + offsetSelettore) != selettore)
            break;
        ultimo = core::caricaInt16(record.data() + offsetProgressivo);
        esito = isam::isamrn(archivio.fd(), record.data(), 0);
    }
    return ultimo + 1;
}

}  // namespace kal::payslip

namespace kal::payslip {

int fnCopiaRecordLavoroBusta(const char* sorgente, const char* destinazione, const char* busta,
                             char lettera) {
    return labor::fnCopiaRecordLavoroBusta(canaleBusta, sorgente, destinazione, busta, lettera);
}

const labor::CanaleArchivioLavoro& fnCanaleArchivioLavoroBusta() {
    return canaleBusta;
}

int fnLeggiRecordLavoro(const char* percorso, char* record) {
    return labor::fnLeggiRecordLavoro(canaleBusta, percorso, record);
}

int fnCancellaRecordLavoroSingolo(const char* percorso, const char* record) {
    return labor::fnCancellaRecordLavoroSingolo(canaleBusta, percorso, record);
}

int fnScriviRecordLavoro(const char* percorso, const char* record) {
    return labor::fnScriviRecordLavoro(canaleBusta, percorso, record);
}

int fnScorriRecordLavoroBusta(const char* percorso, const char* busta,
                              int (*callback)(const char* record, void* dati), void* dati,
                              char lettera) {
    Archivio archivio(apriOperazione(percorso, 'r', 'm'));
    if (!archivio.aperto()) return -1;
    std::vector<char> chiave = archivio.buffer();
    sbChiaveBusta(busta, chiave.data(), lettera);
    std::vector<char> record = chiave;
    int contati = 0;
    int esito = isam::isamrg(archivio.fd(), record.data(), 0);
    while (esito == 0 && fnStessaChiaveBusta(record.data(), chiave.data())) {
        const int risposta = callback != nullptr ? callback(record.data(), dati) : 1;
        if (risposta == 2) break;
        if (risposta != 3) ++contati;
        esito = isam::isamrn(archivio.fd(), record.data(), 0);
    }
    return contati;
}

}  // namespace kal::payslip

#include "platform/labor/svc4.hpp"

namespace kal::payslip {

int fnAzzeraRecordLavoro(int numeroLayout, char* record, int lunghezza) {
    return labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus03", record, lunghezza,
                                                        numeroLayout) == 0
               ? 0
               : 1;
}

int fnLeggiLavoroSuccessivo(const char* percorso, const char* busta, int* handle, char* record,
                            int chiave, int offsetCampo, int lunghezzaCampo, char lettera) {
    std::vector<char> chiaveBusta(12, '\0');
    sbChiaveBusta(busta, chiaveBusta.data(), lettera);
    int esito;
    if (*handle < 0) {
        const int fd = apriOperazione(percorso, 'r', 'm');
        if (fd < 0) return -1;
        *handle = fd;
        const int lunghezza = isam::GetRecSize(fd);
        std::memset(record, 0, static_cast<size_t>(lunghezza));
        sbChiaveBusta(busta, record, lettera);
        if (chiave >= 0) {
            if (isam::isamkey(fd, chiave) < 0) return -1;
            if (lunghezzaCampo > 0) std::memset(record + offsetCampo, ' ', lunghezzaCampo);
        }
        esito = isam::isamrg(fd, record, 0);
    } else {
        esito = isam::isamrn(*handle, record, 0);
    }
    while (esito == 0) {
        if (fnStessaChiaveBusta(record, chiaveBusta.data())) return 1;
        esito = isam::isamrn(*handle, record, 0);
    }
    return 0;
}

}  // namespace kal::payslip

namespace kal::payslip {

int fnScorriLogBusta(int azienda, const char* busta, int gruppo,
                     int (*callback)(const char* record, void* dati), void* dati) {
    if (callback == nullptr) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    char percorso[LUNGHEZZA_PERCORSO];
    if (azienda > 0) {
        std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/bustelog%.4d", azienda, anno);
    } else {
        std::snprintf(percorso, sizeof percorso, "bustelog%.4d", anno);
    }
    Archivio archivio(isam::isamoo(percorso, 'r', 'm'));
    if (!archivio.aperto()) return 0;
    std::vector<char> record = archivio.buffer();
    std::memcpy(pds::posto(record.data(), pds::bustelog::BL_CHIAVE_BUSTA), busta,
                pds::bustelog::BL_CHIAVE_BUSTA.lunghezza);
    pds::setIntero(record.data(), pds::bustelog::BL_SEZIONE, gruppo < 0 ? 0 : gruppo);
    pds::setIntero(record.data(), pds::bustelog::BL_RIGA, 0);
    int esito = isam::isamrg(archivio.fd(), record.data(), 0);
    while (esito == 0 &&
           std::memcmp(pds::posto(record.data(), pds::bustelog::BL_CHIAVE_BUSTA), busta,
                       pds::bustelog::BL_CHIAVE_BUSTA.lunghezza) == 0 &&
           (gruppo < 0 || pds::intero(record.data(), pds::bustelog::BL_SEZIONE) == gruppo)) {
        if (callback(record.data(), dati) == 2) break;
        esito = isam::isamrn(archivio.fd(), record.data(), 0);
    }
    return 0;
}

}  // namespace kal::payslip
