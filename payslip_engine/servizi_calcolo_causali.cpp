/*
 * Gives callers one shared instance, built on the first call.
 */
#include "payslip_engine/servizi_calcolo_causali.hpp"

namespace kal::payslip {

ServiziCalcoloCausali& serviziCausaliBusta() {
    static ServiziCalcoloCausali servizi;
    return servizi;
}

}  // namespace kal::payslip
