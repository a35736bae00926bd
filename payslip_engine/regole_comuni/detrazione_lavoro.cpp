#include "payslip_engine/regole_comuni/detrazione_lavoro.hpp"

#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tempo_determinato.hpp"

namespace kal::payslip {

int fnAnnoBisestile(int anno) {
    return (anno % 400 == 0 || (anno % 4 == 0 && anno % 100 != 0)) ? -1 : 0;
}

}  // namespace kal::payslip
