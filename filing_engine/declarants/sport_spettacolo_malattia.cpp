#include "filing_engine/declarants/sport_spettacolo_malattia.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/declarants/causale_contratto.hpp"
#include "filing_engine/declarants/percentuale_infortunio.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "filing_engine/posting/posizione_ente_busta.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace vs = pds::tabella_spettacolo;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int VOCI = 40;

bool classe(const char* definizione, const char* nome) {
    return pds::inizia(definizione, ca::CA_CLASSE, std::string_view(nome, ca::CA_CLASSE.lunghezza));
}

// Sickness items in hours are counted in days: by the agreement's "ITMLDT" item, else by the
// worker's pay.
bool malattiaAOre(const char* dipendente, bool partTime) {
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    int codice = 0;
    if (fnLeggiCausaleContratto("ITMLDT", &codice, definizione.data(), dipendente,
                                partTime ? 1 : 0) == 1)
        return pds::inizia(definizione.data(), ca::CA_UNITA, "H");
    return pds::intero(dipendente, pds::dip::DIP_TABELLA_CASSA_EDILE) == 0 &&
           (pds::inizia(dipendente, pds::dip::DIP_CLASSE_ORARIO, "1") || partTime);
}

}  // namespace

void sbTabellaImportiMalattiaSpettacolo(const char* azienda, const char* dipendente,
                                        const char* busta, const char* voci, int indiceEnte,
                                        char* tabella, const char* chiaveLavoratore) {
    if (!fnIsEnteSpettacoloSettore(busta, indiceEnte)) return;
    const bool partTime = fnIsBustaPartTime(dipendente, busta) != 0;
    const bool giorniAOre = malattiaAOre(dipendente, partTime);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    int infortunio = -1;  // the injury percentage's test, read once
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < VOCI; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice < 1) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", definizione.data(), 1) != 1)
            continue;
        const char* d = definizione.data();
        const bool itmldt = classe(d, "ITMLDT");
        const bool mcaren = classe(d, "MCAREN");
        if (classe(d, "CAREN ") || mcaren) {
            const Dec p = pds::dec(voci, cb::CB_PERCENTUALE, i);
            if (p.segno() <= 0 || p >= Dec::daIntero(100)) continue;
        } else if (classe(d, "CAREIF")) {
            if (infortunio < 0) {
                char percentuale[LD];
                infortunio = fnPercentualeInfortunio(azienda, busta, percentuale) == 1 &&
                                     Dec::carica(percentuale, LD) == Dec::daIntero(100)
                                 ? 1
                                 : 0;
            }
            if (infortunio == 1) continue;
        } else if (!itmldt && !classe(d, "ITIFDT")) {
            continue;
        }
        const int32_t dal = pds::data(voci, cb::CB_DATA_INIZIO, i);
        const int32_t al = pds::data(voci, cb::CB_DATA_FINE, i);
        const int posto =
            fnCercaVoceSpettacolo(tabella, "IM", mese, dal, al, ditta, chiaveLavoratore);
        if (posto < 0) continue;
        char* voce = tabella + posto * LUNGHEZZA_VOCE_SPETTACOLO;
        std::memcpy(pds::posto(voce, vs::VS_CODICE), "IM", 2);
        pds::setIntero(voce, vs::VS_MESE, mese);
        pds::setIntero(voce, vs::VS_CODICE_TABQU, pds::intero(busta, bu::BU_QUALIFICA));
        pds::setDec(voce, vs::VS_IMPORTO,
                    pds::dec(voce, vs::VS_IMPORTO) + pds::dec(voci, cb::CB_IMPORTO, i));
        Dec quantita = pds::dec(voci, cb::CB_QUANTITA, i);
        const bool aOre = itmldt ? giorniAOre : !pds::inizia(d, ca::CA_UNITA, "G");
        if (aOre && !oreGiorno.zero()) quantita = Dec::dividi(quantita, oreGiorno).arrotondato(3);
        pds::setDec(voce, vs::VS_QUANTITA, pds::dec(voce, vs::VS_QUANTITA) + quantita);
        if (mcaren) {
            pds::setData(voce, vs::VS_INIZIO, dal);
            pds::setData(voce, vs::VS_FINE, al);
        }
    }
}

}  // namespace kal::filing
