#include "payslip_engine/imposta/totali_busta.hpp"

#include <initializer_list>
#include <utility>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/causali_addizionali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;
namespace sb = pds::sbuste;

constexpr int CAMPO_LOG_TFR = 0;
constexpr int CAMPO_LOG_IRPEF = 1;
constexpr int CAMPO_LOG_INPS = 10;
constexpr int CAMPO_LOG_MENSILITA = 14;
constexpr int TIPO_DECIMALE = 5;

Dec leggi(const char* r, const pds::Campo& c, int i = 0) {
    return pds::dec(r, c, i);
}

// A suspended withholding: the month's amount into its twin item.
void sospesa(CalcoloBustaContext* ctx, const char* personalizzazione, Dec importo, int* riga,
             isam::ArchivioAperto& causa) {
    char valore[7];
    importo.salva(valore, 7);
    sbInserisciCausaleSospensione(ctx, personalizzazione, valore, riga, causa,
                                  pds::dipc::DC_SOSPENSIONE_ADDIZIONALI);
}

}  // namespace

int sbValorizzaCausaleSgrmar(CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->datiSupplementariDipendente, pds::dipa::DA_SGRAVIO_SGRMAR) != 'S')
        return 0;
    const char* busta = ctx->recordBusta;
    const char* sbuste = ctx->datiSBuste;
    const bool conguaglio = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    Dec totale = leggi(busta, bu::BU_IMPOSTA_DOVUTA) + leggi(busta, bu::BU_ESENTE_LIMITE_FISCALE) +
                 leggi(ctx->altriDatiBusta, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA) +
                 leggi(busta, bu::BU_IRPEF_ASSORBITA_CREDITO);
    if (!conguaglio) totale += leggi(busta, bu::BU_IMPOSTA_ULTERIORE);
    if (sbuste != nullptr)
        totale += leggi(sbuste, sb::SB_RITENUTA_ALTRE_INDENNITA_TFR) + leggi(sbuste, sb::SB_468);
    const Dec percentuale = valori::leggi(ctx->netto.percentualeSgrmar);
    char importo[7];
    valori::perc(totale, percentuale).salva(importo, 7);
    int risposta = fnImpostaRigaCausalePersonalizzazioneSegno(ctx, "SGRMAR", '+', importo);
    if (conguaglio &&
        (leggi(busta, bu::BU_SALDO_CONGUAGLIO) + leggi(busta, bu::BU_1158)).segno() > 0) {
        valori::perc(leggi(busta, bu::BU_1560), percentuale).salva(importo, 7);
        risposta = fnImpostaRigaCausalePersonalizzazioneSegno(ctx, "SGRMAR", '-', importo);
    }
    return risposta;
}

void sbTotaliCausaliSospese(CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->anagraficaDipendente, pds::dip::DIP_RITENUTE_SOSPESE) != 'S') return;
    const char* busta = ctx->recordBusta;
    Dec regionale, comunale;
    int n = 0;
    for (; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (valori::personalizzazione(r, "REGIO")) regionale += valori::unitario(r);
        if (valori::personalizzazione(r, "COMUN")) comunale += valori::unitario(r);
    }
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    Dec imposta = leggi(busta, bu::BU_IMPOSTA_DOVUTA);
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C')
        imposta += leggi(busta, bu::BU_IMPOSTA_ULTERIORE);
    sospesa(ctx, "IRPSOS", imposta, &n, causa);
    sospesa(ctx, "REGSOS", regionale, &n, causa);
    sospesa(ctx, "COMSOS", comunale, &n, causa);
}

void sbAzzeraImponibiliMensilitaAggiuntive(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const std::pair<int, const pds::Campo*> registrati[] = {
        {CAMPO_LOG_TFR, &bu::BU_IMPONIBILE_TFR_MESE},
        {CAMPO_LOG_INPS, &bu::BU_IMPONIBILE_PREVIDENZIALE},
        {CAMPO_LOG_IRPEF, &bu::BU_IMPONIBILE_IRPEF}};
    for (const auto& [campo, c] : registrati)
        cfinit_log(ctx, campo, "", busta, {c->offset, 0, calclog::ARG_NUMERO}, 7, TIPO_DECIMALE);
    for (const pds::Campo* c :
         {&bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, &bu::BU_IMPONIBILE_1202,
          &bu::BU_TOTALE_ELEMENTI_TESTATA, &bu::BU_BASE_SGRAVIO, &bu::BU_IMPONIBILE_CASSA_EDILE,
          &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, &bu::BU_IMPONIBILE_GRATIFICA_CE,
          &bu::BU_TOTALE_LORDO})
        pds::setDec(busta, *c, Dec{});
    valori::scrivi(ctx->datiBusta.importoLavoro, Dec{});
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), CAMPO_LOG_MENSILITA);
}

}  // namespace kal::payslip
