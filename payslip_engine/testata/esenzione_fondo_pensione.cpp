#include "payslip_engine/testata/esenzione_fondo_pensione.hpp"

#include <cstdio>
#include <cstring>
#include <string>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/esenzione_fondo_pensione.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace rb = pds::rbuste;

constexpr int CAMPO_LOG_FONDO_PENSIONE = 99;

constexpr char CHIAVE_TABELLA_GENERALE = '1';

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

}  // namespace

void sbEsenzioneInpsFondoPensione(CalcoloBustaContext* ctx) {
    char* rbuste = ctx->recordRBuste;
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (rbuste == nullptr || pds::intero(rbuste, rb::RB_TABELLA_FONDO) == 0 ||
        pds::data(anagrafica, di::DIP_DECORRENZA_ORE_ULTERIORI) > pds::data(busta, bu::BU_DATA))
        return;
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), CAMPO_LOG_FONDO_PENSIONE);
    const int f = CAMPO_LOG_FONDO_PENSIONE;

    // The reference amount of the hours: the header items of an hourly-paid employee, otherwise
    // their daily worth over the contractual days, at most the monthly pay (in proportion to the
    // hours of a part-timer).
    Dec riferimento = dec(busta, bu::BU_TOTALE_ELEMENTI_TESTATA);
    if (lettera(anagrafica, di::DIP_CLASSE_ORARIO) != '1') {
        riferimento = dividi(riferimento, dec(anagrafica, di::DIP_ORE_TEMPO_PIENO)) *
                      dec(busta, bu::BU_ORE_GIORNALIERE) * dec(anagrafica, di::DIP_ORE_MENSILI);
        Dec tetto = dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
        if (fnDipendentePartTime(ctx) != 0)
            tetto = dividi(tetto, dec(anagrafica, di::DIP_ORE_TEMPO_PIENO)) *
                    dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE);
        if (tetto < riferimento) riferimento = tetto;
    }
    setDec(rbuste, rb::RB_RIFERIMENTO_OREPER, riferimento);

    char a[7], descrizione[26] = {};
    fnImportoRigaOREPER(ctx, a, descrizione);
    if (leggi(a) < Dec{}) scrivi(a, -leggi(a));
    char testo[48];
    std::snprintf(testo, sizeof testo, "%27.27s (OREPER)", descrizione);
    char t[7] = {}, divisore[7];
    scrivi(t, Dec{});
    scrivi(divisore, *Dec::daTesto("13.5"));
    if (!leggi(a).zero()) {
        movebyte_log(ctx, f, "", t, testoLog(""), a, testoLog(testo), 7);
        div_buf_log(ctx, f, "", t, testoLog(testo), divisore, testoLog(""), t, testoLog(""));
    }

    char fondo[7];
    scrivi(fondo, Dec{});
    char generale[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CHIAVE_TABELLA_GENERALE, "/usr/pag/base/tabe",
                                            generale, 1) == 1) {
        char* esenzione = ctx->tabelle.percentualeQualifica;
        if (fnEsoneroCopreBusta(ctx->datiSupplementariDipendente, busta) == 1)
            scrivi(esenzione, cento());
        const Dec e = leggi(esenzione);
        char* aliquota = pds::posto(generale, pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE);
        if (e.zero()) {
            if (!leggi(a).zero())
                perc_dec_log(ctx, f, "&", a, testoLog(testo), aliquota,
                             testoLog("% Fondo pensione"), fondo, testoLog("Fondo"));
        } else if (e != cento()) {
            char ridotta[7];
            scrivi(ridotta, perc(leggi(aliquota), e));
            if (!leggi(a).zero()) {
                meno_dec_log(ctx, f, "&&", aliquota, testoLog("% Fondo pensione"), ridotta,
                             testoLog("% Esenzione INPS applicata alla % Fondo pensione"), ridotta,
                             testoLog("% Esenzione"));
                perc_dec_log(ctx, f, "&", a, testoLog(testo), ridotta, testoLog("% Esenzione"),
                             fondo, testoLog("Fondo"));
            }
        }
    }
    if (!leggi(t).zero())
        meno_dec_log(ctx, f, "@", t, testoLog(""), fondo, testoLog("Fondo"), t, testoLog(""));
    setDec(rbuste, rb::RB_QUOTA_TFR_OREPER, leggi(t));
}

}  // namespace kal::payslip
