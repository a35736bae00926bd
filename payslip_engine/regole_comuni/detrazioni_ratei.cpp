/*
 * The employee's allowance-table code becomes the key of a contract-table record of type '3' and
 * level 'I', and the switch byte found there is handed back.
 */
#include "payslip_engine/regole_comuni/detrazioni_ratei.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace di = pds::dip;
namespace tc = pds::tabco;

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

}  // namespace

// Writes `interruttore` only after a successful read. On 0 it keeps the value it had before the
// call, so a caller has to test the result or set the byte beforehand.
int fnInterruttoreDetrazioneTabellaInps(const CalcoloBustaContext* ctx, char* interruttore) {
    const int codice = pds::intero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA);
    char r[DIMENSIONE_RECORD] = {};
    pds::setLettera(r, tc::TC_TIPO, '3');
    pds::setIntero(r, tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(r, tc::TC_LIVELLO, 'I');
    // Anything but 1 counts as no table, so a missing record and a failed read look the same to
    // the caller.
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, '3', "/usr/pag/base/tabco", r, 0) != 1)
        return 0;
    *interruttore = byteDi(r, tc::TC_MENSILITA_IN_DETRAZIONE);
    return 1;
}

}  // namespace kal::payslip
