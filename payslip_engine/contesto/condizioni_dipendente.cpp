/*
 * Answers two yes-or-no questions about the employee from records already loaded in the context,
 * which must not be null.
 */
#include "payslip_engine/contesto/condizioni_dipendente.hpp"

#include <string_view>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {

namespace bu = pds::buste;
namespace dip = pds::dip;

int fnOpzioneDittaDataDipendenteMese(const CalcoloBustaContext* ctx) {
    // The hiring date matters only for companies with this option set to 'S'.
    if (pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) != 'S') return 0;
    const char* busta = ctx->recordBusta;
    return fnDataInAnnoMese(pds::posto(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE),
                            pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
}

int fnDipendenteConImportoFisso(const CalcoloBustaContext* ctx) {
    // Two characters are taken by length, so the field needs no terminator.
    const std::string_view codice(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    const char* dip = ctx->anagraficaDipendente;
    const bool fisso =
        codice == "O2" || codice == "I2" || pds::lettera(dip, pds::dip::DIP_FLAG_PART_TIME) == 'S';
    // Either the pay code or the 'S' flag is enough, but the employee's own monthly hours must
    // also differ from zero.
    return fisso && !pds::dec(dip, pds::dip::DIP_ORE_MENSILI_PROPRIE).zero() ? 1 : 0;
}

}  // namespace kal::payslip
