/*
 * Walks the payslip's rows in order and hands back the amount and text of the first reduced-hours
 * item.
 */
#include "payslip_engine/regole_comuni/esenzione_fondo_pensione.hpp"

#include <cstdio>
#include <cstring>
#include <string>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"

namespace kal::payslip {

using namespace valori;

int fnImportoRigaOREPER(const CalcoloBustaContext* ctx, char* importoRiga, char* descrizione) {
    scrivi(importoRiga, Dec{});
    // A zero code marks the end of the rows, so nothing after the first empty row is looked at.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (!unaDelle(r, {"OREPER", "OREPPT"})) continue;
        scrivi(importoRiga, importo(r));
        if (descrizione != nullptr) {
            const std::string_view d = pds::testo(r, rcb::RCB_DESCRIZIONE);
            // The view carries its own length and no terminator, so the NUL is added by hand and
            // the buffer needs one byte more than the text.
            std::memcpy(descrizione, d.data(), d.size());
            descrizione[d.size()] = '\0';
        }
        return 1;
    }
    return 0;
}

}  // namespace kal::payslip
