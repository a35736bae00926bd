#include "filing_engine/archives/ricerca_record_rp.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace mt = pds::mtele;
namespace tr = pds::tele_r;

int periodo(int anno, int mese) {
    return anno * 12 + mese;
}
}  // namespace

int fnCercaRecordRP(const char* parametri, int mese, int anno, char* recordLavoratore,
                    char* teleR) {
    const int azienda = aziendaParametri(parametri);
    const std::string percorso = percorsoArchivioLav(azienda, "tele_r");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    const int dal = periodo(anno, mese);
    const int al = periodo(annoParametri(parametri), meseParametri(parametri));
    const std::string lavoratore(pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                                 mt::MT_LAVORATORE.lunghezza);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    std::vector<char> dp(static_cast<std::size_t>(fnDimensioneRecordArchivio("mtele")), '\0');
    pds::setTesto(r.data(), tr::TR_TIPO, "RP");
    int trovato = 0, ultimo = 0;
    // The kind leads the key: the walk ends at the first record of another kind.
    for (int rc = archivio.leggiDaChiave(r); rc == 0 && pds::inizia(r.data(), tr::TR_TIPO, "RP");
         rc = archivio.leggiSuccessivo(r)) {
        const int proprio =
            periodo(pds::intero(r.data(), tr::TR_ANNO), pds::intero(r.data(), tr::TR_MESE));
        if (proprio < dal || proprio > al ||
            std::memcmp(pds::posto(r.data(), tr::TR_LAVORATORE), lavoratore.data(),
                        lavoratore.size()) != 0 ||
            pds::intero(r.data(), tr::TR_ANNO_RIFERIMENTO) != anno ||
            pds::intero(r.data(), tr::TR_MESE_RIFERIMENTO) != mese)
            continue;
        ultimo = fnCercaRecordMtele(azienda, "DP", pds::intero(r.data(), tr::TR_ANNO),
                                    pds::intero(r.data(), tr::TR_MESE),
                                    pds::posto(r.data(), tr::TR_POSIZIONE), lavoratore.data(),
                                    pds::intero(r.data(), tr::TR_PROGRESSIVO), dp.data());
        if (ultimo <= 0) continue;
        trovato = ultimo;
        std::memcpy(teleR, r.data(), std::min(r.size(), dp.size()));
        std::memcpy(recordLavoratore, dp.data(), dp.size());
    }
    return trovato > 0 ? trovato : ultimo;
}

}  // namespace kal::filing
