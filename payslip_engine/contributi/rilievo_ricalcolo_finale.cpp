/*
 * Rewrites three 7-byte decimal accruals in place for a worker whose declared-hours flag is 'S'.
 * The exclusion flag is tested first and clears them without reading the contract; otherwise the
 * contract gives the monthly hours, the context's DISINT items give the worked-on hours, and each
 * accrual becomes accrual x hours / monthly hours. The early returns on a missing contract or zero
 * weekly hours leave the buffers as they were. The result replaces the input, so a second call on
 * the same buffers scales them again.
 */
#include "payslip_engine/contributi/rilievo_ricalcolo_finale.hpp"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/quantita_personalizzazione.hpp"
#include "payslip_engine/contributi/incentivo_garanzia_giovani.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace di = pds::dip;

constexpr int SETTIMANE_ANNO = 52;
constexpr int MESI_ANNO = 12;

// The contract of the master (its contract code and level letter).
bool leggiContratto(const char* anagrafica, std::vector<char>& contratto) {
    contratto.assign(2048, ' ');
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(anagrafica, di::DIP_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_LIVELLO),
                pds::posto(anagrafica, di::DIP_LIVELLO), pds::tabco::TC_LIVELLO.lunghezza);
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(),
                                               1) == 1;
}

}  // namespace

void sbProporzionaRateiIntermittente(CalcoloBustaContext* ctx, const char* anagrafica, const char*,
                                     const char*, char* ferie, char* permessi, char* altri) {
    if (pds::lettera(anagrafica, di::DIP_ORE_DICHIARATE) != 'S') return;
    char* ratei[] = {ferie, permessi, altri};
    if (pds::lettera(anagrafica, di::DIP_MAGFPA) == 'S') {
        for (char* r : ratei)
            Dec{}.salva(r, 7);
        return;
    }
    std::vector<char> contratto;
    if (!leggiContratto(anagrafica, contratto)) return;
    const Dec settimanali = pds::dec(contratto.data(), pds::tabco::TC_ORE_SETTIMANALI);
    // Zero weekly hours would make the divisor below zero.
    if (settimanali.zero()) return;
    // With 40 weekly hours this is 52 x 40 / 12 = 173.33 hours.
    const Dec oreMese =
        Dec::dividi(Dec::daIntero(SETTIMANE_ANNO) * settimanali, Dec::daIntero(MESI_ANNO));
    char disint[7];
    Dec{}.salva(disint, 7);
    sbTotaleQuantitaPersonalizzazione(ctx, "DISINT", disint);
    const Dec ore = Dec::carica(disint, 7);
    // Rounding comes only at the end: 2.5 accrued with 60 hours on 173.33 gives 150 / 173.33 =
    // 0.865. Zero hours give zero accruals.
    for (char* r : ratei)
        Dec::dividi(Dec::carica(r, 7) * ore, oreMese).arrotondato(3).salva(r, 7);
}

}  // namespace kal::payslip
