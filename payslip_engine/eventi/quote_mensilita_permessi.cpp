#include "payslip_engine/eventi/quote_mensilita_permessi.hpp"

#include <cstring>
#include <string>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/regole_comuni/righe_voci_legge.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;

constexpr int CAMPO_LOG_TOTALI = 353;  // 353 to 356, one for each pay

LogCalcoliArg testoLog(const std::string& t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t.c_str());
}

// The month before the payslip's (December for a January payslip).
bool mesePrecedente(const char* busta, int data) {
    if (data == 0) return false;
    const int mese = pds::intero(busta, bu::BU_MESE);
    return core::dataDaNumero(data).mese == (mese == 1 ? 12 : mese - 1);
}

}  // namespace

void sbPagaOrariaQuoteMensilitaAggiuntive(CalcoloBustaContext* ctx, const char* ditta,
                                          const char* anagrafica, const char* busta,
                                          char* altriDati, int n, char* unitaria,
                                          const char* importo, int log) {
    const int campo = log != 0 ? fnIndiceCausaleHandicap(ctx, n) : -1;
    const bool conLog = campo != -1;
    const char* r = riga(ctx, n);
    const bool conor = personalizzazione(r, "CONOR");
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) > 0) return;
    if (!conor && !personalizzazione(r, "ALCIN") &&
        !unaDelle(r, {"FAHAN1", "FAHAN2", "FIHAN1", "HANDIC", "ASHAND"}))
        return;
    const pds::Campo* const DOVUTA[4] = {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA,
                                         &di::DIP_QUINDICESIMA, &di::DIP_SEDICESIMA};
    bool dovuta[4];
    bool qualcuna = false;
    for (int k = 0; k < 4; ++k) {
        dovuta[k] = pds::lettera(anagrafica, *DOVUTA[k]) == 'S';
        qualcuna = qualcuna || dovuta[k];
    }
    if (!qualcuna) return;
    char contratto[DIMENSIONE_RECORD] = {};
    const int codice = pds::intero(busta, bu::BU_CONTRATTO_NUMERO);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, '1', "/usr/pag/base/tabco", contratto, 1) <
        1)
        return;

    // The monthly hours on which each pay is counted, with their descriptions for the log.
    struct Ore {
        Dec valore;
        std::string descrizione;
    } ore[4];
    const bool integrativa13 = pds::lettera(ditta, dt::DT_MATURAZIONE_TREDICESIMA) != '3';
    const bool integrativa14 = pds::lettera(ditta, dt::DT_MATURAZIONE_QUATTORDICESIMA) != '3';
    if (fnDipendentePartTime(ctx) == 1 && unita(r) == 'G') {
        const Ore proprie{dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE),
                          "Ore mensili dipendente part-time"};
        const Dec i13 = dec(anagrafica, di::DIP_RAPPORTO_TREDICESIMA);
        const Dec i14 = dec(anagrafica, di::DIP_RAPPORTO_QUATTORDICESIMA);
        ore[0] = integrativa13 && !i13.zero()
                     ? Ore{i13, "Ore integrazione 13^ dip. part-time da anagrafica dipendente"}
                     : proprie;
        ore[1] = integrativa14 && !i14.zero()
                     ? Ore{i14, "Ore integrazione 14^ dip. part-time da anagrafica dipendente"}
                     : proprie;
        ore[2] = ore[3] = proprie;
    } else {
        const Ore contrattuali{dec(anagrafica, di::DIP_ORE_TEMPO_PIENO), "Ore contrattuali"};
        const Dec i13 = pds::dec(contratto, tc::TC_MESI_TREDICESIMA);
        const Dec i14 = pds::dec(contratto, tc::TC_MESI_QUATTORDICESIMA);
        ore[0] = integrativa13 && !i13.zero() ? Ore{i13, "Ore Integrative 13^ da Tabella contratti"}
                                              : contrattuali;
        ore[1] = integrativa14 && !i14.zero() ? Ore{i14, "Ore Integrative 14^ da Tabella contratti"}
                                              : contrattuali;
        ore[2] = ore[3] = contrattuali;
    }

    // The base: the pays of the earlier payslips for a row of the month before, otherwise the
    // amount handed over or the payslip's fixed elements.
    char base[7];
    scrivi(base, Dec{});
    if (mesePrecedente(busta, pds::data(r, rcb::RCB_DATA_FINE))) {
        char oraria[7] = {}, giornaliera[7] = {};
        fnScorriBustePerEvento(ctx, base, oraria, giornaliera, codiceRiga(ctx, n));
        const char u = unita(r);
        if (u == 'G' || u == 'H') {
            const bool giorni = u == 'G';
            if (conLog)
                movebyte_log(ctx, campo, "&", unitaria, testoLog(""), giorni ? giornaliera : oraria,
                             testoLog(giorni ? "Retribuzione giornaliera causale mese precedente"
                                             : "Retribuzione oraria causale mese precedente"),
                             7);
            else
                std::memcpy(unitaria, giorni ? giornaliera : oraria, 7);
        }
    } else if (importo != nullptr && !conor) {
        std::memcpy(base, importo, 7);
    } else {
        std::memcpy(base, pds::posto(busta, bu::BU_RETRIBUZIONE_MENSILE), 7);
    }

    const Dec m = dec(anagrafica, di::DIP_ORE_TEMPO_PIENO);
    char mensili[7];
    scrivi(mensili, m);
    char dodici[7];
    scrivi(dodici, Dec::daIntero(12));
    Dec quote[4];
    for (int k = 0; k < 4; ++k) {
        if (!dovuta[k]) continue;
        const std::string numero = std::to_string(13 + k);
        char baseMese[7];
        std::memcpy(baseMese, base, 7);
        if (k == 1 && importo == nullptr &&
            pds::lettera(ctx->datiSupplementariDipendente, da::DA_SENZA_SCATTI_QUATTORDICESIMA) ==
                'S') {
            if (conLog)
                meno_dec_log(ctx, campo, "&&&", baseMese, testoLog(""),
                             pds::posto(busta, bu::BU_SCATTI), testoLog("Scatti"), baseMese,
                             testoLog(""));
            else
                scrivi(baseMese, leggi(baseMese) - dec(busta, bu::BU_SCATTI));
        }
        char ore7[7];
        scrivi(ore7, ore[k].valore);
        char valore[7];
        if (conLog) {
            movebyte_log(ctx, campo, "&&&", valore, testoLog(""), baseMese,
                         testoLog("Totale elementi fissi"), 7);
            div_buf_log(ctx, campo, "&&&", valore, testoLog(""), mensili,
                        testoLog("Ore contrattuali"), valore, testoLog(""));
            if (ore[k].valore != m) {
                mul_buf_log(ctx, campo, "&&&", valore, testoLog(""), ore7,
                            testoLog(ore[k].descrizione), valore, testoLog(""));
                div_buf_log(ctx, campo, "&&&", valore, testoLog(""), mensili,
                            testoLog("Ore contrattuali"), valore, testoLog(""));
            }
            div_buf_log(ctx, campo, "&&&", valore, testoLog(""), dodici, testoLog(""), valore,
                        testoLog(""));
            ArrotondLire_Euro_log(ctx, campo, "&&&", valore, testoLog(""), 0,
                                  valoriModulo().flagValuta != 0 ? 1 : 0);
        } else {
            Dec v = dividi(leggi(baseMese), m);
            if (ore[k].valore != m) v = dividi(v * ore[k].valore, m);
            scrivi(valore, arrotonda(dividi(v, Dec::daIntero(12)), 0));
        }
        if (conor && importo != nullptr) scrivi(valore, k < 2 ? leggi(importo) : Dec{});
        quote[k] = leggi(valore);
        const std::string descrizione = "Quota " + numero + "^ mensilit\xe0 aggiuntiva";
        if (conLog) {
            char quota[7];
            movebyte_log(ctx, campo, "&&", quota,
                         testoLog("Quota " + numero + "^ mensilita' aggiuntiva"), valore,
                         testoLog(""), 7);
            piu_dec_log(ctx, campo, "&", unitaria, testoLog(""), quota, testoLog(descrizione),
                        unitaria, testoLog(""));
        } else {
            scrivi(unitaria, leggi(unitaria) + quote[k]);
        }
    }

    // The additional pays of the leave, into the other data's totals.
    if (altriDati == nullptr) return;
    const std::string descrizioneRiga = valori::descrizioneRiga(riga(ctx, n));
    for (int k = 0; k < 4; ++k) {
        if (quote[k].zero()) continue;
        char parte[7];
        scrivi(parte, quote[k] * quantita(riga(ctx, n)));
        char* totale = pds::posto(altriDati, ab::AB_DETRAZIONE_RATEI, k);
        if (conLog)
            piu_dec_log(ctx, CAMPO_LOG_TOTALI + k, "", totale, testoLog(""), parte,
                        testoLog("Quota " + std::to_string(13 + k) +
                                 "^ mensilit\xe0 aggiuntiva causale " + descrizioneRiga),
                        totale, testoLog(""));
        else
            scrivi(totale, leggi(totale) + leggi(parte));
    }
}

}  // namespace kal::payslip
