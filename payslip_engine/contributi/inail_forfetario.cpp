/*
 * Reads the employee's F data and, when their switch is on, writes one locked item with one of two
 * fixed amounts; a payslip of another kind or number, a failed read or a switch that is off leaves
 * the rows untouched.
 */
#include "payslip_engine/contributi/inail_forfetario.hpp"

#include <vector>

#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

void sbImpostaCausaleINAILG(CalcoloBustaContext* ctx, const char* busta, const char* anagrafica,
                            const char* /*riservato*/) {
    namespace bu = pds::buste;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0) return;
    std::vector<char> datiF(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            datiF.data(), pds::intero(anagrafica, pds::dip::DIP_ANNO),
            pds::intero(anagrafica, pds::dip::DIP_NUMERO), 1, 1) != 0)
        return;
    if (pds::lettera(datiF.data(), pds::dipf::DF_INAILG) != 'S') return;
    const bool ridotto = pds::lettera(datiF.data(), pds::dipf::DF_INAILG_RIDOTTO) == 'S';
    // The amounts are written as integers scaled by five decimals, so 600000 is 6.00 and 1188000
    // is 11.88, then packed into the 7 bytes the row setter is given.
    char importo[7];
    (ridotto ? core::Dec::daScalato(600000) : core::Dec::daScalato(1188000)).salva(importo, 7);
    fnImpostaRigaPersonalizzazioneBloccata(ctx, importo, "INAILG");
}

}  // namespace kal::payslip
