/*
 * Tests whether a month falls in a period by comparing years and months alone; the day of each
 * date plays no part, so a period that starts on the 31st covers that whole month.
 */
#include "payslip_engine/regole_comuni/esoneri_busta.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

struct Mese {
    int anno = 0, mese = 0;
};

Mese meseDi(int32_t data) {
    if (data <= 0) return {};
    const core::DataCivile d = core::dataDaNumero(data);
    return {d.anno, d.mese};
}

}  // namespace

int fnMeseNelPeriodo(int mese, int anno, int32_t dataInizio, int32_t dataFine) {
    const Mese inizio = dataInizio > 0 ? meseDi(dataInizio) : Mese{0, 0};
    const Mese fine = dataFine > 0 ? meseDi(dataFine) : Mese{9999, 99};
    if (anno < inizio.anno || anno > fine.anno) return 0;
    // Months count only in the boundary years. For November 2022 to February 2023, January 2023
    // passes: 2023 is not the start year, so 1 is not held against 11, and 1 is not above 2.
    if (anno == inizio.anno && mese < inizio.mese) return 0;
    if (anno == fine.anno && mese > fine.mese) return 0;
    return 1;
}

}  // namespace kal::payslip
