/*
 * Keeps the busres30 working records of a payslip in step with the company's stored payslips, in
 * two directions. Loading scans one employee's 2023 payslips and writes a numbered record for each
 * that qualifies, storing that payslip's key in it. Carrying back walks the records and uses the
 * stored key to find each source payslip again and write the code into it. The remaining functions
 * pass this record's offsets and length to the shared working-record routines.
 */
#include "payslip_engine/bus_res30.hpp"

#include <cstdio>
#include <cstring>

#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/campi_busta.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace cb = campi_busta;
namespace br = bus_res30;

constexpr int LUNGHEZZA_BUSTA = 2048;
constexpr int CODICE_BUSTA = 1280;  // 16 characters of the payslip
constexpr int DATA_1_BUSTA = 31;
constexpr int DATA_2_BUSTA = 35;

// Closes the company's payslips on every path.
class Buste {
  public:
    Buste(int azienda, int accesso) {
        // Company 7 gives "/usr/pag/0007/buste".
        std::snprintf(percorso_, sizeof percorso_, "/usr/pag/%04d/buste", azienda);
        fd_ = isam::isamoo(percorso_, accesso, accesso == 'u' ? 'a' : 'm');
    }
    ~Buste() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    // A copy would close the same descriptor a second time.
    Buste(const Buste&) = delete;
    Buste& operator=(const Buste&) = delete;
    int fd() const { return fd_; }
    const char* percorso() const { return percorso_; }

  private:
    char percorso_[64];
    int fd_;
};

// Spaces and NUL bytes both count as empty, so a zeroed field and a space-filled one are treated
// alike.
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i) {
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    }
    return true;
}

struct Riporto {
    Buste* buste;
    int riscritte = 0;
    bool fallito = false;
};

// Runs once per working record, with the Riporto passed through the untyped pointer. A record
// without a code, or whose source payslip can't be read, is passed over and not counted.
int riportaCodice(const char* record, void* dati) {
    auto* r = static_cast<Riporto*>(dati);
    if (vuoto(record + br::CODICE, 16)) return 1;
    char busta[LUNGHEZZA_BUSTA] = {};
    std::memcpy(busta, record + br::CHIAVE_SORGENTE, cb::LUNGHEZZA_CHIAVE);
    if (isam::isamrk(r->buste->fd(), busta, 0) != 0) return 1;
    // The code goes in after the read, because the rewrite stores the whole payslip and the buffer
    // held only the key until then.
    std::memcpy(busta + CODICE_BUSTA, record + br::CODICE, 16);
    if (isam::isamrw(r->buste->fd(), busta) != 0) {
        char testo[128];
        std::snprintf(testo, sizeof testo, "Errore <%d> in scrittura archivio: %s",
                      isam::get_iserrno(), r->buste->percorso());
        sbErroreBusta(99, testo);
        r->fallito = true;
        return 2;
    }
    ++r->riscritte;
    return 1;
}

}  // namespace

int fnProssimoNumeroBusRes30(const char* percorso, const char* busta) {
    return fnProssimoNumeroLavoro(percorso, busta, br::PROGRESSIVO);
}

int fnConfermaOCancellaBusRes30Busta(const char* percorso, const char* busta, int cancella) {
    return fnConfermaOCancellaLavoroBusta(percorso, busta, br::STATO, cancella);
}

int fnAzzeraRecordBusRes30(char* record) {
    return fnAzzeraRecordLavoro(10, record, br::LUNGHEZZA);
}

int fnCaricaBusRes30Da2023(int azienda, const char* percorso, const char* busta) {
    Buste buste(azienda, 'r');
    if (buste.fd() < 0) return 0;
    const int16_t dipendente = core::caricaInt16(busta + cb::DIPENDENTE);
    char sorgente[LUNGHEZZA_BUSTA] = {};
    sorgente[0] = 'B';
    core::salvaInt16(sorgente + cb::ANNO, 2023);
    core::salvaInt16(sorgente + cb::DIPENDENTE, dipendente);
    core::salvaInt16(sorgente + cb::MESE, 1);
    sorgente[cb::TIPO] = 'N';
    int scritti = 0;
    int esito = isam::isamrg(buste.fd(), sorgente, 0);
    // The scan starts at month 1 and ends at the first record of another kind, year or employee,
    // or past month 4.
    while (esito == 0 && sorgente[0] == 'B' && core::caricaInt16(sorgente + cb::ANNO) == 2023 &&
           core::caricaInt16(sorgente + cb::DIPENDENTE) == dipendente &&
           core::caricaInt16(sorgente + cb::MESE) <= 4) {
        const char* data = sorgente + DATA_1_BUSTA;
        // The payslip's month may reach 4 but its first date must give 1 to 3: a month 4 payslip
        // dated in March passes, one dated in April doesn't.
        if (sorgente[cb::TIPO] == 'N' && sorgente[39] == '3' &&
            vuoto(sorgente + CODICE_BUSTA, 16) && base::getanno(data) == 2023 &&
            base::getmmgg(data, 0) >= 1 && base::getmmgg(data, 0) <= 3) {
            char record[br::LUNGHEZZA];
            fnAzzeraRecordBusRes30(record);
            sbChiaveBusta(busta, record);
            record[br::STATO] = 'N';
            // Asked anew for each record, after the previous write, so a payslip without records
            // gets 1, then 2.
            const int progressivo = fnProssimoNumeroBusRes30(percorso, busta);
            core::salvaInt16(record + br::PROGRESSIVO, static_cast<int16_t>(progressivo));
            std::memcpy(record + 12, sorgente + cb::ANNO, 2);
            std::memcpy(record + 14, sorgente + cb::MESE, 2);
            std::memcpy(record + 16, sorgente + DATA_1_BUSTA, 4);
            std::memcpy(record + 20, sorgente + DATA_2_BUSTA, 4);
            std::memcpy(record + br::CHIAVE_SORGENTE, sorgente, cb::LUNGHEZZA_CHIAVE);
            // A progressive of -1 means the archive wasn't opened, so nothing is written or
            // counted.
            if (progressivo > 0 && fnScriviRecordLavoro(percorso, record) == 0) ++scritti;
        }
        esito = isam::isamrn(buste.fd(), sorgente, 0);
    }
    return scritti > 0 ? 1 : 0;
}

int fnRiportaBusRes30InBuste(int azienda, const char* percorso, const char* busta) {
    Buste buste(azienda, 'u');
    if (buste.fd() < 0) return 0;
    Riporto riporto{&buste};
    fnScorriRecordLavoroBusta(percorso, busta, riportaCodice, &riporto);
    // A failed write outranks the count: -1 is returned even if earlier payslips were rewritten.
    if (riporto.fallito) return -1;
    return riporto.riscritte > 0 ? 1 : 0;
}

}  // namespace kal::payslip
