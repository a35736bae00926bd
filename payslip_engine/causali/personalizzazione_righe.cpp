#include "payslip_engine/causali/personalizzazione_righe.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;

constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";

static_assert(rcb::RCB_PERSONALIZZAZIONE.lunghezza == ca::CA_CLASSE.lunghezza);

}  // namespace

void sbRiportaPersonalizzazioneRighe(CalcoloBustaContext* ctx) {
    if (ctx == nullptr) return;
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        char* r = riga(ctx, n);
        const int codice = leggiParola(r, rcb::RCB_CODICE);
        if (codice <= 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1)
            continue;
        std::memcpy(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE),
                    pds::posto(definizione.data(), ca::CA_CLASSE), ca::CA_CLASSE.lunghezza);
        pds::setLettera(r, rcb::RCB_UNITA, pds::lettera(definizione.data(), ca::CA_UNITA));
    }
}

}  // namespace kal::payslip
