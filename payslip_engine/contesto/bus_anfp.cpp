#include "payslip_engine/contesto/bus_anfp.hpp"

#include <cstdio>
#include <cstring>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace ba = bus_anfp;
namespace bu = pds::buste;
namespace bap = pds::busanfp;

// The amounts that decide between clearing and deleting a record.
constexpr const pds::Campo* importiDecisivi_[] = {&bap::BA_IMPORTO_23, &bap::BA_IMPORTO_30,
                                                  &bap::BA_IMPORTO_51, &bap::BA_IMPORTO_58};

// An archive opened here and closed on every path, or the caller's handle left open.
class Archivio {
  public:
    Archivio(const char* percorso, int accesso, int blocco, int handle)
        : fd_(handle >= 0 ? handle : fnApriArchivioBusta(percorso, accesso, blocco)),
          proprio_(handle < 0) {}
    ~Archivio() {
        if (proprio_ && fd_ >= 0) isam::isamcl(fd_);
    }
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;
    int fd() const { return fd_; }
    bool proprio() const { return proprio_; }

  private:
    int fd_;
    bool proprio_;
};

void errore(const char* formato, const char* percorso) {
    char testo[LUNGHEZZA_PERCORSO + 64];
    std::snprintf(testo, sizeof testo, formato, isam::get_iserrno(), percorso);
    sbErroreBusta(99, testo);
}

bool importiDecisivi(const char* record) {
    for (const pds::Campo* campo : importiDecisivi_) {
        if (base::TestCampo(record, campo->offset, campo->lunghezza, base::TIPO_DECIMALE) != 0)
            return true;
    }
    return false;
}

