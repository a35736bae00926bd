/*
 * Rounds a quantity in place when its pay item belongs to the wage supplement. The item is judged
 * from the personalisation the caller passes or, failing that, from the class in the item's stored
 * definition. The return value tells whether the quantity was rounded.
 */
#include "payslip_engine/regole_comuni/sviluppo_cig.hpp"
#include "payslip_engine/contesto/archivio_causali.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/causale_solidarieta.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ca = pds::causa;

}  // namespace

int fnArrotondaQuantitaCig(int causale, const char* personalizzazione, char* quantita) {
    // A code below 1 names no stored item, so it is taken as wage supplement without looking at
    // the personalisation, even when one is passed.
    bool cig = causale < 1;
    if (!cig) {
        if (personalizzazione != nullptr) {
            // A personalisation that is passed settles the question; the archive is not consulted
            // even if the answer is no. An empty string is not null and takes this way too.
            cig = fnIsCausaleCIG(personalizzazione) != 0;
        } else {
            std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
            // When the definition cannot be read, the item counts as not being wage supplement and
            // the quantity stays as it is.
            if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA,
                                                    definizione.data(), 0) == 1) {
                // One byte longer than the six copied, so that the class, which fills its field
                // without a terminator, reaches the test as a zero-ended string.
                char codice[7] = {};
                std::memcpy(codice, pds::posto(definizione.data(), ca::CA_CLASSE), 6);
                cig = fnIsCausaleCIG(codice) != 0;
            }
        }
    }
    if (!cig) return 0;
    // Works on the caller's own bytes: a quantity of 7.126 is no longer available with its third
    // decimal afterwards.
    base::KalArrot(quantita, 0, 2, 7, 3, '*');
    return 1;
}

}  // namespace kal::payslip
