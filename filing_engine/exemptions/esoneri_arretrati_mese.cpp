#include "filing_engine/exemptions/esoneri_arretrati_mese.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/posting/codice_incentivo_info_agg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_VOCE = 512;

namespace vv = pds::tele_rv_voce;

void aggiungi(char* totale, const char* voce) {
    if (totale == nullptr) return;
    (Dec::carica(totale, LD) + pds::dec(voce, vv::RVV_IMPORTO)).salva(totale, LD);
}

bool interoAtteso(const char* voce, const pds::Campo& campo, int atteso) {
    return atteso == -1 || pds::intero(voce, campo) == atteso;
}

}  // namespace

int fnLeggiVociEsoneroTeleRV(int azienda, int anno, int mese, const char* posizione,
                             const char* lavoratore, int primo, int secondo, const char* codice,
                             char* totaleMese, char* totaleAltriMesi, char* residuo) {
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd < 0) return -1;
    std::vector<char> r(LUNGHEZZA_VOCE, '\0');
    pds::setTesto(r.data(), vv::RVV_TIPO, "KC");
    pds::setIntero(r.data(), vv::RVV_MESE, mese);
    pds::setIntero(r.data(), vv::RVV_ANNO, anno);
    pds::setTesto(r.data(), vv::RVV_POSIZIONE, "");
    pds::setTesto(r.data(), vv::RVV_LAVORATORE, "");
    if (posizione != nullptr)
        std::memcpy(pds::posto(r.data(), vv::RVV_POSIZIONE), posizione,
                    vv::RVV_POSIZIONE.lunghezza);
    if (lavoratore != nullptr)
        std::memcpy(pds::posto(r.data(), vv::RVV_LAVORATORE), lavoratore,
                    vv::RVV_LAVORATORE.lunghezza);
    // The key up to the position, or up to the kind, month and year without a position.
    const std::vector<char> chiave(r.data(), pds::posto(r, vv::RVV_LAVORATORE));
    const std::size_t lunghezzaChiave =
        posizione != nullptr ? vv::RVV_LAVORATORE.offset : vv::RVV_POSIZIONE.offset;

    int esito = 0;
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), chiave.data(), lunghezzaChiave) == 0;
         rc = isam::isamrn(fd, r.data(), 0)) {
        const char* v = r.data();
        if (lavoratore != nullptr && std::memcmp(pds::posto(v, vv::RVV_LAVORATORE), lavoratore,
                                                 vv::RVV_LAVORATORE.lunghezza) != 0) {
            // Within one position the worker's items are contiguous: past them nothing follows.
            if (posizione != nullptr) break;
            continue;
        }
        if (!interoAtteso(v, vv::RVV_PROGRESSIVO, primo) ||
            !interoAtteso(v, vv::RVV_PROGRESSIVO_2, secondo))
            continue;
        const bool codiceCercato =
            codice != nullptr
                ? std::memcmp(pds::posto(v, vv::RVV_CODICE), codice, vv::RVV_CODICE.lunghezza) == 0
                : fnIsCodiceIncentivoInfoAgg(pds::posto(v, vv::RVV_CODICE)) == 1;
        if (!codiceCercato) continue;
        esito = 1;
        if (pds::intero(v, vv::RVV_MESE_RIFERIMENTO) == mese &&
            pds::intero(v, vv::RVV_ANNO_RIFERIMENTO) == anno)
            aggiungi(totaleMese, v);
        else
            aggiungi(totaleAltriMesi, v);
        if (residuo != nullptr)
            std::memcpy(residuo, pds::posto(v, vv::RVV_53), vv::RVV_53.lunghezza);
    }
    isam::isamcl(fd);
    return esito;
}

void sbAvvisoEsoneroArretratoDisabili(int azienda, const char* dipendente, int mese, int anno,
                                      const char* codice) {
    if (dipendente == nullptr || codice == nullptr) return;
    char testo[512];
    std::snprintf(testo, sizeof testo,
                  "Per il dipendente %04d %25.25s %25.25s per il mese %d/%d, \xe8 stato calcolato "
                  "l'esonero arretrato %s.\n"
                  "Nello stesso mese \xe8 stata riscontrata la presenza di incentivi disabili "
                  "(DI79/DI67/DI45).\n"
                  "Occorre eseguire una regolarizzazione contributiva allo scopo di restituire gli "
                  "importi fruiti.",
                  pds::intero(dipendente, pds::dip::DIP_NUMERO),
                  pds::posto(dipendente, pds::dip::DIP_COGNOME),
                  pds::posto(dipendente, pds::dip::DIP_NOME), mese, anno, codice);
    fnScriviMessaggioReport(azienda, testo);
}

}  // namespace kal::filing
