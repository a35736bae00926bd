/*
 * Takes off two recomputed tax advances what the employee's October 2013 payslips withheld. The
 * archive walk calls a visitor for the payslips it finds, and the two meet in the caller's work
 * area, which holds two 7-byte decimals. A withholding of -120.00 is kept there as 120.00, so an
 * advance of 300.00 becomes 180.00.
 */
#include "payslip_engine/imposta/acconti_novembre.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
using core::Dec;

constexpr int ANNO = 2013;
constexpr int OTTOBRE = 10;

// The advances withheld by one payslip: its IRPAC2 and IRPAC4 withholdings, negated.
int visitaBustaOttobre(char* busta, void* dati) {
    // The untyped pointer is the work area passed to the walk, so its shape must match the one
    // used there.
    auto* area = static_cast<char(*)[7]>(dati);
    char causali[DIMENSIONE_RECORD];
    // An unreadable record leaves in place what an earlier payslip wrote; a readable one
    // overwrites it, and nothing is summed.
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, labor::files::MODO_LEGGI, 0) != 0)
        return 1;
    char importo[7];
    labor::files::fnLAVLeggiImpCausaleSegnoW32(causali, importo, "IRPAC2", '-', 0);
    (-Dec::carica(importo, 7)).salva(area[0], 7);
    labor::files::fnLAVLeggiImpCausaleSegnoW32(causali, importo, "IRPAC4", '-', 0);
    (-Dec::carica(importo, 7)).salva(area[1], 7);
    return 1;
}

}  // namespace

int fnRiportaAccontiNovembre2013(CalcoloBustaContext* ctx, char* primoAcconto, char* secondoAcconto,
                                 char (*areaLavoro)[7]) {
    // Without a payslip in October nothing else fills the area before the subtraction.
    std::memset(areaLavoro, 0, 2 * sizeof *areaLavoro);
    const char* busta = ctx->recordBusta;
    const int letti = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        ANNO, OTTOBRE, pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, OTTOBRE,
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        visitaBustaOttobre, areaLavoro);
    if (letti < 0) {
        sbErroreAperturaArchivio("buste", isam::get_iserrno());
        std::memset(areaLavoro, 0, 2 * sizeof *areaLavoro);
        return 1;
    }
    (Dec::carica(primoAcconto, 7) - Dec::carica(areaLavoro[0], 7)).salva(primoAcconto, 7);
    (Dec::carica(secondoAcconto, 7) - Dec::carica(areaLavoro[1], 7)).salva(secondoAcconto, 7);
    return 0;
}

}  // namespace kal::payslip
