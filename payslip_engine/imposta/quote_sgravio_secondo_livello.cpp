#include "payslip_engine/imposta/quote_sgravio_secondo_livello.hpp"

#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

int sbQuoteSgravioPerMese(CalcoloBustaContext* ctx, char* /*altriDati*/, int annoCorrente,
                          int annoScansione, const char* /*detrazioni*/) {
    namespace di = pds::dip;
    const char* busta = ctx->recordBusta;
    if (annoCorrente == annoScansione) {
        if (pds::dec(ctx->anagraficaDipendente, di::DIP_MASSIMALE_CF03).zero() ||
            pds::intero(busta, pds::buste::BU_ANNO) != 2008)
            return 0;
    } else {
        std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                anagrafica.data(), annoScansione, pds::intero(busta, pds::buste::BU_DIPENDENTE), 1,
                0) != 0 ||
            pds::dec(anagrafica.data(), di::DIP_MASSIMALE_CF03).zero())
            return 0;
    }
    // The month-by-month quotas are due: leaving them out would understate the relief items.
    sbErroreBusta(99,
                  "Calcolo della busta interrotto: il passo sbQuoteSgravioPerMese (quote di "
                  "sgravio sulla retribuzione di secondo livello) non e' ancora disponibile. La "
                  "busta non e' stata calcolata e non va registrata.");
    return 1;
}

}  // namespace kal::payslip
