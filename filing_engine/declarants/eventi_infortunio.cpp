#include "filing_engine/declarants/eventi_infortunio.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace inf = pds::infor;
namespace vs = pds::tabella_spettacolo;
using core::Dec;
constexpr int CONTEGGI_GIORNI = inf::IF_GIORNI.ripetizioni;
}  // namespace

void sbRaccogliEventiInfortunio(const char* azienda, const char* /*dipendente*/, const char* busta,
                                char* tabella, const char* chiaveLavoratore) {
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/infor", ditta);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return;
    }
    const int anno = pds::intero(busta, inf::IF_ANNO);
    const int lavoratore = pds::intero(busta, inf::IF_DIPENDENTE);
    const int mese = pds::intero(busta, inf::IF_MESE);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(inf::IF_IMPORTO.fine())) return;
    *pds::posto(r.data(), inf::IF_TIPO) = 'B';
    core::salvaInt16(pds::posto(r.data(), inf::IF_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(r.data(), inf::IF_DIPENDENTE), static_cast<int16_t>(lavoratore));
    core::salvaInt16(pds::posto(r.data(), inf::IF_MESE), static_cast<int16_t>(mese));
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (*pds::posto(r.data(), inf::IF_TIPO) != 'B' ||
            pds::intero(r.data(), inf::IF_ANNO) != anno ||
            pds::intero(r.data(), inf::IF_DIPENDENTE) != lavoratore ||
            pds::intero(r.data(), inf::IF_MESE) != mese)
            break;
        if (*pds::posto(r.data(), inf::IF_GENERE) != 'I') continue;
        int giorni = 0;
        if (pds::dec(r.data(), inf::IF_IMPORTO).zero())
            for (int k = 0; k < CONTEGGI_GIORNI; ++k)
                giorni += pds::intero(r.data(), inf::IF_GIORNI, k);
        const int posto = fnCercaVoceSpettacolo(tabella, "IM", mese, 0, 0, ditta, chiaveLavoratore);
        if (posto < 0) continue;
        char* voce = tabella + posto * LUNGHEZZA_VOCE_SPETTACOLO;
        if (fnIsVoceSpettacoloLibera(voce) == 0 || giorni != 0) {
            const int32_t inizio = pds::data(r.data(), inf::IF_INIZIO);
            const int32_t fine = pds::data(r.data(), inf::IF_FINE);
            const int32_t dal = pds::data(voce, vs::VS_INIZIO);
            if (inizio != 0 && (dal == 0 || inizio < dal))
                pds::setData(voce, vs::VS_INIZIO, inizio);
            if (fine > pds::data(voce, vs::VS_FINE)) pds::setData(voce, vs::VS_FINE, fine);
        }
        if (giorni == 0) continue;
        std::memcpy(pds::posto(voce, vs::VS_CODICE), "IM", 2);
        pds::setIntero(voce, vs::VS_MESE, mese);
        pds::setIntero(voce, vs::VS_CODICE_TABQU, pds::intero(busta, pds::buste::BU_QUALIFICA));
        pds::setDec(voce, vs::VS_QUANTITA, pds::dec(voce, vs::VS_QUANTITA) + Dec::daIntero(giorni));
    }
}

}  // namespace kal::filing
