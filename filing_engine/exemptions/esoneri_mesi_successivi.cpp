/*
 * Searches the company's tele_rv one month at a time after the run's month and answers at the
 * first month that settles the question. Null data, a kind of zero or less or a blank code ends
 * the work before tele_rv is read.
 */
#include "filing_engine/exemptions/esoneri_mesi_successivi.hpp"

#include <string>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {}  // namespace

int fnArretratiGiaDichiaratiDopo(const char* parametri, const char* dipendente,
                                 const char* datiSupplementari, int mese, int anno, int tipo) {
    if (parametri == nullptr || dipendente == nullptr || datiSupplementari == nullptr || tipo <= 0)
        return 0;
    const std::string codice(pds::testo(datiSupplementari, pds::dipa::DA_CODICE_ESONERO));
    // The count of 2 keeps the NUL in the set, so an empty code or one of blanks and NULs counts
    // as missing.
    if (codice.find_first_not_of(" \0", 0, 2) == std::string::npos) return 0;
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const int annoCorrente = pds::intero(parametri, pds::parametri::PAR_ANNO);
    for (int m = pds::intero(parametri, pds::parametri::PAR_MESE) + 1; m <= 12; ++m) {
        const int esito =
            fnTotaleVociTeleRV(azienda, annoCorrente, m, nullptr,
                               pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE), -1, -1,
                               codice.c_str(), mese, anno, nullptr);
        // A negative result ends the scan with 0; the later months are not tried.
        if (esito < 0) return 0;
        if (esito == 1) return 1;
    }
    return 0;
}

}  // namespace kal::filing
