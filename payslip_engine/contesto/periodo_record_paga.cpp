#include "payslip_engine/contesto/periodo_record_paga.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

void fnPeriodoRecordPaga(const char* record, int* mese, int* anno) {
    namespace bu = pds::buste;
    *mese = pds::intero(record, bu::BU_MESE);
    *anno = pds::intero(record, bu::BU_ANNO);
    const char genere = pds::lettera(record, bu::BU_GENERE);
    const pds::Campo* data = genere == 'A' || genere == 'B'                    ? &bu::BU_DATA
                             : genere == 'C' || genere == 'I' || genere == 'L' ? &bu::BU_DATA_CIL
                                                                               : nullptr;
    if (data == nullptr || pds::data(record, *data) == 0) return;
    const core::DataCivile d = core::dataDaNumero(pds::data(record, *data));
    *mese = d.mese;
    *anno = d.anno;
}

}  // namespace kal::payslip
