#include "payslip_engine/testata/guardie_fiscali.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace bu = pds::buste;

int fnIsBustaAggiornata(const char* busta) {
    if (busta == nullptr) return 0;
    return pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S' ||
                   pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA_2) == 'S'
               ? 1
               : 0;
}

void fnColonnaProgressiviPerCessazione(const CalcoloBustaContext* ctx, char* colonna) {
    if (ctx == nullptr || colonna == nullptr || ctx->recordBusta == nullptr) return;
    if (pds::lettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') return;
    // Each column of the year's figures has its twin for the figures of a terminated employment.
    static constexpr struct {
        char colonna;
        char cessazione;
    } coppie[] = {{',', '-'}, {'.', 'Y'}, {'Q', 'W'}, {'V', 'X'}, {'Z', '['}, {'\\', ']'}};
    for (const auto& c : coppie) {
        if (*colonna == c.colonna) {
            *colonna = c.cessazione;
            return;
        }
    }
}

}  // namespace kal::payslip
