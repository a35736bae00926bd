/*
 * Finds the employment-incentive amount among the contribution rows of the fund record and places
 * it on the payslip as item FONOCC. The placing function first asks whether the new computation
 * applies, then has the finder scan the rows, and hands the amount to the row setter only when a
 * row was found.
 */
#include "payslip_engine/fondi/incentivo_occupazione_cassa_edile.hpp"

#include <cctype>
#include <cstdlib>
#include <string>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/bustece.hpp"

namespace kal::payslip {

namespace {

namespace be = pds::bustece;

constexpr int RIGHE_CONTRIBUTO = 15;
constexpr const char* ETICHETTA_INCENTIVO = "INCENTIVO OCCUPAZION";

}  // namespace

int fnImportoIncentivoOccupazione(const CalcoloBustaContext* /*ctx*/, const char* bustece,
                                  char* importo) {
    // Zeroed before the scan, so a caller that gets 0 still holds a readable decimal.
    core::Dec{}.salva(importo, 7);
    for (int r = 0; r < RIGHE_CONTRIBUTO; ++r) {
        if (pds::lettera(bustece, be::BE_VOCE_TIPO, r) != 'O') continue;
        std::string etichetta(pds::testo(bustece, be::BE_ETICHETTA_RIGA, r));
        // The cast keeps toupper defined for label bytes above 127 where char is signed.
        for (char& c : etichetta)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (etichetta.find(ETICHETTA_INCENTIVO) == std::string::npos) continue;
        pds::dec(bustece, be::BE_COLONNA_2, r).salva(importo, 7);
        // The first match ends the scan, even when its amount is zero.
        return 1;
    }
    return 0;
}

int sbCausaleIncentivoOccupazione(CalcoloBustaContext* ctx, const char* busta,
                                  const char* /*anagrafica*/, const char* /*ditta*/,
                                  const char* bustece) {
    if (fnIsNuovoCalcoloContributiCassaEdile(busta, bustece, std::atoi(ctx->codiceDittaTesto),
                                             ctx->modoCalcolo) == 0)
        return 0;
    char importo[7];
    if (fnImportoIncentivoOccupazione(ctx, bustece, importo) == 0) return 0;
    return fnImpostaRigaCausalePersonalizzazione(ctx, importo, "FONOCC");
}

}  // namespace kal::payslip
