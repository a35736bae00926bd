/*
 * Builds the pay-item record of a payslip and either holds it back, while the payslip is not
 * saved, or writes it to the store at once.
 */
#include "payslip_engine/interfaccia/commit_causali_busta.hpp"

#include <vector>

#include "payslip_engine/contesto/busta_non_salvata.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/commit_busta.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

int fnScriviCommitCausaliBusta(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, pds::buste::BU_STATO_RAPPORTO) == '2') return 0;
    std::vector<char> record(2048, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", record.data(), 2048, 1) != 0)
        return 1;
    // Must follow the clearing, since it fills the same buffer from the context; when the clearing
    // fails the routine has already returned 1 with nothing stored.
    sbCompilaRecordCausaliBusta(ctx, record.data());
    // A payslip not registered yet leaves its record for the save to write.
    if (fnBustaNonSalvataInCalcolo()) {
        sbTrattieniCommitBustaNonSalvata(record.data());
        return 0;
    }
    return labor::svc5::fnScriviRecord_BusCommitW32(busta, record.data(), ctx->recordDitta);
}

}  // namespace kal::payslip
