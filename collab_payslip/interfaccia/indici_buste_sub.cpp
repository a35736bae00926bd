#include "collab_payslip/interfaccia/indici_buste_sub.hpp"

#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/labor/ordini_centro_costo_buste.hpp"

namespace kal::collab {

namespace {
namespace sb = pds::sub_buste;
}  // namespace

int fnBusteAggiungiOrdiniCentroCostoSub(int azienda) {
    // The two reference codes of the payslip are the collaborators' cost centre and sub-centre.
    static constexpr labor::CampiOrdiniBuste campi{&sb::SB_TIPO,
                                                   &sb::SB_ANNO,
                                                   &sb::SB_MESE,
                                                   &sb::SB_CODICE_RIFERIMENTO_1,
                                                   &sb::SB_CODICE_RIFERIMENTO_2,
                                                   &sb::SB_COLLABORATORE,
                                                   &sb::SB_GENERE,
                                                   &sb::SB_NUMERO};
    return labor::fnAggiungiOrdiniCentroCostoBuste("/usr/sub", azienda, campi,
                                                   [](const char* testo) { sbErroreSub(testo); });
}

}  // namespace kal::collab
