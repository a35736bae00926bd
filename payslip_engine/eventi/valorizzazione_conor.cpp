#include "payslip_engine/eventi/valorizzazione_conor.hpp"

#include <string>
#include <string_view>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/eventi/percentuale_indennita_congedo.hpp"
#include "payslip_engine/eventi/prospetto_congedo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;

int fnImpostaPercentualeRigaCongedo(CalcoloBustaContext* ctx, char* anagrafica,
                                    const char* personalizzazione, int n, const char* definizione) {
    char* r = ctx->righeCausali[n];
    const std::string evento(pds::testo(definizione, ca::CA_CODICE_DM10));
    const int codice = pds::intero(definizione, ca::CA_CODICE);
    if (fnImpostaPercentualeIndennitaCongedo(ctx, anagrafica, pds::posto(r, rcb::RCB_ORE),
                                             pds::posto(r, rcb::RCB_PERCENTUALE), personalizzazione,
                                             evento.c_str(), codice) == 0)
        return 0;
    // The missing table is told here, so that the row is never dropped in silence.
    base::segnalaDiagnostica(std::string("Congedo ") + personalizzazione +
                             ": il dipendente non ha una Tabella indennit\xe0 c/INPS "
                             "utilizzabile");
    return -1;
}

int sbValorizzaRigaConor(CalcoloBustaContext* ctx, char* busta, char* anagrafica,
                         const char* personalizzazione, int n, const char* definizione) {
    // A CONOR row has its percentage from its load; a violence-victim leave row keeps its own,
    // but its statement needs the employee's table all the same.
    if (std::string_view(personalizzazione).substr(0, 5) != "CONOR" &&
        fnImpostaPercentualeRigaCongedo(ctx, anagrafica, personalizzazione, n, definizione) != 0)
        return -1;
    fnProspettoIndennitaCongedo(ctx, busta, anagrafica, nullptr, personalizzazione, n, definizione,
                                -1);
    return 0;
}

}  // namespace kal::payslip
