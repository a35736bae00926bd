/*
 * Works out one withholding in a local 7-byte decimal and subtracts it from the amount in a single
 * final step. The percentage part, logged step by step, comes first. The entity shares are then
 * added with plain decimals, and the total is rounded once before the subtraction. Until that last
 * step the amount keeps its gross value, which every share is computed on.
 */
#include "payslip_engine/contributi/ritenute_inps_importo.hpp"

#include <algorithm>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tb = pds::tabae;
using core::Dec;

constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";
// The contribution table holds ten entity slots with a rate each in the other data.
constexpr int SLOT_ENTI = 10;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// A slot of the contribution table is in use when either of its two codes is written.
bool slotImpostato(const char* tabella, int i) {
    // A slot counts as set as soon as one byte of either code differs from NUL and blank, so a
    // code written as the character 0 is set too.
    for (const pds::Campo* c : {&tb::TB_CODICE_ENTE, &tb::TB_CODICE_ENTE_MAPPATO}) {
        const char* p = pds::posto(tabella, *c, i);
        if (std::any_of(p, p + c->lunghezza, [](char x) { return x != '\0' && x != ' '; }))
            return true;
    }
    return false;
}

}  // namespace

void sbRitenuteINPSImporto(int campoLog, char modo, char* importo, const char* /*nonUsato*/,
                           const char* aliquotaDipendente, CalcoloBustaContext* ctx,
                           const char* aliquote) {
    char ritenuta[7];
    // The zero start matters for modes other than '1', which reach the entity slots and the final
    // subtraction with nothing withheld yet.
    Dec{}.salva(ritenuta, 7);
    if (modo == '1') {
        perc_dec_log(ctx, campoLog, "&&", importo, testoLog(""), aliquotaDipendente,
                     testoLog("% INPS a carico dipendente"), ritenuta, testoLog(""));
        const char* sbuste = ctx != nullptr ? ctx->datiSBuste : nullptr;
        // The reduction is a percentage of the gross amount, not of the withholding: on 1000 with
        // rates 9 and 2 it leaves 90 - 20 = 70.
        if (sbuste != nullptr && !pds::dec(sbuste, pds::sbuste::SB_ALIQUOTA_TAGLIO_CUNEO).zero()) {
            char riduzione[7];
            perc_dec_log(ctx, campoLog, "&&&", importo, testoLog(""),
                         pds::posto(sbuste, pds::sbuste::SB_ALIQUOTA_TAGLIO_CUNEO), testoLog(""),
                         riduzione, testoLog(""));
            meno_dec_log(ctx, campoLog, "&&", ritenuta, testoLog(""), riduzione,
                         testoLog("Riduzione IVS"), ritenuta, testoLog(""));
        }
    }
    const int settore = ctx != nullptr ? pds::intero(ctx->recordBusta, bu::BU_SETTORE) : 0;
    if (settore != 0) {
        char tabella[DIMENSIONE_RECORD] = {};
        // Leaving here discards the withholding computed so far, although its steps may already be
        // in the log.
        if (labor::svc4::LeggiArchivioLire_Euro(settore, 0, 'A', ARCHIVIO_TABAE, tabella, 0) != 1)
            return;
        const Dec a = Dec::carica(importo, 7);
        Dec w = Dec::carica(ritenuta, 7);
        for (int i = 0; aliquote != nullptr && i < SLOT_ENTI; ++i) {
            const Dec divisore = pds::dec(aliquote, ab::AB_IMPONIBILI_ENTI, i);
            const Dec numeratore = pds::dec(aliquote, ab::AB_CONTRIBUTI_ENTI_1, i);
            // A zero base would be a division by zero, and zero contributions would add nothing.
            if (!slotImpostato(tabella, i) || divisore.zero() || numeratore.zero()) continue;
            // Adds the amount times contributions over base: 1000 with contributions 10 on a base
            // of 2000 adds 5, so 70 becomes 75.
            w = w + Dec::dividi(a * numeratore, divisore);
        }
        w.salva(ritenuta, 7);
    }
    labor::svc4::fnArrotondLire_EuroW32(ritenuta, 0, valoriModulo().flagValuta != 0 ? 1 : 0);
    meno_dec_log(ctx, campoLog, "&", importo, testoLog(""), ritenuta, testoLog("Ritenute INPS"),
                 importo, testoLog(""));
}

}  // namespace kal::payslip
