/*
 * Reads the two records of the payslip's fund table, works out the optional contribution share and
 * the percentage, and writes the raised amount over the given one. Until that last step the amount
 * is unchanged, so the contribution step and the percentage both start from the original value,
 * and a result of 1 leaves it as it came.
 */
#include "filing_engine/calendar/maggiorazione_cassa_edile.hpp"

#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/contributi_cassa_edile.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/labor/svc4.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

using campi::decimale;
using core::Dec;
namespace tc = pds::tabcae;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr const char* TABCAE = "/usr/pag/base/tabcae";
// Share of the fund contributions added to the amount.
constexpr Dec QUOTA_CONTRIBUTI = Dec::daScalato(15000);  // 0.15

// Each call refills the record with blanks, so nothing of an earlier reading remains; true stands
// for the reader's answer 1.
bool leggiTabella(int codice, char tipo, std::vector<char>& record) {
    record.assign(static_cast<std::size_t>(tc::tracciato.lunghezza), ' ');
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, tipo, TABCAE, record.data(), 1) == 1;
}

}  // namespace

int fnMaggiorazioneCassaEdile(const char* ditta, const char* busta, const char* dipendente,
                              char* importo, const char* ore, const char* divisore, char parte,
                              int modoSelettore) {
    const int codice = pds::intero(busta, pds::buste::BU_CODICE_CASSA_EDILE);
    if (codice == 0) return 1;
    std::vector<char> principale, secondo;
    if (!leggiTabella(codice, tc::TIPO_PRINCIPALE, principale) ||
        !leggiTabella(codice, tc::TIPO_SECONDO, secondo))
        return 1;
    const Dec valore = decimale(importo, 0);
    Dec contributi;
    int esito = 0;
    if (pds::lettera(principale, tc::TCE_MAGGIORAZIONE) == 'S') {
        char calcolati[LD];
        // This answer does not stop the calculation: the contributions returned are still used,
        // and the result 2 tells the caller that some items are not in them.
        if (fnContributiCassaEdileImporto(ditta, dipendente, busta, principale.data(), importo,
                                          calcolati, ore, divisore, parte,
                                          modoSelettore) == CONTRIBUTI_CASSA_EDILE_SENZA_SELEZIONE)
            esito = 2;
        contributi = decimale(calcolati, 0) * QUOTA_CONTRIBUTI;
    }
    // The two additional percentages are alternatives and are not summed: the main record's counts
    // when the second record's is zero.
    Dec aggiuntiva = pds::dec(secondo.data(), tc::TCE3_PERC_AGGIUNTIVA);
    if (aggiuntiva.zero()) aggiuntiva = pds::dec(principale.data(), tc::TCE_PERC_AGGIUNTIVA);
    // With an amount of 1000, percentages of 10 and 4.5 and contributions of 200, the result is
    // 1000 + 145 + 200 x 0.15 = 1175.
    const Dec percentuale = pds::dec(principale.data(), tc::TCE_PERC_GRATIFICA) + aggiuntiva;
    (valore + Dec::dividi(valore * percentuale, Dec::daIntero(100)) + contributi)
        .salva(importo, LD);
    return esito;
}

}  // namespace kal::filing
