#include "payslip_engine/testata/data_riferimento_ditta.hpp"

#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/stores.hpp"

namespace kal::payslip {

void sbDataRiferimentoBustaDitta(char* busta, int azienda, int32_t* data) {
    namespace bu = pds::buste;
    namespace dt = pds::ditte;
    *data = pds::data(busta, bu::BU_DATA);
    std::vector<char> ditta(static_cast<std::size_t>(dt::tracciato.lunghezza), 0);
    if (labor::stores::fnLAVLeggiDittaW32(azienda, "PAG", ditta.data(), 0) != 0) return;
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE) - 1;
    if (mese < 1) {
        mese = 12;
        --anno;
    }
    const bool presenze = pds::lettera(ditta.data(), dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    if (presenze && pds::lettera(ditta.data(), dt::DT_ORARIO_CALCOLATO) == 'S' &&
        pds::data(busta, bu::BU_PERIODO_FINE) == 0 && core::dataValida(anno, mese, 1))
        pds::setData(busta, bu::BU_PERIODO_FINE,
                     core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno)));
    if (pds::data(busta, bu::BU_PERIODO_FINE) != 0) *data = pds::data(busta, bu::BU_PERIODO_FINE);
    if (presenze) {
        const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
        const int giorno = inizio != 0 ? core::dataDaNumero(inizio).giorno : 0;
        sbDataPresenzaRiferimento(anno, mese, giorno, pds::intero(busta, bu::BU_DIPENDENTE), data);
    }
}

}  // namespace kal::payslip
