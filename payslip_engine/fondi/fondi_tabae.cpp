/*
 * Adds to a running total the contributions of those sector funds that the sector's table record
 * marks with 'S'. The payslip gives the sector, the sector gives the table record, and one index
 * then links each mark to its two amounts in the other data.
 */
#include "payslip_engine/fondi/fondi_tabae.hpp"

#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tb = pds::tabae;

// Bounds the index into the marks and both amount fields alike, so it must not exceed the entries
// any of them has.
constexpr int FONDI_SETTORE = 8;
constexpr int DIMENSIONE_TABELLA = 2048;

}  // namespace

void sbSommaFondiTabae(const char* busta, const char* altriDati, char* totale) {
    if (busta == nullptr || altriDati == nullptr || totale == nullptr) return;
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) return;
    std::vector<char> tabella(DIMENSIONE_TABELLA, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(settore, 0, 'B', "/usr/pag/base/tabae", tabella.data(),
                                            0) != 1)
        return;
    // `totale` must already hold a valid decimal; starting from 100, one marked fund with 10 and 5
    // makes it 115. The early returns above leave it untouched.
    core::Dec somma = core::Dec::carica(totale, 7);
    for (int i = 0; i < FONDI_SETTORE; ++i) {
        if (pds::lettera(tabella.data(), tb::TB_B_RITENUTA_TFR, i) != 'S') continue;
        somma += pds::dec(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, i) +
                 pds::dec(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, i);
    }
    somma.salva(totale, 7);
}

}  // namespace kal::payslip
