#include "payslip_engine/causali/tredicesima_riga.hpp"

#include <string>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/tredicesima_riga.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;

// The calculation log's field of the TFR base.
constexpr int CAMPO_LOG_TFR = 0;

}  // namespace

void sbImponibileTFRTredicesimaPagata(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    if (!personalizzazione(r, "TREDI") || pds::dec(busta, bu::BU_GG_ORE_TFR).zero()) return;
    const char tipoTfr = ctx->testata.tipoPaga;
    if (tipoTfr != '1' && tipoTfr != '2' && tipoTfr != '3') return;
    const char codiceTfr = pds::lettera(r, rcb::RCB_CODICE_TFR);
    if (codiceTfr != '1' && codiceTfr != '2') return;
    const Dec percentuale = pds::dec(r, rcb::RCB_VALORE_228);
    const auto parteTfr = [&](Dec x) { return codiceTfr == '1' ? x : perc(x, percentuale); };
    Dec tfr = parteTfr(importo(r));
    if (fnIsAgevolazioneAttiva2018_2021(busta, ctx->datiSupplementariDipendente) == 1) {
        char scatti[7];
        fnValorizzaTredicesima(ctx, n, scatti);
        tfr = tfr - parteTfr(leggi(scatti));
    }
    if (tfr.zero()) return;
    const std::string descrizione = descrizioneRiga(r);
    char v[7];
    scrivi(v, tfr);
    const LogCalcoliArg base{bu::BU_IMPONIBILE_TFR_MESE.offset, 0, calclog::ARG_NUMERO};
    LogCalcoliArg d{};
    piu_dec_log(ctx, CAMPO_LOG_TFR, "@", busta, base, v, fnLogArgTesto(&d, descrizione.c_str()),
                busta, base);
}

}  // namespace kal::payslip
