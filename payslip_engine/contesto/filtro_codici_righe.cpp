#include "payslip_engine/contesto/filtro_codici_righe.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/cigsol.hpp"

namespace kal::payslip {

namespace {
constexpr int TIENI = 3;
constexpr int CANCELLA = 1;
}  // namespace

int fnFiltroConservaCodiciRighe(const char* record, void* dati) {
    const auto* ctx = static_cast<const CalcoloBustaContext*>(dati);
    if (record == nullptr || ctx == nullptr) return CANCELLA;
    const int causale = pds::intero(record, pds::cigsol::CS_CAUSALE);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int codice = codiceRiga(ctx, n);
        if (codice == 0) break;
        if (codice == causale) return TIENI;
    }
    return CANCELLA;
}

}  // namespace kal::payslip
