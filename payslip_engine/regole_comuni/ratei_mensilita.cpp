/*
 * Fills in the monthly hours of the 13th and 14th pay from one of two sources: the employee's
 * master for a part-timer, the contract record otherwise. The company record can switch each pay
 * off separately, in which case its output is not written. Values are copied as raw 7-byte
 * decimals, so the caller needs a meaningful value in both outputs before the call.
 */
#include "payslip_engine/regole_comuni/ratei_mensilita.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/busta_successiva_mese.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace di = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

// Reads the contract record by type '1', contract number and the employee's level. The record is
// cleared first because the caller passes an uninitialised array, and stray bytes would otherwise
// sit around the key.
bool leggiContratto(const CalcoloBustaContext* ctx, char* record) {
    const char* a = ctx->anagraficaDipendente;
    std::memset(record, 0, DIMENSIONE_RECORD);
    const int contratto = pds::intero(a, di::DIP_CONTRATTO);
    pds::setLettera(record, tc::TC_TIPO, '1');
    pds::setIntero(record, tc::TC_CONTRATTO_NUMERO, contratto);
    pds::setLettera(record, tc::TC_LIVELLO, byteDi(a, di::DIP_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(contratto, 0, '1', ARCHIVIO_TABCO, record, 1) == 1;
}

}  // namespace

int fnParametriMensilitaAggiuntiveTabco(CalcoloBustaContext* ctx, char* ore13, char* ore14,
                                        int partTime) {
    const char* d = ctx->recordDitta;
    const char* a = ctx->anagraficaDipendente;
    // A '3' in the company's field leaves that pay's output untouched, whichever source applies.
    const bool modo13 = byteDi(d, dt::DT_MATURAZIONE_TREDICESIMA) != '3';
    const bool modo14 = byteDi(d, dt::DT_MATURAZIONE_QUATTORDICESIMA) != '3';
    if (partTime != 0) {
        // Copied even when zero, unlike the contract values below, so a zero in the part-timer's
        // field replaces the caller's value.
        if (modo13) std::memcpy(ore13, pds::posto(a, di::DIP_RAPPORTO_TREDICESIMA), 7);
        if (modo14) std::memcpy(ore14, pds::posto(a, di::DIP_RAPPORTO_QUATTORDICESIMA), 7);
        return 0;
    }
    char contratto[DIMENSIONE_RECORD];
    // The contract is read even when both pays are switched off, so 1 can come back in that case
    // too.
    if (!leggiContratto(ctx, contratto)) return 1;
    // Zero in the contract means no value: with 173 for the 14th pay and 0 for the 13th, `ore14`
    // becomes 173 and `ore13` keeps what it held.
    if (modo13 && !pds::dec(contratto, tc::TC_MESI_TREDICESIMA).zero())
        std::memcpy(ore13, pds::posto(contratto, tc::TC_MESI_TREDICESIMA), 7);
    if (modo14 && !pds::dec(contratto, tc::TC_MESI_QUATTORDICESIMA).zero())
        std::memcpy(ore14, pds::posto(contratto, tc::TC_MESI_QUATTORDICESIMA), 7);
    return 0;
}

}  // namespace kal::payslip
