/*
 * Runs the relief step for one payslip: it prepares the qualification record, works out the
 * reliefs and then posts the position's relief. The qualification buffer and the `aliquota` handed
 * from the calculation to the posting link the steps, so their order matters. Nothing is done when
 * the parameters, the mtele record or the payslip is null, or when the qualification cannot be
 * prepared.
 */
#include "filing_engine/company/sgravi_contributi_busta.hpp"

#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/company/verifiche_lavoratore.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/sgravi.hpp"
#include "filing_engine/posting/sgravio_posizione.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
constexpr int BU_STATO_RAPPORTO = 218;
constexpr int BU_IMPONIBILE = 698;

}  // namespace

void sbElaboraSgraviEContributi(const char* parametri, const char* mtele, const char* recordAzienda,
                                const char* dipendente, const char* datiDipendente,
                                const char* busta, const char* nuovoConguaglio) {
    if (parametri == nullptr || mtele == nullptr || busta == nullptr) return;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return;
    // Stored before the calculation and the posting, since both receive this record.
    qualifica[QU_TIPO_LAVORATORE] =
        fnCodiceTipoQualifica(nuovoConguaglio, datiDipendente, qualifica.data());
    const char genere = busta[pds::buste::BU_GENERE.offset];
    const bool ab = genere == 'A' || genere == 'B';
    if (ab && (busta[BU_STATO_RAPPORTO] == '2' || busta[BU_STATO_RAPPORTO] == '4') &&
        campi::decimale(busta, BU_IMPONIBILE).zero())
        return;
    char aliquota[LD];
    sbCalcolaSgravi(parametri, recordAzienda, dipendente, datiDipendente, busta, qualifica.data(),
                    aliquota);
    // The calculation has already run for every kind that gets this far; only the posting is
    // limited to these five.
    if (ab || genere == 'C' || genere == 'I' || genere == 'L')
        sbPostaSgravioPosizione(parametri, mtele, recordAzienda, dipendente, datiDipendente, busta,
                                qualifica.data(), aliquota);
}

}  // namespace kal::filing
