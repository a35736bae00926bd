#include "payslip_engine/mensilita_tfr/tredicesima_riga.hpp"

#include <string>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;

// The pay-base column whose percentage the row takes of the increments.
constexpr int COLONNA_SCATTI = 3;
// The calculation log's field of the TFR base.
constexpr int CAMPO_LOG_TFR = 0;

}  // namespace

int fnValorizzaTredicesima(CalcoloBustaContext* ctx, int n, char* importo) {
    scrivi(importo, Dec{});
    const char* r = riga(ctx, n);
    const Dec q = quantita(r);
    if (!(q > Dec{})) return 0;
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    Dec base = pds::dec(busta, bu::BU_SCATTI);
    const Dec colonna = pds::dec(r, rcb::RCB_PERCENTUALI_PAGA, COLONNA_SCATTI);
    if (colonna != cento()) base = perc(base, colonna);

    const bool partTime = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == "TREDIP";
    const bool tredi = personalizzazione(r, "TREDI") && !partTime;
    const bool anttre = personalizzazione(r, "ANTTRE");
    if (partTime || tredi || anttre) {
        char ore13[7] = {}, ore14[7] = {};
        scrivi(ore13, Dec{});
        scrivi(ore14, Dec{});
        fnParametriMensilitaAggiuntiveTabco(ctx, ore13, ore14, partTime ? 1 : 0);
        const Dec mesi = leggi(ore13);
        const bool bustaTredicesima = pds::lettera(busta, bu::BU_GENERE) == 'A' &&
                                      pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T';
        if (!mesi.zero() && !partTime && ctx->mensilitaAggiuntive.tipoRetribuzione == 'M' &&
            (!tredi || bustaTredicesima || (anttre && fnDipendenteConImportoFisso(ctx) == 0)))
            base = dividi(base, pds::dec(a, di::DIP_ORE_TEMPO_PIENO)) * mesi;
    }
    const char u = unita(r);
    base = u == 'G'   ? dividi(base, pds::dec(a, di::DIP_ORE_MENSILI))
           : u == 'H' ? dividi(base, pds::dec(a, di::DIP_ORE_TEMPO_PIENO))
                      : dividi(base, Dec::daIntero(12));
    if (valoriModulo().flagValuta == 0)
        base = base.arrotondato(3, core::ModoArrotondamento::Difetto);
    scrivi(importo, base * q);
    return 0;
}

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
