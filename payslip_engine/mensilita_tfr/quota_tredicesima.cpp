#include "payslip_engine/mensilita_tfr/quota_tredicesima.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;

constexpr int CAUSALE_QUOTA_TREDICESIMA = 10454;

LogCalcoliArg testoLog(const std::string& t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t.c_str());
}

std::string conDescrizione(const char* formato, const char* r) {
    char t[128];
    std::snprintf(t, sizeof t, formato, descrizioneRiga(r).c_str());
    return t;
}

bool righeTredicesima(const char* r) {
    return pds::testo(r, rcb::RCB_PERSONALIZZAZIONE).substr(0, 5) == "TREDI";
}

}  // namespace

int fnOreMensiliUltimaBusta(char* busta, void* dati) {
    const Dec ore = pds::dec(busta, bu::BU_ORE);
    if (!ore.zero()) scrivi(static_cast<char*>(dati), ore);
    return 1;
}

void fnQuotaRigaTredicesima(CalcoloBustaContext* ctx, int n, char* totale, int campoLog) {
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    std::vector<char> s(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
            s.data(), pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), 1,
            1) != 0)
        return;
    const char* importoDaRipartire = pds::posto(s.data(), da::DA_QUOTA_TREDICESIMA);
    if (!(leggi(importoDaRipartire) > Dec{})) return;

    const char* r = riga(ctx, n);
    char divisore[7] = {};
    scrivi(divisore, Dec{});
    const bool partTime = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == "TREDIP";
    if (partTime && fnDipendenteConImportoFisso(ctx) == 0) {
        char ore[7] = {};
        scrivi(ore, Dec{});
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1,
            pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
            pds::intero(busta, bu::BU_NUMERO), 0, fnOreMensiliUltimaBusta, ore);
        movebyte_log(ctx, campoLog, "", divisore, testoLog(""), ore,
                     testoLog("Ore mensili P.T ultima busta"), 7);
    } else if (partTime) {
        movebyte_log(ctx, campoLog, "", divisore, testoLog(""),
                     pds::posto(a, di::DIP_ORE_MENSILI_PROPRIE),
                     testoLog(conDescrizione("Ore causale %s", r)), 7);
    } else if (unita(r) == 'G' || unita(r) == 'H') {
        const pds::Campo& c = unita(r) == 'G' ? di::DIP_ORE_MENSILI : di::DIP_ORE_TEMPO_PIENO;
        movebyte_log(ctx, campoLog, "", divisore, testoLog(""), pds::posto(a, c),
                     testoLog(conDescrizione("Ore causale %s", r)), 7);
    } else {
        char dodici[7];
        scrivi(dodici, Dec::daIntero(12));
        movebyte_log(ctx, campoLog, "", divisore, testoLog(""), dodici,
                     testoLog(conDescrizione("Ratei causale %s", r)), 7);
    }
    // A master or a year without the divisor gives no share rather than a division by zero.
    if (leggi(divisore).zero()) return;
    char quota[7] = {};
    div_buf_log(ctx, campoLog, "", importoDaRipartire, testoLog("Importo da ripartire"), divisore,
                testoLog("Divisore"), quota, testoLog("Quota unitaria"));
    char parte[7] = {};
    mul_buf_log(ctx, campoLog, "", quota, testoLog("Quota unitaria"), pds::posto(r, rcb::RCB_ORE),
                testoLog(conDescrizione("Quantita causale %s", r)), parte,
                testoLog("Quota causale"));
    piu_dec_log(ctx, campoLog, "", totale, testoLog("Totale quote"), parte,
                testoLog("Quota causale"), totale, testoLog("Totale quote"));
}

int sbValorizzaCausaleRateiTredicesima(CalcoloBustaContext* ctx) {
    char totale[7] = {};
    scrivi(totale, Dec{});
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), CAMPO_LOG_QUOTA_TREDICESIMA);
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (anno <= 2020) return anno;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'B' && !(genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T'))
        return genere;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (righeTredicesima(riga(ctx, n)))
            fnQuotaRigaTredicesima(ctx, n, totale, CAMPO_LOG_QUOTA_TREDICESIMA);
    if (leggi(totale).zero()) return 0;
    return fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_QUOTA_TREDICESIMA, 'C', nullptr, totale,
                                        totale, 0);
}

}  // namespace kal::payslip
