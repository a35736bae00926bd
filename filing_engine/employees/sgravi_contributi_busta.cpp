#include "filing_engine/employees/sgravi_contributi_busta.hpp"

#include <vector>

#include "filing_engine/employees/sgravi.hpp"
#include "filing_engine/employees/sgravio_posizione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;

}  // namespace

void sbElaboraSgraviEContributi(const char* parametri, const char* mtele, const char* recordAzienda,
                                const char* dipendente, const char* datiDipendente,
                                const char* busta, const char* nuovoConguaglio) {
    if (parametri == nullptr || mtele == nullptr || busta == nullptr) return;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return;
    *pds::posto(qualifica.data(), pds::tabqu::TQ_TIPO_LAVORATORE) =
        fnCodiceTipoQualifica(nuovoConguaglio, datiDipendente, qualifica.data());
    const char genere = *pds::posto(busta, pds::buste::BU_GENERE);
    const bool ab = genere == 'A' || genere == 'B';
    if (ab &&
        (*pds::posto(busta, pds::buste::BU_STATO_RAPPORTO) == '2' ||
         *pds::posto(busta, pds::buste::BU_STATO_RAPPORTO) == '4') &&
        pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI).zero())
        return;
    char aliquota[LD];
    sbCalcolaSgravi(parametri, recordAzienda, dipendente, datiDipendente, busta, qualifica.data(),
                    aliquota);
    if (ab || genere == 'C' || genere == 'I' || genere == 'L')
        sbPostaSgravioPosizione(parametri, mtele, recordAzienda, dipendente, datiDipendente, busta,
                                qualifica.data(), aliquota);
}

}  // namespace kal::filing
