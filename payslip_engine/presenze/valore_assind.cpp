/*
 * Computes one row's unit value as a percentage: a contractual monthly quantity divided by the
 * calendar's count for the context month, times 100. The result is cleared before anything is
 * read, so the early return leaves a valid zero in the caller's buffer. The contract record
 * supplies the quantity, the row's unit letter picks hours or days, and rounding comes last, on
 * the stored field.
 */
#include "payslip_engine/presenze/valore_assind.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/presenze/calendario_lavoro.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace tc = pds::tabco;
using core::Dec;

constexpr int LUNGHEZZA = 7;

}  // namespace

void sbValoreUnitarioASSIND(CalcoloBustaContext* ctx, int n, char* risultato) {
    Dec{}.salva(risultato, LUNGHEZZA);
    std::vector<char> contratto(DIMENSIONE_RECORD, 0);
    if (leggiContrattoLivelloBusta(ctx->recordBusta, contratto.data()) != 1) return;
    // The part-timer's own hours matter to the 'H' branch only; the 'G' branch takes the
    // contract's days for part-timers too.
    const Dec oreMese = fnDipendentePartTime(ctx) != 0
                            ? pds::dec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_MENSILI_PROPRIE)
                            : pds::dec(contratto.data(), tc::TC_ORE_MESE_CONTRATTO);
    char giorni[LUNGHEZZA] = {};
    char ore[LUNGHEZZA] = {};
    fnContaGiorniCalendario(ctx, giorni, ore, 2, ctx->meseRiferimento, ctx->annoRiferimento);
    Dec quota;
    switch (pds::lettera(riga(ctx, n), pds::riga_causale_busta::RCB_UNITA)) {
        case 'H':
            // With 168 contract hours and 160 working hours the quotient is 1.05, which the final
            // multiplication turns into 105.
            quota = Dec::dividi(oreMese, Dec::carica(ore, LUNGHEZZA));
            break;
        case 'G':
            quota = Dec::dividi(pds::dec(contratto.data(), tc::TC_GIORNI_MESE_CONTRATTO),
                                Dec::carica(giorni, LUNGHEZZA));
            break;
        default:
            break;
    }
    (quota * Dec::daIntero(100)).salva(risultato, LUNGHEZZA);
    base::KalArrot(risultato, 0, 3, LUNGHEZZA, 3, base::ARROTONDA_VICINO);
}

}  // namespace kal::payslip
