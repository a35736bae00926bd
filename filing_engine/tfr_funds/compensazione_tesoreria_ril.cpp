#include "filing_engine/tfr_funds/compensazione_tesoreria_ril.hpp"

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/lati_tele_ril.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace at = pds::atele;
namespace ril = pds::tele_ril;

constexpr int LD = 7;
constexpr int LUNGHEZZA_CODICE = 4;
constexpr const char* ARCHIVIO_POSIZIONI = "/usr/pag/base/inps";

bool slotLibero(const char* codice) {
    for (int k = 0; k < LUNGHEZZA_CODICE; ++k)
        if (codice[k] != ' ' && codice[k] != '\0') return false;
    return true;
}

// Whether the records of a position number take part, each number read once.
class PosizioniCoinvolte {
  public:
    PosizioniCoinvolte(int azienda, const char* posizione)
        : azienda_(azienda),
          posizione_(posizione),
          accentrata_(fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) != 0) {}

    bool coinvolta(int numero) {
        if (accentrata_) return true;
        const auto trovata = esiti_.find(numero);
        if (trovata != esiti_.end()) return trovata->second;
        std::vector<char> r(LUNGHEZZA_POSIZIONE_INPS, '\0');
        const bool esito =
            labor::svc4::LeggiArchivioLire_Euro(numero, azienda_, 'A', ARCHIVIO_POSIZIONI, r.data(),
                                                1) != 1 ||
            pds::inizia(r.data(), pds::inps::IN_CODICE,
                        std::string_view(posizione_, pds::inps::IN_CODICE.lunghezza));
        esiti_.emplace(numero, esito);
        return esito;
    }

  private:
    int azienda_;
    const char* posizione_;
    bool accentrata_;
    std::map<int, bool> esiti_;
};

// The item that takes the excess: its code and its reconciliation flag, read from the code table
// the first time an excess is met.
struct VoceEccedenza {
    char codice[LUNGHEZZA_CODICE];
    char flag = ' ';
    bool letta = false;

    char flagCodice() {
        if (!letta) {
            letta = true;
            VoceDM10 voce;
            std::memset(&voce, 0, sizeof voce);
            std::memcpy(voce.Codice, codice, LUNGHEZZA_CODICE);
            std::vector<char> recordCodice(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
            if (fnLeggiTabellaCodiceDM10(&voce, recordCodice.data()) == 1)
                flag = *pds::posto(recordCodice.data(), pds::codm10::CDM_FLAG_QUADRATURA);
        }
        return flag;
    }
};

// Sets the compensation left against the record's items of the code; true when the record
// changed.
bool ripartisciRecord(char* r, const char* codice, Dec& residuo, VoceEccedenza& eccedenza) {
    // The credit side's items.
    Dec eccesso;
    bool cambiato = false;
    for (int i = 0; i < SLOT_LATO_RIL; ++i) {
        if (std::memcmp(pds::posto(r, ril::RIL_CODICE, i), codice, LUNGHEZZA_CODICE) != 0) continue;
        const Dec importo = pds::dec(r, ril::RIL_IMPORTO, i);
        if (residuo <= importo) {
            // Each item's excess is kept, also when the worker has the code under more elements.
            eccesso += importo - residuo;
            if (residuo != importo) cambiato = true;
            pds::setDec(r, ril::RIL_IMPORTO, residuo, i);
            residuo = Dec{};
        } else {
            residuo -= importo;
        }
    }
    if (eccesso.zero()) return cambiato;
    // The excess joins the record's item of the full-quota code when there is one, so that a
    // code keeps one slot per element.
    int slot = fnSlotVoceTeleRil(r, LATO_CREDITO_RIL, eccedenza.codice, 0);
    if (slot >= 0) {
        pds::setDec(r, ril::RIL_IMPORTO, pds::dec(r, ril::RIL_IMPORTO, slot) + eccesso, slot);
        return true;
    }
    for (slot = 0; slot < SLOT_LATO_RIL; ++slot)
        if (slotLibero(pds::posto(r, ril::RIL_CODICE, slot))) break;
    if (slot == SLOT_LATO_RIL) return cambiato;  // a full side takes no further item
    std::memcpy(pds::posto(r, ril::RIL_CODICE, slot), eccedenza.codice, LUNGHEZZA_CODICE);
    pds::setDec(r, ril::RIL_IMPORTO, eccesso, slot);
    *pds::posto(r, ril::RIL_CLASSE, slot) = eccedenza.flagCodice();
    pds::setIntero(r, ril::RIL_ELEMENTO, 0, slot);
    return true;
}

}  // namespace

int fnRipartisciCompensazioneTeleRil(const char* atele, int azienda, char* compensazione,
                                     const char* codice) {
    PosizioniCoinvolte posizioni(azienda, pds::posto(atele, at::AT_POSIZIONE));
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_ril"), 'u', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "tele_ril");
        return -1;
    }
    VoceEccedenza eccedenza;
    std::memcpy(eccedenza.codice, codice, 2);
    std::memcpy(eccedenza.codice + 2, "20", 2);
    const int anno = pds::intero(atele, at::AT_ANNO);
    const int mese = pds::intero(atele, at::AT_MESE);
    Dec residuo = Dec::carica(compensazione, LD);
    int esito = 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setLettera(r, ril::RIL_TIPO, 'A');
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r, ril::RIL_TIPO) != 'A' || pds::intero(r.data(), ril::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril::RIL_MESE) != mese)
            break;
        if (!posizioni.coinvolta(pds::intero(r.data(), ril::RIL_NUMERO_POSIZIONE))) continue;
        if (!ripartisciRecord(r.data(), codice, residuo, eccedenza)) continue;
        const int scritto = archivio.riscrivi(r);
        if (scritto != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", scritto, "tele_ril");
            esito = -1;
        } else if (esito == 0) {
            esito = 1;
        }
    }
    residuo.salva(compensazione, LD);
    return esito;
}

}  // namespace kal::filing