// -1 when a is before b, 0 when equal, 1 when after.
int confronta(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

void sbChiaveBusAnfp(const char* busta, char* record) {
    sbChiaveBusta(busta, record, *pds::posto(busta, bu::BU_TIPO));
    pds::setIntero(record, bap::BA_ANNO_PERIODO, 0);
    pds::setIntero(record, bap::BA_MESE_PERIODO, 0);
}

int fnAzzeraRecordBusAnfp(char* record) {
    return fnAzzeraRecordLavoro(4, record, ba::LUNGHEZZA);
}

int fnLeggiRecordBusAnfp(const char* percorso, const char* busta, int anno, int mese, char* record,
                         int handle) {
    Archivio archivio(percorso, 'r', 'm', handle);
    if (archivio.fd() < 0) return -1;
    std::memset(record, 0, ba::LUNGHEZZA);
    sbChiaveBusAnfp(busta, record);
    pds::setIntero(record, bap::BA_ANNO_PERIODO, anno);
    pds::setIntero(record, bap::BA_MESE_PERIODO, mese);
    return isam::isamrk(archivio.fd(), record, 0) == 0 ? 1 : 0;
}

int fnCancellaRecordBusAnfpTipo(const char* percorso, const char* busta, char lettera) {
    return fnCancellaRecordLavoroBusta(percorso, busta,
                                       lettera == ' ' ? -1 : bap::BA_LETTERA.offset, lettera,
                                       nullptr, *pds::posto(busta, bu::BU_TIPO));
}

int fnCancellaRecordBusAnfpBusta(const char* percorso, const char* busta) {
    return fnCancellaRecordBusAnfpTipo(percorso, busta, ' ');
}

int fnAzzeraOCancellaBusAnfpBusta(const char* percorso, const char* busta, char lettera) {
    Archivio archivio(percorso, 'u', 'm', -1);
    if (archivio.fd() < 0) return -1;
    char chiave[ba::LUNGHEZZA] = {};
    sbChiaveBusAnfp(busta, chiave);
    char record[ba::LUNGHEZZA];
    std::memcpy(record, chiave, sizeof record);
    bool fallito = false;
    int esito = isam::isamrg(archivio.fd(), record, 0);
    while (esito == 0 && fnStessaChiaveBusta(record, chiave)) {
        if (lettera != ' ' && *pds::posto(record, bap::BA_LETTERA) != lettera) {
            esito = isam::isamrn(archivio.fd(), record, 0);
            continue;
        }
        if (importiDecisivi(record)) {
            sbAzzeraImportiBusAnfp(record);
            if (isam::isamrw(archivio.fd(), record) != 0) {
                errore("Errore <%d> in scrittura archivio: %s", percorso);
                fallito = true;
            }
            esito = isam::isamrn(archivio.fd(), record, 0);
        } else if (isam::isamdr(archivio.fd(), record) != 0) {
            errore("Errore <%d> in cancellazione archivio: %s", percorso);
            fallito = true;
            esito = isam::isamrn(archivio.fd(), record, 0);
        } else {
            esito = isam::isamrg(archivio.fd(), record, 0);
        }
    }
    return fallito ? 1 : 0;
}

void sbAzzeraImportiBusAnfp(char* record) {
    for (int i = 0; i < ba::NUMERO_ARRETRATI; ++i)
        base::cfinit(record, bap::BA_ARRETRATO.offsetDi(i), bap::BA_ARRETRATO.lunghezza,
                     base::TIPO_DECIMALE);
}

int fnEsistonoImportiBusAnfp(const char* record) {
    for (int i = 0; i < ba::NUMERO_ARRETRATI; ++i) {
        if (base::TestCampo(record, bap::BA_ARRETRATO.offsetDi(i), bap::BA_ARRETRATO.lunghezza,
                            base::TIPO_DECIMALE) != 0)
            return 1;
    }
    return 0;
}

int fnScorriRecordBusAnfpChiave(const char* percorso, const char* busta, int anno, int mese,
                                char* record, int handle) {
    Archivio archivio(percorso, 'r', 'm', handle);
    if (archivio.fd() < 0) return -1;
    const int chiavePrecedente = isam::isamkey(archivio.fd(), 1);
    if (chiavePrecedente < 0) return -1;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    char letto[ba::LUNGHEZZA] = {};
    pds::setIntero(letto, bap::BA_DIPENDENTE, dipendente);
    pds::setIntero(letto, bap::BA_ANNO_PERIODO, anno);
    pds::setIntero(letto, bap::BA_MESE_PERIODO, mese);
    int trovato = 0;
    int esito = isam::isamrg(archivio.fd(), letto, 0);
    while (esito == 0 && pds::intero(letto, bap::BA_DIPENDENTE) == dipendente &&
           pds::intero(letto, bap::BA_ANNO_PERIODO) == anno &&
           pds::intero(letto, bap::BA_MESE_PERIODO) == mese) {
        int ordine = confronta(pds::intero(letto, bap::BA_ANNO), pds::intero(busta, bu::BU_ANNO));
        if (ordine == 0)
            ordine = confronta(pds::intero(letto, bap::BA_MESE), pds::intero(busta, bu::BU_MESE));
        if (ordine == 0 && *pds::posto(letto, bap::BA_GENERE) != *pds::posto(busta, bu::BU_GENERE))
            ordine = -1;
        if (ordine == 0)
            ordine =
                confronta(pds::intero(letto, bap::BA_NUMERO), pds::intero(busta, bu::BU_NUMERO));
        if (ordine < 0) {
            std::memcpy(record, letto, ba::LUNGHEZZA);
            trovato = 1;
            break;
        }
        esito = isam::isamrn(archivio.fd(), letto, 0);
    }
    if (!archivio.proprio()) isam::isamkey(archivio.fd(), chiavePrecedente);
    return trovato;
}

int fnLeggiRecordBusAnfpSuccessivo(const char* percorso, const char* busta, int* handle,
                                   char* record) {
    return fnLeggiLavoroSuccessivo(percorso, busta, handle, record, -1, 0, 0,
                                   *pds::posto(busta, bu::BU_TIPO));
}

int fnScorriRecordBusAnfp(const char* percorso, const char* busta,
                          int (*callback)(const char* record, void* dati), void* dati) {
    return fnScorriRecordLavoroBusta(percorso, busta, callback, dati,
                                     *pds::posto(busta, bu::BU_TIPO));
}

int fnCopiaRecordBusAnfp(const char* sorgente, const char* destinazione, const char* busta) {
    return fnCopiaRecordLavoroBusta(sorgente, destinazione, busta, *pds::posto(busta, bu::BU_TIPO));
}

int fnNuovaVisualizzazioneAnfAttiva(const char* busta) {
    constexpr long ULTIMA_RELEASE_VECCHIA_VISUALIZZAZIONE = 14269;
    return labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta) > ULTIMA_RELEASE_VECCHIA_VISUALIZZAZIONE
               ? 1
               : 0;
}

}  // namespace kal::payslip
