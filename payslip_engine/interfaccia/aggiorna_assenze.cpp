#include "payslip_engine/interfaccia/aggiorna_assenze.hpp"

#include "payslip_engine/causali/causali_formula.hpp"
#include "payslip_engine/cig/maturazione_cig.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/maturazione_cig.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int MASSIMO_RIGHE = 39;

// The row's total from its unit amount: by its rate when it has one, else by its quantity.
void totaleRiga(char* r) {
    const Dec unitario = valori::unitario(r);
    const Dec percentuale = valori::percentualeRiga(r);
    const Dec quantita = valori::quantita(r);
    Dec totale = unitario;
    if (!percentuale.zero())
        totale = Dec::dividi(unitario * percentuale, Dec::daIntero(100));
    else if (!quantita.zero())
        totale = unitario * quantita;
    pds::setDec(r, rcb::RCB_IMPORTO, totale);
}

}  // namespace

int sbAggiornaAssenzeERicalcola(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE, int righe, int modo, int ricalcolo) {
    int limite = righe < MASSIMO_RIGHE ? righe : MASSIMO_RIGHE;
    if (modo == 1) --limite;
    for (int n = 0; n < limite; ++n) {
        if (codiceRiga(ctx, n) == 0) break;
        char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_TIPO_CALCOLO) != 'P') continue;
        sbValorizzaCausaliCovelTrsin(ctx, altriDati, n);
        totaleRiga(r);
        break;
    }
    // The holidays and leave accrued during the wage-supplement periods of the month.
    if (fnMaturazioneFeriePermessiDuranteCig(
            ctx, 1, altriDati != nullptr ? altriDati : ctx->altriDatiBusta) != 0)
        return 1;
    // The holidays and leave taken, then, when the caller asks for it, the whole payslip again.
    if (sbFeriePermessiGodutiInBusta(ctx, 0, 1) != 0) return 1;
    if (ricalcolo != 0 &&
        sbRicalcoloCompletoBusta(ctx, altriDati, datiSBuste, datiBusteCE, ricalcolo) != 0)
        return 1;
    return 0;
}

}  // namespace kal::payslip
