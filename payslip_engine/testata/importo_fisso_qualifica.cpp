#include "payslip_engine/testata/importo_fisso_qualifica.hpp"

#include <string_view>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

int fnDipendenteImportoFissoQualifica(const char* anagrafica, const char* recordQualifica) {
    namespace di = pds::dip;
    if (anagrafica == nullptr || recordQualifica == nullptr) return 0;
    const std::string_view codice(pds::posto(recordQualifica, pds::tabqu::TQ_70),
                                  pds::tabqu::TQ_70.lunghezza);
    const bool codiceFisso = codice == "O2" || codice == "I2";
    const bool marcaFissa = pds::lettera(anagrafica, di::DIP_FLAG_PART_TIME) == 'S';
    const bool importo = !pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE).zero();
    if ((codiceFisso || marcaFissa) && importo &&
        pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'I')
        return 1;
    if (pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO) == '3' &&
        pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S' && !marcaFissa &&
        !codiceFisso && !importo)
        return 1;
    return 0;
}

}  // namespace kal::payslip
