/*
 * Both functions return function-local statics, built once and shared by all callers.
 */
#include "payslip_engine/contesto/valori_modulo.hpp"

namespace kal::payslip {

ValoriModulo& valoriModulo() {
    static ValoriModulo valori;
    return valori;
}

char* BufferMessaggio() {
    static char buffer[DIMENSIONE_BUFFER_MESSAGGIO];
    return buffer;
}

}  // namespace kal::payslip
