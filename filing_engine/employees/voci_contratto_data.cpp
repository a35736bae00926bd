/*
 * Adds up the flagged amounts of the dated contract element in force for a payslip. The payslip's
 * kind selects which of its dates is used, the qualification record supplies the sector and band
 * for the search, and the sum goes into the caller's buffer.
 */
#include "filing_engine/employees/voci_contratto_data.hpp"

#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

namespace tq = pds::tabqu;
namespace is = pds::idsett;

}  // namespace

void sbSommaVociContrattoAllaData(const char* busta, const char* qualifica, char* importo) {
    core::Dec somma;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    // Stays null for a kind without a date here; the search is then skipped and the sum remains
    // zero.
    const pds::Campo* data = nullptr;
    if (genere == 'A' || genere == 'B') data = &bu::BU_DATA;
    if (genere == 'L' || genere == 'C' || genere == 'I') data = &bu::BU_DATA_CIL;
    if (data != nullptr) {
        // Amount and flag share the index k: amounts 50.00, 30.00 and 12.50 with 'S' on the first
        // and third only add up to 62.50.
        std::vector<char> elemento(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, 0);
        // The qualification's sector and band key the dated contract records.
        if (labor::files::fnLAVTrovaDecorrenzaW32(pds::intero(qualifica, tq::TQ_NC_SETTORE),
                                                  pds::intero(qualifica, tq::TQ_NC_FASCIA),
                                                  pds::posto(busta, *data), elemento.data()) >= 0)
            for (int k = 0; k < is::IS_IMPORTO_ELEMENTO.ripetizioni; ++k)
                if (*pds::posto(elemento.data(), is::IS_FLAG_ELEMENTO, k) == 'S')
                    somma += pds::dec(elemento.data(), is::IS_IMPORTO_ELEMENTO, k);
    }
    // Saved on every path, so the buffer does not keep an amount from an earlier payslip.
    somma.salva(importo, campi::LUNGHEZZA_DECIMALE_CAMPO);
}

}  // namespace kal::filing
