#include "collab_payslip/interfaccia/ricalcolo_no_tax_sub.hpp"

#include <cstring>
#include <span>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/imposta/no_tax_area_sub.hpp"
#include "collab_payslip/imposta/no_tax_family_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_busta_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ricalcolo_notax.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sbl = pds::sub_buste_lavoro;

bool fermato(const CalcoloBustaSubContext* ctx) {
    return ctx->motivoRifiuto[0] != '\0';
}

// The window's figures of the context's exchange record cleared.
void azzera(CalcoloBustaSubContext* ctx, std::span<const pds::Campo> campi) {
    for (const pds::Campo& c : campi)
        std::memset(pds::posto(ctx->recordScambio, c), c.tipo == pds::TipoCampo::Testo ? ' ' : 0,
                    c.lunghezza);
}

// The year's calculation data loaded: false, with the payslip refused, when they cannot be.
bool caricaDati(CalcoloBustaSubContext* ctx) {
    if (fnCaricaDatiCalcoloSub(ctx, pds::intero(ctx->busta, sb::SB_ANNO), ctx->altriDati) == 0)
        return true;
    sbFermaGiaMostratoSub(ctx, "Dati di calcolo del collaboratore non disponibili");
    return false;
}

// The payslip computed again with the No Tax item of `marca` set afresh ('R'), then kept at its
// amount ('M').
void ricalcola(CalcoloBustaSubContext* ctx, const pds::Campo& marca) {
    pds::setLettera(ctx->busta, marca, 'R');
    sbRicalcoloCompletoBustaSub(ctx, ctx->altriDati, 0);
    pds::setLettera(ctx->busta, marca, 'M');
}

}  // namespace

void sbFinestraNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* finestra, int conReddito) {
    azzera(ctx, pds::ricalcolo_notax::campi);
    if (!sbDatiRicalcoloNoTaxAreaSub(ctx, ctx->busta, conReddito)) return;
    std::memcpy(finestra, ctx->recordScambio, LUNGHEZZA_RECORD);
}

void sbFinestraNoTaxFamilySub(CalcoloBustaSubContext* ctx, char* finestra, int conReddito) {
    azzera(ctx, pds::ricalcolo_notax_family::campi);
    fnRicalcoloNoTaxFamilySub(ctx, conReddito);
    if (fermato(ctx)) return;
    std::memcpy(finestra, ctx->recordScambio, LUNGHEZZA_RECORD);
}

void sbRicalcolaBustaNoTaxAreaSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    pds::setDec(b, sb::SB_NO_TAX_AREA_PERCENTUALE,
                pds::dec(b, sbl::SBL_NO_TAX_AREA_PERCENTUALE_FINESTRA));
    pds::setDec(b, sb::SB_NO_TAX_AREA_DEDUZIONE,
                pds::dec(b, sbl::SBL_NO_TAX_AREA_DEDUZIONE_FINESTRA));
    pds::setDec(b, sb::SB_NO_TAX_AREA_QUOTA_BASE,
                pds::dec(b, sb::SB_NO_TAX_AREA_QUOTA_BASE_FINESTRA));
    pds::setDec(b, sb::SB_NO_TAX_AREA_QUOTA_REDDITO,
                pds::dec(b, sb::SB_NO_TAX_AREA_QUOTA_REDDITO_FINESTRA));
    if (!caricaDati(ctx)) return;
    ricalcola(ctx, sb::SB_MARCA_NO_TAX_AREA);
}

void sbRicalcolaBustaNoTaxFamilySub(CalcoloBustaSubContext* ctx) {
    if (!caricaDati(ctx)) return;
    sbCopiaInsiemeNoTaxFamilySub(ctx, InsiemeNoTaxFamilySub::Busta, InsiemeNoTaxFamilySub::Anno);
    ricalcola(ctx, sb::SB_MARCA_NO_TAX_FAMILY);
}

}  // namespace kal::collab
