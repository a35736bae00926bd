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
using Campi = std::initializer_list<const pds::Campo*>;

constexpr int CAMPO_LOG_TFR = 0;
constexpr int CAMPO_LOG_IRPEF = 1;
constexpr int CAMPO_LOG_INPS = 10;
constexpr int CAMPO_LOG_MENSILITA = 14;
constexpr int TIPO_DECIMALE = 5;

// The currency rounding of one amount in place.
void arrotonda(char* record, const pds::Campo& campo, int i = 0) {
    labor::svc4::fnArrotondLire_EuroW32(pds::posto(record, campo, i), 0,
                                        valoriModulo().flagValuta != 0 ? 1 : 0);
}
void arrotonda(char* record, Campi campi) {
    for (const pds::Campo* c : campi)
        arrotonda(record, *c);
}
// The amounts of the payslip both roundings share, before the totals from 656 on.
void arrotondaImportiBusta(char* busta) {
    for (int i = 0; i < bu::BU_IMPORTI_TOTALI.ripetizioni; ++i)
        arrotonda(busta, bu::BU_IMPORTI_TOTALI, i);
    // 552, the other absences taken in the year, is a quantity and keeps its decimals.
    arrotonda(busta, {&bu::BU_IMPORTO_CIG_2,
                      &bu::BU_475,
                      &bu::BU_RITENUTE_ALTRI_RAPPORTI,
                      &bu::BU_DETRAZIONE_ONERI_DETRAIBILI,
                      &bu::BU_RETRIBUZIONE_MENSILE,
                      &bu::BU_IMPORTO_EVENTI,
                      &bu::BU_BASE_TFR_ELEMENTI,
                      &bu::BU_CONTRIBUTO_FONDO,
                      &bu::BU_DETRAZIONE_CONIUGE,
                      &bu::BU_DETRAZIONE_FIGLI,
                      &bu::BU_DETRAZIONE_ALTRI_FAMILIARI,
                      &bu::BU_TOTALE_LORDO,
                      &bu::BU_IMPONIBILE_TFR_MESE,
                      &bu::BU_BASE_SGRAVIO,
                      &bu::BU_IMPONIBILE_PREVIDENZIALE,
                      &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
                      &bu::BU_IMPONIBILE_INAIL,
                      &bu::BU_IMPONIBILE_CONTRIBUTI,
                      &bu::BU_RITENUTE_INPS,
                      &bu::BU_ACCANTONAMENTO_CE_INFORTUNIO,
                      &bu::BU_IMPORTO_SEZIONE_13,
                      &bu::BU_IMPORTO_COVEL});
}
const Campi CIG_E_TOTALI{&bu::BU_INDENNITA_CIG_ORDINARIA,
                         &bu::BU_INDENNITA_CIG_STRAORDINARIA,
                         &bu::BU_TOTALE_CLASSE_A,
                         &bu::BU_TOTALE_CLASSE_B,
                         &bu::BU_IMPONIBILE_DOMICILIO,
                         &bu::BU_IMPONIBILE_MASSIMALE,
                         &bu::BU_DETRAZIONE_LAVORO_DIPENDENTE};
const Campi CASSA_EDILE_E_IMPOSTE{&bu::BU_1615,
                                  &bu::BU_MINIMALE_1209,
                                  &bu::BU_IMPONIBILE_CASSA_EDILE,
                                  &bu::BU_IMPOSTA_SEPARATA,
                                  &bu::BU_ACCANTONAMENTI_CE,
                                  &bu::BU_ACCANTONAMENTO_MALATTIA_CE};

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

void sbArrotondaTotaliBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* nuovo = ctx->datiNuovoConguaglio;
    arrotondaImportiBusta(busta);
    arrotonda(busta, {&bu::BU_ANF_MENSILE, &bu::BU_1604});
    arrotonda(busta, CIG_E_TOTALI);
    arrotonda(nuovo, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE);
    arrotonda(busta, CASSA_EDILE_E_IMPOSTE);
    if (leggi(busta, bu::BU_TOTALE_LORDO).segno() < 0 &&
        valori::leggi(ctx->valutazione.importoRetfig).zero()) {
        // A negative total carries no contribution base.
        pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
        cfinit_log(ctx, CAMPO_LOG_INPS, "", busta,
                   {bu::BU_IMPONIBILE_PREVIDENZIALE.offset, 0, calclog::ARG_NUMERO}, 7,
                   TIPO_DECIMALE);
        pds::setDec(busta, bu::BU_BASE_SGRAVIO_C, Dec{});
        pds::setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
    }
    arrotonda(nuovo, {&ab::AB_NC_IMPONIBILE_CONGUAGLIO, &ab::AB_NC_CONTRIBUTI_ASSISTENZA,
                      &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI});
    if (ctx->datiSBuste != nullptr) {
        arrotonda(ctx->datiSBuste, sb::SB_DETRAZIONI_ONERI, 3);
        arrotonda(ctx->datiSBuste, sb::SB_DETRAZIONI_ONERI, 1);
    }
}

void sbArrotondaTotaliBustaRecord(CalcoloBustaContext*, char* busta, char* nuovo, char* sbuste) {
    arrotondaImportiBusta(busta);
    arrotonda(busta, bu::BU_1604);
    arrotonda(busta, CIG_E_TOTALI);
    arrotonda(sbuste, sb::SB_ULTERIORE_DETRAZIONE);
    arrotonda(busta, CASSA_EDILE_E_IMPOSTE);
    arrotonda(nuovo, {&ab::AB_NC_RITENUTE_ALTRI_RAPPORTI, &ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI,
                      &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI});
    arrotonda(sbuste, sb::SB_DETRAZIONI_ONERI, 3);
    arrotonda(sbuste, sb::SB_DETRAZIONI_ONERI, 1);
    arrotonda(nuovo,
              {&ab::AB_NC_REDDITO_STAGIONALE, &ab::AB_NC_NOTAX_CONCESSA_STAGIONALE,
               &ab::AB_IMPONIBILE_ASSISTENZA, &ab::AB_NC_STORNO_ASSBEN, &ab::AB_NC_STORNO_ASSPRE,
               &ab::AB_ULTERIORE_ASSISTENZA, &ab::AB_NC_TOTALE_DETRAZIONI_ANNUE,
               &ab::AB_NC_CONTRIBUTO_ULTERIORE_QUALIFICA});
    arrotonda(sbuste, sb::SB_FONDO_VERSAMENTO_DIPENDENTE);
}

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
