/*
 * Writes the employee hand-over file and, only if that succeeds, has the host run the attendance
 * command that suits the calling program.
 */
#include "payslip_engine/interfaccia/presenze_host.hpp"

#include <cstring>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
#include "payslip_engine/testata/variazione_busta.hpp"

namespace kal::payslip {

int fnScriviDipeTmpComando(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                           char* datiBusteCE) {
    if (fnScriviFileDipeTmp(ctx) != 0) return -1;
    // Only the first eight characters are compared, so a longer program code beginning with
    // pagcalbu also selects the batch command.
    const bool batch = std::strncmp(ctx->codiceProgramma, "pagcalbu", 8) == 0;
    return fnEseguiComandoHost(ctx, altriDati, datiSBuste, datiBusteCE,
                               batch ? "paggespr pagvispr CCAGES" : "paggespr pagvispr CIMGES");
}

}  // namespace kal::payslip
