/*
 * Chooses the fund code in two steps, the company's first and then the fund table's own code over
 * it.
 */
#include "payslip_engine/contesto/codice_cassa_edile.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"

namespace kal::payslip {

void sbImpostaCodiceCassaEdile(char* altriDati, int codice, const char* ditta) {
    namespace ab = pds::abuste;
    // Written before the table is looked up, so each early return below leaves this value
    // standing.
    pds::setIntero(altriDati, ab::AB_CONTRATTO_AZIENDA,
                   pds::intero(ditta, pds::ditte::DT_CONTRATTO_AZIENDA));
    if (codice == 0) return;
    char tabella[DIMENSIONE_RECORD] = {};
    if (fnLeggiTabellaBusta(codice, 1, '2', "/usr/pag/base/tabcae", tabella, 1) != 1) return;
    const int proprio = pds::intero(tabella, pds::tabcae::TCE_CODICE_ALTRI_DATI);
    // A 0 in the table means no code of its own: company 12 with table 0 stays 12, with table 45
    // becomes 45.
    if (proprio != 0) pds::setIntero(altriDati, ab::AB_CONTRATTO_AZIENDA, proprio);
}

}  // namespace kal::payslip
