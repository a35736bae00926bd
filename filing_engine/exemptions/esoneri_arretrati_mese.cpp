#include "filing_engine/exemptions/esoneri_arretrati_mese.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/exemptions/codice_incentivo_info_agg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_VOCE = 512;

constexpr int VO_MESE = 2;
constexpr int VO_ANNO = 4;
constexpr int VO_POSIZIONE = 6;
constexpr int VO_LAVORATORE = 16;
constexpr int VO_PRIMO = 32;
constexpr int VO_SECONDO = 34;
constexpr int VO_RESIDUO = 53;
constexpr int VO_IMPORTO = 147;
constexpr int VO_MESE_RIF = 231;
constexpr int VO_ANNO_RIF = 270;
constexpr int VO_CODICE = 454;

void aggiungi(char* totale, const char* voce) {
    if (totale == nullptr) return;
    (Dec::carica(totale, LD) + Dec::carica(voce + VO_IMPORTO, LD)).salva(totale, LD);
}

bool intero(const char* voce, int offset, int atteso) {
    return atteso == -1 || core::caricaInt16(voce + offset) == atteso;
}

}  // namespace

int fnLeggiVociEsoneroTeleRV(int azienda, int anno, int mese, const char* posizione,
                             const char* lavoratore, int primo, int secondo, const char* codice,
                             char* totaleMese, char* totaleAltriMesi, char* residuo) {
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd < 0) return -1;
    std::vector<char> r(LUNGHEZZA_VOCE, '\0');
    std::memcpy(r.data(), "KC", 2);
    core::salvaInt16(r.data() + VO_MESE, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + VO_ANNO, static_cast<int16_t>(anno));
    std::memset(r.data() + VO_POSIZIONE, ' ', 10 + 16);
    if (posizione != nullptr) std::memcpy(r.data() + VO_POSIZIONE, posizione, 10);
    if (lavoratore != nullptr) std::memcpy(r.data() + VO_LAVORATORE, lavoratore, 16);
    const std::vector<char> chiave(r.begin(), r.begin() + VO_LAVORATORE);
    const std::size_t lunghezzaChiave = posizione != nullptr ? VO_LAVORATORE : VO_POSIZIONE;

    int esito = 0;
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), chiave.data(), lunghezzaChiave) == 0;
         rc = isam::isamrn(fd, r.data(), 0)) {
        const char* v = r.data();
        if (lavoratore != nullptr && std::memcmp(v + VO_LAVORATORE, lavoratore, 16) != 0) {
            // Within one position the worker's items are contiguous: past them nothing follows.
            if (posizione != nullptr) break;
            continue;
        }
        if (!intero(v, VO_PRIMO, primo) || !intero(v, VO_SECONDO, secondo)) continue;
        const bool codiceCercato = codice != nullptr
                                       ? std::memcmp(v + VO_CODICE, codice, 4) == 0
                                       : fnIsCodiceIncentivoInfoAgg(v + VO_CODICE) == 1;
        if (!codiceCercato) continue;
        esito = 1;
        if (core::caricaInt16(v + VO_MESE_RIF) == mese &&
            core::caricaInt16(v + VO_ANNO_RIF) == anno)
            aggiungi(totaleMese, v);
        else
            aggiungi(totaleAltriMesi, v);
        if (residuo != nullptr) std::memcpy(residuo, v + VO_RESIDUO, LD);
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
                  core::caricaInt16(dipendente + pds::dip::DIP_NUMERO.offset),
                  dipendente + pds::dip::DIP_COGNOME.offset, dipendente + pds::dip::DIP_NOME.offset,
                  mese, anno, codice);
    fnScriviMessaggioReport(azienda, testo);
}

}  // namespace kal::filing
