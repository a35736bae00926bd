#include "payslip_engine/testata/categoria_busta.hpp"

#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {
bool vuoto(char c) {
    return c == ' ' || c == '\0';
}
}  // namespace

void sbImpostaImportoFissoBusta(CalcoloBustaContext* ctx, char* busta, char* nuovoConguaglio) {
    namespace bu = pds::buste;
    if (!vuoto(pds::lettera(busta, bu::BU_PART_TIME))) return;
    if (fnDipendenteConImportoFisso(ctx) != 0) {
        pds::setLettera(busta, bu::BU_PART_TIME, 'P');
        if (nuovoConguaglio != nullptr)
            pds::setLettera(nuovoConguaglio, pds::abuste::AB_TIPO_PART_TIME,
                            pds::lettera(ctx->anagraficaDipendente, pds::dip::DIP_TIPO_ORARIO));
        return;
    }
    pds::setLettera(busta, bu::BU_PART_TIME, 'F');
    if (nuovoConguaglio != nullptr)
        pds::setLettera(nuovoConguaglio, pds::abuste::AB_TIPO_PART_TIME, ' ');
}

void sbImpostaCategoriaBusta(const char* anagrafica, char* busta) {
    namespace bu = pds::buste;
    if (!vuoto(pds::lettera(busta, bu::BU_CATEGORIA))) return;
    char categoria = 'I';
    if (pds::lettera(anagrafica, pds::dip::DIP_STAGIONALE) == 'S')
        categoria = 'S';
    else if (pds::lettera(anagrafica, pds::dip::DIP_TEMPO_DETERMINATO) == 'S')
        categoria = 'D';
    pds::setLettera(busta, bu::BU_CATEGORIA, categoria);
}

}  // namespace kal::payslip
