/*
 * Totals the bonus, the deduction days and an other-data amount over an employee's payslips of one
 * year, by handing a callback and the caller's pointers to the library's payslip walk. A null
 * pointer leaves out that total and the reads it would need. The result is the walk's own return
 * value.
 */
#include "payslip_engine/imposta/scorri_buste_anno.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
using core::Dec;

// Borrowed pointers, null for a total not wanted. The struct lives on the caller's stack and is
// used only during the walk.
struct Totali {
    Dec* bonus;
    int* giorni;
    Dec* altriDati;
};

// The walk's callback: a payslip that is neither a base payslip nor an additional payslip taken as
// base is passed over (3); one already carried onto the numeric sheet counts but adds nothing.
int fnCallbackTotaliBonusIrpef(char* busta, void* dati) {
    auto* t = static_cast<Totali*>(dati);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'B' && !(genere == 'A' && pds::lettera(busta, bu::BU_BASE_N) == 'N')) return 3;
    // Tested before any addition, so a carried payslip adds neither days nor amounts.
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    if (t->giorni != nullptr) *t->giorni += pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    if (t->bonus != nullptr) {
        char causali[2048] = {};
        char importo[7] = {};
        // The bonus is added only when both reads return 0; otherwise the payslip still counts,
        // without it.
        if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, 1, 0) == 0 &&
            labor::files::fnLAVLeggiImpCausaleSegnoW32(causali, importo, "BONIRP", '+', 0) == 0)
            *t->bonus += Dec::carica(importo, 7);
    }
    if (t->altriDati != nullptr) {
        char altri[2048] = {};
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri, 1, 0) == 0)
            *t->altriDati += pds::dec(altri, ab::AB_IMPONIBILE_IRPEF_L208);
    }
    return 1;
}

}  // namespace

int fnScorriBusteAnnoDipendente(const char* busta, Dec* bonus, int* giorni, Dec* altriDati,
                                int limite) {
    // Cleared before the null test, so a null payslip returns 0 with totals at zero.
    if (bonus != nullptr) *bonus = Dec{};
    if (giorni != nullptr) *giorni = 0;
    if (altriDati != nullptr) *altriDati = Dec{};
    if (busta == nullptr) return 0;
    Totali t{bonus, giorni, altriDati};
    return labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), limite, fnCallbackTotaliBonusIrpef, &t);
}

}  // namespace kal::payslip
