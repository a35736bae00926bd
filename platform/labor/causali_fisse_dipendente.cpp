#include "platform/labor/causali_fisse_dipendente.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/isam/archivio_aperto.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::labor::svc5 {

namespace {

namespace dc = pds::dipcau;

// The bytes shared by every item of one employee's year: letter, year and employee.
constexpr int LUNGHEZZA_CHIAVE_DIPENDENTE = dc::DC_PROGRESSIVO.offset;

}  // namespace

void sbInizializzaStruttura_ArchDipCauW32(StrutturaArchDipCau* struttura) {
    if (struttura == nullptr) return;
    *struttura = StrutturaArchDipCau{};
    struttura->TipoRecord = ' ';
}

int fnImpostaStruttura_ArchDipCauW32(StrutturaArchDipCau* struttura, int ditta,
                                     const char* anagrafica) {
    if (struttura == nullptr) return -1;
    sbInizializzaStruttura_ArchDipCauW32(struttura);
    if (anagrafica == nullptr || ditta < 1 || ditta > 9999) return -1;
    core::componiTesto(struttura->Cartella, sizeof struttura->Cartella,
                       FMT_COMPILE("/usr/pag/{:04d}"), ditta);
    struttura->TipoRecord = pds::lettera(anagrafica, pds::dip::DIP_TIPO);
    struttura->Anno = pds::intero(anagrafica, pds::dip::DIP_ANNO);
    struttura->Dipendente = pds::intero(anagrafica, pds::dip::DIP_NUMERO);
    struttura->Anagrafica = anagrafica;
    return 0;
}

int fnLetturaArchivioDipCAU_W32(const StrutturaArchDipCau* struttura, VisitatoreDipCau visitatore,
                                void* dati) {
    if (struttura == nullptr) return -1;
    const std::size_t lunghezzaCartella = strnlen(struttura->Cartella, sizeof struttura->Cartella);
    if (lunghezzaCartella == 0 || lunghezzaCartella == sizeof struttura->Cartella) return -1;
    const std::string percorso = std::string(struttura->Cartella, lunghezzaCartella) + "/dipcau";
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_CAUSALE_FISSA) return -1;

    std::vector<char> chiave(LUNGHEZZA_CAUSALE_FISSA, 0);
    pds::setLettera(chiave, dc::DC_TIPO, struttura->TipoRecord);
    pds::setIntero(chiave.data(), dc::DC_ANNO, struttura->Anno);
    pds::setIntero(chiave.data(), dc::DC_DIPENDENTE, struttura->Dipendente);

    std::vector<char> record = chiave;
    int visitati = 0;
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        if (std::memcmp(record.data(), chiave.data(), LUNGHEZZA_CHIAVE_DIPENDENTE) != 0) break;
        ++visitati;
        if (visitatore == nullptr) continue;
        // The visitor works on a copy, so that the cursor's record stays as read.
        std::vector<char> copia = record;
        if (visitatore(copia.data(), dati) == VISITA_CAUSALE_FERMA) break;
    }
    return visitati;
}

}  // namespace kal::labor::svc5
