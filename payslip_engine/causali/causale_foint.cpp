#include "payslip_engine/causali/causale_foint.hpp"

#include <cstring>
#include <string>

#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::payslip {

using namespace valori;

namespace {
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
}  // namespace

int fnImportoFOINT(const char* busta, const char* /*anagrafica*/, const char* supplementari,
                   CalcoloBustaContext* /*ctx*/, char* importo, const char* personalizzazione) {
    scrivi(importo, Dec{});
    if (personalizzazione == nullptr || std::strncmp(personalizzazione, "FOINT", 5) != 0 ||
        supplementari == nullptr || lettera(supplementari, da::DA_FOINT) != 'S')
        return 0;
    const char tipo = lettera(supplementari, da::DA_FOINT_TIPO);
    if (tipo == 'I') {
        scrivi(importo, dec(supplementari, da::DA_FOINT_IMPORTO));
        return 0;
    }
    if (tipo != 'P') return 0;
    const char calcolo = lettera(supplementari, da::DA_FOINT_CALCOLO);
    if (calcolo == '1') {
        scrivi(importo, dec(busta, bu::BU_PAGA_ORARIA));
        return 0;
    }
    if (calcolo == '2' || calcolo == '3') {
        base::segnalaDiagnostica(
            std::string("fnImportoFOINT: l'importo dalla tabella contrattuale (") + calcolo +
            ") non ancora disponibile");
        return -1;
    }
    return 0;
}

void sbValorizzaFOINT(CalcoloBustaContext* ctx, int n) {
    char* r = riga(ctx, n);
    fnBaseRetributivaCausale(ctx, n);
    fnBaseRetributivaCausaleElementi(ctx, n);
    char a[7];
    const std::string personalizzazioneRiga(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE));
    if (fnImportoFOINT(ctx->recordBusta, ctx->anagraficaDipendente,
                       ctx->datiSupplementariDipendente, ctx, a, personalizzazioneRiga.c_str()) < 0)
        return;
    const Dec orario = leggi(a);
    if (orario.zero()) {
        setDec(r, rcb::RCB_IMPORTO, Dec{});
    } else {
        const char* supplementari = ctx->datiSupplementariDipendente;
        if (lettera(supplementari, da::DA_FOINT_CON_PERCENTUALE) == 'P')
            setDec(r, rcb::RCB_PERCENTUALE, dec(supplementari, da::DA_FOINT_PERCENTUALE));
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, orario);
        Dec totale = orario * quantita(r);
        if (unita(r) == 'G')
            totale = totale * dec(ctx->anagraficaDipendente, di::DIP_ORE_GIORNALIERE);
        if (!percentualeRiga(r).zero()) totale = perc(totale, percentualeRiga(r));
        setDec(r, rcb::RCB_IMPORTO, arrotonda(totale, 0));
    }
    if (importo(r).zero()) {
        fnEliminaRigaCausale(ctx, n);
        return;
    }
    if (ctx->segnalazioni.bustaCodificata == 0)
        pds::setLettera(r, rcb::RCB_BLOCCATA, unitario(r).zero() ? 0 : 1);
}

}  // namespace kal::payslip
