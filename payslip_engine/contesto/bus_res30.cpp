/*
 * Links a payslip to the employee's earlier payslips through numbered work records. The load walks
 * the 2023 payslips in key order and writes one record for each that qualifies, storing the source
 * payslip's key in it. The carry-back scans those records, uses the stored key to find each source
 * payslip again and puts the code in it. Numbering, confirming, deleting and clearing are left to
 * the shared work-archive functions, which are given this layout's offsets.
 */
#include "payslip_engine/contesto/bus_res30.hpp"

#include <cstdio>
#include <cstring>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace rs = pds::busres30;

constexpr int LUNGHEZZA_BUSTA = bu::tracciato.lunghezza;

// Closes the company's payslips on every path.
class Buste {
  public:
    // A failed open leaves a negative descriptor and raises nothing, so callers test fd() before
    // any read.
    Buste(int azienda, int accesso) {
        std::snprintf(percorso_, sizeof percorso_, "/usr/pag/%04d/buste", azienda);
        fd_ = isam::isamoo(percorso_, accesso, accesso == 'u' ? 'a' : 'm');
    }
    ~Buste() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    // A copy would hold the same descriptor and close it a second time.
    Buste(const Buste&) = delete;
    Buste& operator=(const Buste&) = delete;
    int fd() const { return fd_; }
    const char* percorso() const { return percorso_; }

  private:
    char percorso_[64];
    int fd_;
};

// Blanks and zero bytes both count as empty, so a field cleared either way passes.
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

// Called for each record of the scan: 1 goes on to the next, 2 stops. A record without a code is
// passed over, so a blank never overwrites a payslip's code.
int riportaCodice(const char* record, void* dati) {
    auto* r = static_cast<Riporto*>(dati);
    if (vuoto(pds::posto(record, rs::BR_CODICE), rs::BR_CODICE.lunghezza)) return 1;
    char busta[LUNGHEZZA_BUSTA] = {};
    std::memcpy(busta, pds::posto(record, rs::BR_CHIAVE_SORGENTE),
                rs::BR_CHIAVE_SORGENTE.lunghezza);
    // The whole payslip is read before its code is changed, so the rewrite keeps the other fields.
    // One that cannot be read is skipped and not counted.
    if (isam::isamrk(r->buste->fd(), busta, 0) != 0) return 1;
    std::memcpy(pds::posto(busta, bu::BU_CODICE_RESTITUZIONE), pds::posto(record, rs::BR_CODICE),
                bu::BU_CODICE_RESTITUZIONE.lunghezza);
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
    return fnProssimoNumeroLavoro(percorso, busta, rs::BR_PROGRESSIVO.offset);
}

int fnConfermaOCancellaBusRes30Busta(const char* percorso, const char* busta, int cancella) {
    return fnConfermaOCancellaLavoroBusta(percorso, busta, rs::BR_STATO.offset, cancella);
}

// The restitution records are layout 10 of the payslip's work archives.
int fnAzzeraRecordBusRes30(char* record) {
    return fnAzzeraRecordLavoro(10, record, rs::tracciato.lunghezza);
}

int fnCaricaBusRes30Da2023(int azienda, const char* percorso, const char* busta) {
    Buste buste(azienda, 'r');
    if (buste.fd() < 0) return 0;
    const int16_t dipendente = static_cast<int16_t>(pds::intero(busta, bu::BU_DIPENDENTE));
    // The payslip number stays zero, so the search starts before the first numbered 'N' payslip of
    // January.
    char sorgente[LUNGHEZZA_BUSTA] = {};
    pds::setTesto(sorgente, bu::BU_TIPO, "B");
    pds::setIntero(sorgente, bu::BU_ANNO, 2023);
    pds::setIntero(sorgente, bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(sorgente, bu::BU_MESE, 1);
    pds::setTesto(sorgente, bu::BU_GENERE, "N");
    int scritti = 0;
    int esito = isam::isamrg(buste.fd(), sorgente, 0);
    // The read runs on past the employee's payslips, so the key fields are checked on every
    // record.
    while (esito == 0 && pds::inizia(sorgente, bu::BU_TIPO, "B") &&
           pds::intero(sorgente, bu::BU_ANNO) == 2023 &&
           pds::intero(sorgente, bu::BU_DIPENDENTE) == dipendente &&
           pds::intero(sorgente, bu::BU_MESE) <= 4) {
        const char* data = pds::posto(sorgente, bu::BU_INIZIO_AUTORIZZAZIONE_CIG);
        // Months up to April are walked but the date must fall in January to March: an April
        // payslip dated 15 March 2023 is taken, one dated 2 April is not. A payslip that already
        // has a code is left out.
        if (pds::inizia(sorgente, bu::BU_GENERE, "N") &&
            pds::inizia(sorgente, bu::BU_TIPO_EVENTO_M, "3") &&
            vuoto(pds::posto(sorgente, bu::BU_CODICE_RESTITUZIONE),
                  bu::BU_CODICE_RESTITUZIONE.lunghezza) &&
            base::getanno(data) == 2023 && base::getmmgg(data, 0) >= 1 &&
            base::getmmgg(data, 0) <= 3) {
            char record[rs::tracciato.lunghezza] = {};
            fnAzzeraRecordBusRes30(record);
            sbChiaveBusta(busta, record);
            pds::setTesto(record, rs::BR_STATO, "N");
            // Asked again for each record because it counts those already written: with none
            // stored, the first gets 1 and the next 2. A -1 here prevents the write below.
            const int progressivo = fnProssimoNumeroBusRes30(percorso, busta);
            pds::setIntero(record, rs::BR_PROGRESSIVO, progressivo);
            pds::setIntero(record, rs::BR_ANNO_SORGENTE, pds::intero(sorgente, bu::BU_ANNO));
            pds::setIntero(record, rs::BR_MESE_SORGENTE, pds::intero(sorgente, bu::BU_MESE));
            pds::setData(record, rs::BR_DATA_1,
                         pds::data(sorgente, bu::BU_INIZIO_AUTORIZZAZIONE_CIG));
            pds::setData(record, rs::BR_DATA_2,
                         pds::data(sorgente, bu::BU_FINE_AUTORIZZAZIONE_CIG));
            // riportaCodice later finds the payslip by this key.
            std::memcpy(pds::posto(record, rs::BR_CHIAVE_SORGENTE), sorgente,
                        rs::BR_CHIAVE_SORGENTE.lunghezza);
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
    // Failure is tested first: two payslips rewritten and a third refused give -1, not 1.
    if (riporto.fallito) return -1;
    return riporto.riscritte > 0 ? 1 : 0;
}

}  // namespace kal::payslip
