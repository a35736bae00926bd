/*
 * Hands every caller the same table, built at the first call, so an entry replaced through the
 * reference stays replaced.
 */
#include "payslip_engine/contesto/servizi_calcolo_causali.hpp"

#include "payslip_engine/causali/causale_foint.hpp"

namespace kal::payslip {

ServiziCalcoloCausali& serviziCausaliBusta() {
    // The FOINT supplement.
    static ServiziCalcoloCausali servizi{&sbValorizzaFOINT};
    return servizi;
}

}  // namespace kal::payslip
