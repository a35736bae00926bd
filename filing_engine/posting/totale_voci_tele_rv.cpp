#include "filing_engine/posting/totale_voci_tele_rv.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/posting/scorri_voci_tele_rv.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace rv = pds::tele_rv;

// The exemption recovery items of tele_rv.
constexpr const char* CODICI_RECUPERO[] = {"L700", "L702", "L703", "L704",
                                           "L705", "L706", "L708", "L709"};

struct Ricerca {
    int primo, secondo;
    const char* codice;
    int meseRiferimento, annoRiferimento;
    bool conTotale;
    core::Dec somma;
    int trovato = 0;
};

int visitaVoce(const char* r, void* contesto) {
    auto* ricerca = static_cast<Ricerca*>(contesto);
    if ((ricerca->primo >= 0 &&
         pds::intero(r, pds::tele_rv_voce::RVV_PROGRESSIVO) != ricerca->primo) ||
        (ricerca->secondo >= 0 &&
         pds::intero(r, pds::tele_rv_voce::RVV_PROGRESSIVO_2) != ricerca->secondo) ||
        std::memcmp(pds::posto(r, pds::tele_rv_voce::RVV_CODICE), ricerca->codice,
                    pds::tele_rv_voce::RVV_CODICE.lunghezza) != 0)
        return 0;
    if (ricerca->meseRiferimento > 0 &&
        (pds::intero(r, pds::tele_rv_voce::RVV_MESE_RIFERIMENTO) != ricerca->meseRiferimento ||
         pds::intero(r, pds::tele_rv_voce::RVV_ANNO_RIFERIMENTO) != ricerca->annoRiferimento))
        return 0;
    ricerca->trovato = 1;
    if (!ricerca->conTotale) return 2;
    ricerca->somma += pds::dec(r, pds::tele_rv_voce::RVV_IMPORTO);
    return 0;
}
}  // namespace

int fnTotaleVociTeleRV(int azienda, int anno, int mese, const char* posizione,
                       const char* lavoratore, int primo, int secondo, const char* codice,
                       int meseRiferimento, int annoRiferimento, char* totale) {
    if (codice == nullptr) return 0;
    Ricerca ricerca{primo,
                    secondo,
                    codice,
                    meseRiferimento,
                    annoRiferimento,
                    totale != nullptr,
                    totale != nullptr ? campi::decimale(totale, 0) : core::Dec{}};
    if (fnScorriVociTeleRV(azienda, "KC", anno, mese, posizione, lavoratore, visitaVoce, &ricerca) <
        0)
        return -1;
    if (totale != nullptr) campi::salvaDecimale(totale, 0, ricerca.somma);
    return ricerca.trovato;
}

void sbTotaleRecuperiEsonero(int azienda, int anno, int mese, const char* lavoratore,
                             int progressivo, char* totale) {
    if (totale == nullptr) return;
    core::Dec somma;
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd >= 0) {
        std::vector<char> r(rv::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), rv::RV_TIPO, "OC");
        pds::setIntero(r.data(), rv::RV_MESE, mese);
        pds::setIntero(r.data(), rv::RV_ANNO, anno);
        for (const pds::Campo* campo :
             {&rv::RV_PROGRESSIVO, &rv::RV_PROGRESSIVO_2, &rv::RV_PROGRESSIVO_3})
            pds::setIntero(r.data(), *campo, 0);
        for (int rc = isam::isamrg(fd, r.data(), 0);
             rc == 0 && pds::inizia(r.data(), rv::RV_TIPO, "OC") &&
             pds::intero(r.data(), rv::RV_ANNO) == anno &&
             pds::intero(r.data(), rv::RV_MESE) == mese;
             rc = isam::isamrn(fd, r.data(), 0)) {
            if (lavoratore != nullptr && std::memcmp(pds::posto(r.data(), rv::RV_LAVORATORE),
                                                     lavoratore, rv::RV_LAVORATORE.lunghezza) != 0)
                continue;
            if (pds::intero(r.data(), rv::RV_PROGRESSIVO) != progressivo) continue;
            for (const char* codice : CODICI_RECUPERO)
                if (pds::inizia(r.data(), rv::RV_CODICE_O, codice))
                    somma += pds::dec(r.data(), rv::RV_IMPORTO_O);
        }
        isam::isamcl(fd);
    }
    somma.salva(totale, campi::LUNGHEZZA_DECIMALE_CAMPO);
}

}  // namespace kal::filing
