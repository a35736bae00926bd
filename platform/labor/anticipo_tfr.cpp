#include "platform/labor/anticipo_tfr.hpp"

#include <cstdio>
#include <vector>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::tfr {

namespace {

namespace bu = pds::buste;

bool riportataInScheda(const char* b) {
    return pds::lettera(b, bu::BU_AGGIORNA_SCHEDA) == 'S' ||
           pds::lettera(b, bu::BU_AGGIORNA_SCHEDA_2) == 'S';
}

}  // namespace

int fnDaiMessaggioPerBusteNonAggiornateW32(const char* busta) {
    if (busta == nullptr) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    for (int rc = buste.leggiDaChiave(r); rc == 0 && pds::lettera(r.data(), bu::BU_TIPO) == 'B' &&
                                          pds::intero(r.data(), bu::BU_ANNO) == anno &&
                                          pds::intero(r.data(), bu::BU_DIPENDENTE) == dipendente &&
                                          pds::intero(r.data(), bu::BU_MESE) < mese;
         rc = buste.leggiSuccessivo(r)) {
        if (riportataInScheda(r.data())) continue;
        char testo[320];
        std::snprintf(testo, sizeof testo,
                      "La busta contiene un anticipo del TFR, ma la busta del mese %02d/%04d non "
                      "\xe8 ancora aggiornata sulla scheda numerica: il TFR maturato non \xe8 "
                      "completo.\nAggiornare le buste precedenti prima di registrare questa busta.",
                      pds::intero(r.data(), bu::BU_MESE), anno);
        base::KalMessaggio(5, 17, 0, 12, testo);
        return 1;
    }
    return 0;
}

}  // namespace kal::labor::tfr
