#include "collab_payslip/interfaccia/prima_riga_formula_sub.hpp"

#include <algorithm>

#include "collab_payslip/causali/formule_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_busta_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::collab {

int sbValorizzaPrimaRigaFormulaSub(CalcoloBustaSubContext* ctx, char* altriDati, int limite,
                                   int modo, int conserva) {
    namespace rcb = pds::riga_causale_busta;
    // A payslip a step has stopped is not computed further.
    if (ctx->motivoRifiuto[0] != '\0') return 0;
    limite = std::min(limite, NUMERO_RIGHE - 1);
    if (modo == 1) --limite;
    for (int n = 0; n <= limite && codiceRiga(ctx, n) != 0; ++n) {
        char* r = ctx->righe[n];
        if (pds::lettera(r, rcb::RCB_TIPO_CALCOLO) != 'P') continue;
        sbValorizzaFormulaRigaSub(ctx, n);
        sbImportoRigaFormulaSub(r);
        sbRicalcoloCompletoBustaSub(ctx, altriDati, conserva);
        return 0;
    }
    return 0;
}

}  // namespace kal::collab
