#include "payslip_engine/mensilita_tfr/importo_cig_causale.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/cig/importo_cig_causale.hpp"
#include "payslip_engine/cig/netto_vecchia_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/campi_log_cig.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/quota_oraria_mensilita.hpp"
#include "payslip_engine/presenze/consultazioni_presenze_cig.hpp"
#include "payslip_engine/testata/categoria_assenza.hpp"
#include "platform/base/campi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace eb = pds::evcigbs;
namespace mc = pds::masscig;
namespace rb = pds::rbuste;

constexpr int SETTIMANE = 6;

// The hours of a full-time year, on which the hourly quotas of the additional pays are spread.
constexpr int ORE_ANNUE = 2000;

constexpr const char* NOMI_MESI[13] = {
    "",          "Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ", "Maggio   ", "Giugno   ",
    "Luglio   ", "Agosto   ", "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

int flagEuro() {
    return valoriModulo().flagValuta != 0 ? 1 : 0;
}

// The attendance sheet the row's hours or its linked item need cannot be read: the row stays as
// it was.
int foglioNonLeggibile(int errore) {
    sbErroreAperturaArchivio("pres", -errore);
    return 1;
}

// One valuation of a CIG or solidarity item: the records it reads, the event it is linked to and
// what each step leaves for the later ones.
struct ImportoCigCausale {
    CalcoloBustaContext* ctx;
    int n;
    char* r;
    char* busta;
    char* a;
    const char* d;
    char* rbuste;
    bool cig;
    int k;
    std::vector<char> massimali = std::vector<char>(DIMENSIONE_RECORD, '\0');
    bool edile = false;
    std::vector<char> evento = std::vector<char>(DIMENSIONE_RECORD, '\0');
    char percorso[LUNGHEZZA_PERCORSO] = {};
    bool conPercorso = false;
    bool fondo = false;
    LogCalcoliBinding binding{};
    int f = 0;
    char testoImporto[80] = {};
    int mese = 0;
    int anno = 0;
    char* pagaEvento = nullptr;
    bool congela = false;
    Dec massimale{};
    std::vector<char> calendario = std::vector<char>(DIMENSIONE_RECORD, '\0');
    char ore[7] = {};
    char testoOre[80] = {};
    char quota[7] = {};
    char pagaNetta[7] = {};
    char orario[7] = {};
    // The company has the 13th and 14th month pays' hourly quotas enter the supplement's pay.
    bool quoteMensilita = false;
    char quota13[7] = {};
    char quota14[7] = {};
    char quotaMensilita[7] = {};

    // Writes the event back when the payslip has one.
    void riscriviEvento() {
        if (conPercorso && pds::intero(evento.data(), eb::EB_CAUSALE) != 0)
            fnScriviRecordEvCigBs(percorso, evento.data());
    }
};

// The ceilings of the payslip's year, and the valuation this engine does not have yet (the row
// stays as it was): the result of the valuation, or none to go on.
std::optional<int> fnMassimaliAnnoCig(ImportoCigCausale& x) {
    if (fnLeggiMassimaliCig(pds::intero(x.busta, bu::BU_ANNO), nullptr, x.massimali.data()) <= 0)
        return 1;
    x.edile = pds::intero(x.busta, bu::BU_CODICE_CASSA_EDILE) != 0;
    x.quoteMensilita = lettera(x.d, dt::DT_DEDUZIONI_NC) == 'S';
    return std::nullopt;
}

// The payslip's link to the item's event, empty when there is none, and the item's log field.
void sbEventoDellaCausaleCig(ImportoCigCausale& x) {
    if (x.cig) {
        x.conPercorso = fnPathArchivioEvCigBs(0, x.percorso) > 0;
        if (x.conPercorso) {
            if (fnLeggiRecordEvCigBs(x.percorso, x.busta, codiceRiga(x.ctx, x.n),
                                     x.evento.data()) != 1)
                std::fill(x.evento.begin(), x.evento.end(), '\0');
            x.fondo = unaDelle(x.r, {"CIGFI", "CGSFI", "CGDFI"});
        }
    }
    x.binding = fnLogCalcoliContesto(x.ctx);
    x.f = x.cig ? fnCampoLogCausaleCig(x.ctx, x.n) : fnCampoLogCausaleSolidarieta(x.ctx, x.n);
    const std::string descrizione = descrizioneRiga(x.r);
    std::snprintf(x.testoImporto, sizeof x.testoImporto, "Importo causale %s", descrizione.c_str());
}

// Unit value times hours, to the currency.
int fnImportoFinaleCig(ImportoCigCausale& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* r = x.r;
    const int f = x.f;
    char v[7] = {};
    mul_buf_log(ctx, f, "&", pds::posto(r, rcb::RCB_IMPORTO_UNITARIO),
                testoLog("Minore tra Paga Netta e Quota Oraria Massimale"),
                pds::posto(r, rcb::RCB_ORE), testoLog("Ore CIG"), v, testoLog(""));
    ArrotondLire_Euro_log(ctx, f, "&", v, testoLog(""), 0, flagEuro());
    movebyte_log(ctx, f, "@", pds::posto(r, rcb::RCB_IMPORTO), testoLog(x.testoImporto), v,
                 testoLog(""), 7);
    return 0;
}

// The hourly pay of the event, frozen at its month. An event whose month is not yet set is one
// of the period: its month is set to the period's later, and its first valuation takes the
// payslip's hourly pay instead of none.
void sbPagaOrariaEventoCig(ImportoCigCausale& x) {
    char* busta = x.busta;
    char* r = x.r;
    x.mese = x.ctx->meseRiferimento;
    x.anno = x.ctx->annoRiferimento;
    auto delPeriodo = [&](int m, int y) {
        return (m == 0 || m == x.mese) && (y == 0 || y == x.anno);
    };
    if (x.cig && x.fondo) {
        std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), pds::posto(busta, bu::BU_PAGA_ORARIA),
                    7);
    } else if (x.cig) {
        x.pagaEvento = pds::posto(x.evento.data(), eb::EB_PAGA_ORARIA);
        x.congela = delPeriodo(pds::intero(x.evento.data(), eb::EB_MESE_EVENTO),
                               pds::intero(x.evento.data(), eb::EB_ANNO_EVENTO));
    } else {
        x.pagaEvento = pds::posto(x.rbuste, rb::RB_PAGA_ORARIA_SOLIDARIETA, x.k);
        x.congela = delPeriodo(pds::intero(x.rbuste, rb::RB_MESE_SOLIDARIETA, x.k),
                               pds::intero(x.rbuste, rb::RB_ANNO_SOLIDARIETA, x.k));
    }
    if (x.pagaEvento != nullptr) {
        if (leggi(x.pagaEvento).zero() && x.congela) {
            std::memcpy(x.pagaEvento, pds::posto(busta, bu::BU_PAGA_ORARIA), 7);
            if (x.cig) x.riscriviEvento();
        }
        std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), x.pagaEvento, 7);
    }
}

// The monthly ceiling: by the reference pay, or the one the event or the solidarity slot keeps.
void sbMassimaleMensileCig(ImportoCigCausale& x) {
    char* r = x.r;
    const char* massimali = x.massimali.data();
    const Dec riferimento = retribuzioneRiferimento(x.ctx);
    Dec inferiore, superiore;
    if (!x.cig || !unaDelle(r, {"CIGOS", "CIGSS"})) {
        if (!x.cig ||
            unaDelle(r, {"CIGOR", "CIGST", "CIGDE", "CIGDR", "CIGFI", "CGDFI", "CGSFI"})) {
            inferiore = dec(massimali, mc::MC_MASSIMALE_INFERIORE);
            superiore = dec(massimali, mc::MC_MASSIMALE_SUPERIORE);
        }
    } else {
        inferiore = dec(massimali, mc::MC_MASSIMALE_INFERIORE_STAGIONALE);
        superiore = dec(massimali, mc::MC_MASSIMALE_SUPERIORE_STAGIONALE);
    }
    x.massimale = riferimento > dec(massimali, mc::MC_SOGLIA_RETRIBUZIONE) ? superiore : inferiore;
    if (x.cig && !x.fondo && !dec(x.evento.data(), eb::EB_MASSIMALE).zero())
        x.massimale = dec(x.evento.data(), eb::EB_MASSIMALE);
    if (!x.cig && !dec(x.rbuste, rb::RB_MASSIMALE_SOLIDARIETA, x.k).zero())
        x.massimale = dec(x.rbuste, rb::RB_MASSIMALE_SOLIDARIETA, x.k);
}

// The weekly ceiling.
const char* massimaleSettimanaleCig(const ImportoCigCausale& x) {
    const ValoriIntegrazioneCig& legali = valoriIntegrazioneCig();
    return x.edile ? legali.massimaleSettimanaleEdili : legali.massimaleSettimanale;
}

// The month of the event, set to the period's when not yet set, and its calendar: false when the
// calendar cannot be read.
bool fnCalendarioMeseEventoCig(ImportoCigCausale& x) {
    char* evento = x.evento.data();
    int annoEvento = x.anno;
    int meseEvento = x.mese;
    if (x.cig && !x.fondo) {
        bool cambiato = false;
        if (pds::intero(evento, eb::EB_ANNO_EVENTO) == 0) {
            pds::setIntero(evento, eb::EB_ANNO_EVENTO, x.anno);
            cambiato = true;
        }
        if (pds::intero(evento, eb::EB_MESE_EVENTO) == 0) {
            pds::setIntero(evento, eb::EB_MESE_EVENTO, x.mese);
            cambiato = true;
        }
        if (cambiato) x.riscriviEvento();
        annoEvento = pds::intero(evento, eb::EB_ANNO_EVENTO);
        meseEvento = pds::intero(evento, eb::EB_MESE_EVENTO);
    } else if (!x.cig) {
        if (pds::intero(x.rbuste, rb::RB_ANNO_SOLIDARIETA, x.k) == 0)
            pds::setIntero(x.rbuste, rb::RB_ANNO_SOLIDARIETA, x.anno, x.k);
        if (pds::intero(x.rbuste, rb::RB_MESE_SOLIDARIETA, x.k) == 0)
            pds::setIntero(x.rbuste, rb::RB_MESE_SOLIDARIETA, x.mese, x.k);
        annoEvento = pds::intero(x.rbuste, rb::RB_ANNO_SOLIDARIETA, x.k);
        meseEvento = pds::intero(x.rbuste, rb::RB_MESE_SOLIDARIETA, x.k);
    }
    return meseEvento >= 1 && meseEvento <= 12 &&
           fnLeggiCalendarioAnnoMese(x.ctx, x.calendario.data(), annoEvento, meseEvento) == 0;
}

// The workable hours of the month, each week within the weekly ceiling, in days for an item in
// days: the result of the valuation, or none to go on.
std::optional<int> fnOreLavorabiliMeseCig(ImportoCigCausale& x) {
    CalcoloBustaContext* ctx = x.ctx;
    const char* a = x.a;
    const char* massimaleSettimanale = massimaleSettimanaleCig(x);
    int sabato = 0;
    sbCercaSabatoLavorativo(ctx, x.calendario.data(), &sabato);
    Dec orarioGiorno = dec(a, di::DIP_ORE_GIORNALIERE);
    if (pds::intero(a, di::DIP_CON_ORE_ULTERIORI) != 0 &&
        pds::data(a, di::DIP_DECORRENZA_ORE_ULTERIORI) <= pds::data(x.busta, bu::BU_DATA))
        orarioGiorno = orarioGiorno + dec(a, di::DIP_ORE_ULTERIORI);
    if (orarioGiorno > Dec::daIntero(8)) orarioGiorno = Dec::daIntero(8);
    Dec lavorabili;
    for (int s = 0; s < SETTIMANE; ++s) {
        char giorni[7] = {};
        Dec{}.salva(giorni, 7);
        sbContaGiorniSettimanaCalendario(ctx, giorni, s, x.calendario.data(), sabato);
        const Dec settimana = leggi(giorni) * orarioGiorno;
        lavorabili +=
            settimana > leggi(massimaleSettimanale) ? leggi(massimaleSettimanale) : settimana;
    }
    scrivi(x.ore, lavorabili);
    if (ctx->gestionePresenze != 0 &&
        (lettera(a, di::DIP_TIPO_ORARIO) == 'V' || lettera(a, di::DIP_TIPO_ORARIO) == 'M')) {
        const int letto = fnOrePresenzaLimiteSettimanale(ctx, x.busta, massimaleSettimanale, x.ore);
        if (letto < 0) return foglioNonLeggibile(letto);
    }
    if (unita(x.r) == 'G') scrivi(x.ore, dividi(leggi(x.ore), dec(a, di::DIP_ORE_GIORNALIERE)));
    const int meseTesto = x.cig && x.fondo
                              ? x.mese
                              : (x.cig ? pds::intero(x.evento.data(), eb::EB_MESE_EVENTO)
                                       : pds::intero(x.rbuste, rb::RB_MESE_SOLIDARIETA, x.k));
    std::snprintf(x.testoOre, sizeof x.testoOre, "Totale ore lavorabili nel mese di %s",
                  NOMI_MESI[meseTesto >= 1 && meseTesto <= 12 ? meseTesto : 0]);
    return std::nullopt;
}

// The contract's hourly pay: for a monthly-paid worker the fixed elements over the month's
// workable hours, frozen in the event and given to the linked attendance item: the result of the
// valuation, or none to go on.
std::optional<int> fnQuotaOrariaContrattoCig(ImportoCigCausale& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* r = x.r;
    char* a = x.a;
    const int f = x.f;
    if (fnDipendentePartTimeMese(ctx) != 1 || x.edile) {
        std::memcpy(x.quota, pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), 7);
        return std::nullopt;
    }
    char v[7];
    std::memcpy(v, pds::posto(x.busta, bu::BU_RETRIBUZIONE_MENSILE), 7);
    if (fnDipendentePartTime(ctx) != 0 && lettera(a, di::DIP_TIPO_PART_TIME) == 'I') {
        div_buf_log(ctx, f, "&", v, testoLog("Totale Elementi fissi"), a,
                    campoLog(di::DIP_ORE_TEMPO_PIENO), v, testoLog(""));
        mul_buf_log(ctx, f, "&", v, testoLog(""), a, campoLog(di::DIP_ORE_MENSILI_PROPRIE), v,
                    testoLog(""));
    }
    div_buf_log(ctx, f, "&", v, testoLog("Totale Elementi fissi"), x.ore, testoLog(x.testoOre), v,
                testoLog(""));
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), v, 7);
    std::memcpy(x.quota, v, 7);
    if (x.cig && !x.fondo) {
        if (leggi(x.pagaEvento).zero() && x.congela) {
            std::memcpy(x.pagaEvento, v, 7);
            x.riscriviEvento();
        }
    } else if (!x.cig && leggi(x.pagaEvento).zero() && x.congela) {
        std::memcpy(x.pagaEvento, v, 7);
    }
    if (ctx->gestionePresenze != 0 && fnCategoriaPersonalizzazioneAssenza(ctx, -1, 1, 0) != 0) {
        int collegata = 0;
        const int letto = fnValoreEventoPresenzeCausale(ctx, codiceRiga(ctx, x.n), &collegata);
        if (letto < 0) return foglioNonLeggibile(letto);
        for (int j = 0; collegata != 0 && j < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, j) != 0;
             ++j) {
            char* c = riga(ctx, j);
            if (codiceRiga(ctx, j) != collegata || unita(c) != unita(r)) continue;
            std::memcpy(pds::posto(c, rcb::RCB_IMPORTO_UNITARIO), v, 7);
            Dec importo = leggi(v) * quantita(c);
            if (lettera(c, rcb::RCB_SEGNO) == '-') importo = -importo;
            setDec(c, rcb::RCB_IMPORTO, arrotonda(importo, 0));
            pds::setLettera(c, rcb::RCB_BLOCCATA, 1);
            break;
        }
    }
    return std::nullopt;
}

// The hours of the year the additional pays' quotas are spread on: a full-time year, or its share
// at the part-time percentage, in whole hours.
int oreAnnueMensilita(const ImportoCigCausale& x) {
    const char* a = x.a;
    if (!oreProprie(x.ctx) || dec(a, di::DIP_PERCENTUALE_PART_TIME).zero()) return ORE_ANNUE;
    char ore[7];
    scrivi(ore, dividi(Dec::daIntero(ORE_ANNUE) * dec(a, di::DIP_PERCENTUALE_PART_TIME), cento()));
    char testo[16] = {};
    char intero[2] = {};
    base::cfload(testo, ore, 0, 7, 5, 12, 3);
    base::cfstore(testo, intero, 0, 2, 1, 12, 3);
    return core::caricaInt16(intero);
}

// The hourly quotas of the 13th and 14th month pays for the pays the employee has, their sum left
// in the valuation; a solidarity-fund item keeps them in the other data.
void sbQuoteMensilitaCig(ImportoCigCausale& x, char* altriDati) {
    CalcoloBustaContext* ctx = x.ctx;
    const int f = x.f;
    const int ore = oreAnnueMensilita(x);
    const bool tredicesima =
        lettera(x.d, dt::DT_TREDICESIMA) == 'S' && lettera(x.a, di::DIP_TREDICESIMA) == 'S';
    const bool quattordicesima =
        lettera(x.d, dt::DT_QUATTORDICESIMA) == 'S' && lettera(x.a, di::DIP_QUATTORDICESIMA) == 'S';
    const bool fondo = x.cig && x.fondo && altriDati != nullptr;
    if (tredicesima) {
        fnQuotaOrariaMensilitaAggiuntiva(ctx, 0, altriDati, x.quota13, ore, f);
        movebyte_log(ctx, f, "&", x.quotaMensilita, testoLog(""), x.quota13, testoLog("Quota 13^"),
                     7);
        if (fondo) pds::setDec(altriDati, ab::AB_QUOTE_ORARIE_MENSILITA_FONDO, leggi(x.quota13), 0);
    }
    if (quattordicesima) {
        fnQuotaOrariaMensilitaAggiuntiva(ctx, 1, altriDati, x.quota14, ore, f);
        if (tredicesima)
            piu_dec_log(ctx, f, "&", x.quotaMensilita, testoLog(""), x.quota14,
                        testoLog("Quota 14^"), x.quotaMensilita, testoLog(""));
        else
            movebyte_log(ctx, f, "&", x.quotaMensilita, testoLog(""), x.quota14,
                         testoLog("Quota 14^"), 7);
        if (fondo) pds::setDec(altriDati, ab::AB_QUOTE_ORARIE_MENSILITA_FONDO, leggi(x.quota14), 1);
    }
}

// A building worker's supplement carries the fund's surcharges on the net contract hour: the
// gratuity percentage when the fund pays through the gratuity (statement option '1'), the
// percentage on the other items otherwise, plus the annual-rest percentage; a part-timer on hours
// of his own has the surcharge at his part-time percentage.
void sbMaggiorazioniEdiliCig(ImportoCigCausale& x, const char* netta) {
    CalcoloBustaContext* ctx = x.ctx;
    const int f = x.f;
    const auto& ce = ctx->tabelle.cassaEdile;
    char percentuale[7] = {};
    const bool gratifica = ce.caratteri[1] == '1';
    piu_dec_log(ctx, f, "&&", gratifica ? ce.valori[1] : ce.valori[2],
                testoLog(gratifica ? "% gratifica cassa edile" : "% altre competenze"),
                ce.valoriNuovoCalcolo[1], testoLog("% maggiorazione riposi annui"), percentuale,
                testoLog("% di maggiorazioni"));
    char maggiorazione[7] = {};
    perc_dec_log(ctx, f, "&", netta, testoLog("Quota Oraria Contrattuale Netta"), percentuale,
                 testoLog("% di maggiorazione"), maggiorazione,
                 testoLog("Quota Maggiorazione dip. edile"));
    if (oreProprie(ctx) && !dec(x.a, di::DIP_PERCENTUALE_PART_TIME).zero())
        perc_dec_log(ctx, f, "&", maggiorazione, testoLog("Quota Maggiorazione dip. edile"), x.a,
                     campoLog(di::DIP_PERCENTUALE_PART_TIME), maggiorazione,
                     testoLog("Quota Maggiorazione dip. edile Netta"));
    piu_dec_log(ctx, f, "&", netta, testoLog("Quota oraria contrattuale netta"), maggiorazione,
                testoLog("Quota maggiorazione per dip. edile Netta"), x.pagaNetta, testoLog(""));
    movebyte_log(ctx, f, "@", x.pagaNetta, testoLog("Paga Netta"), x.pagaNetta, testoLog(""), 7);
}

// The integration percentage, the legal one when the item has none, and the net hourly pay: the
// contract's hourly pay at that percentage, with the additional pays' hourly quotas at the same
// percentage where the company asks for them.
void sbPagaNettaCig(ImportoCigCausale& x, char* altriDati) {
    CalcoloBustaContext* ctx = x.ctx;
    char* r = x.r;
    const int f = x.f;
    if (percentualeRiga(r).zero())
        std::memcpy(pds::posto(r, rcb::RCB_PERCENTUALE), valoriIntegrazioneCig().percentuale, 7);
    char netta[7] = {};
    if (!percentualeRiga(r).zero())
        perc_dec_log(ctx, f, "&", x.quota, testoLog("Quota Oraria Contrattuale"),
                     pds::posto(r, rcb::RCB_PERCENTUALE), testoLog("Percentuale di integraz. Cig"),
                     netta, testoLog(""));
    else
        std::memcpy(netta, x.quota, 7);
    movebyte_log(ctx, f, "@", netta, testoLog("Quota Oraria Contrattuale netta"), netta,
                 testoLog(""), 7);
    scrivi(x.quota13, Dec{});
    scrivi(x.quota14, Dec{});
    scrivi(x.quotaMensilita, Dec{});
    if (x.edile) {
        sbMaggiorazioniEdiliCig(x, netta);
        return;
    }
    if (x.quoteMensilita) sbQuoteMensilitaCig(x, altriDati);
    if (!leggi(x.quotaMensilita).zero()) {
        char quotaNetta[7];
        if (!percentualeRiga(r).zero())
            perc_dec_log(ctx, f, "&", x.quotaMensilita, testoLog("Quota Mensilit\xe0 Aggiuntiva"),
                         pds::posto(r, rcb::RCB_PERCENTUALE),
                         testoLog("Percentuale di integraz. Cig"), quotaNetta, testoLog(""));
        else
            std::memcpy(quotaNetta, x.quotaMensilita, 7);
        movebyte_log(ctx, f, "&", quotaNetta, testoLog("Quota Mensilit\xe0 Aggiuntiva Netta"),
                     quotaNetta, testoLog(""), 7);
        piu_dec_log(ctx, f, "&", netta, testoLog("Quota Oraria Contrattuale Netta"), quotaNetta,
                    testoLog("Quota Mensilit\xe0 Aggiuntiva Netta"), x.pagaNetta, testoLog(""));
        movebyte_log(ctx, f, "@", x.pagaNetta, testoLog("Paga Netta"), x.pagaNetta, testoLog(""),
                     7);
        return;
    }
    std::memcpy(x.pagaNetta, netta, 7);
    movebyte_log(ctx, f, "@", x.pagaNetta, testoLog("Paga Netta"), netta,
                 testoLog("Quota Oraria Contrattuale Netta"), 7);
}

// The hourly ceiling: the monthly one, proportioned for a worker on hours of their own, over the
// month's workable hours.
void sbMassimaleOrarioCig(ImportoCigCausale& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* a = x.a;
    const int f = x.f;
    char* orario = x.orario;
    scrivi(orario, x.massimale);
    movebyte_log(ctx, f, "&", orario, testoLog("Massimali CIG"), orario, testoLog(""), 7);
    if (oreProprie(ctx)) {
        if (!dec(a, di::DIP_PERCENTUALE_PART_TIME).zero()) {
            perc_dec_log(ctx, f, "&", orario, testoLog("Massimali CIG"), a,
                         campoLog(di::DIP_PERCENTUALE_PART_TIME), orario, testoLog(""));
        } else {
            div_buf_log(ctx, f, "&", orario, testoLog("Massimali CIG"), a,
                        campoLog(di::DIP_ORE_TEMPO_PIENO), orario, testoLog(""));
            mul_buf_log(ctx, f, "&", orario, testoLog(""), a, campoLog(di::DIP_ORE_MENSILI_PROPRIE),
                        orario, testoLog(""));
        }
        ArrotondLire_Euro_log(ctx, f, "&", orario, testoLog(""), 0, flagEuro());
    }
    div_buf_log(ctx, f, "@", orario, testoLog("Massimali CIG"), x.ore, testoLog(x.testoOre), orario,
                testoLog("Quota Oraria Massimale"));
}

// Under the old regime the supplement's hours carry the 13th and 14th month accruals within the
// hourly ceiling: they are booked in deduction of the payslip's accruals.
void sbNettoVecchiaCig(ImportoCigCausale& x, char* altriDati, int solidarieta) {
    if (x.edile || !x.quoteMensilita) return;
    QuoteVecchiaCig quote{};
    quote.quotaOraria[0] = leggi(x.quota13);
    quote.quotaOraria[1] = leggi(x.quota14);
    quote.massimaleOrario = leggi(x.orario);
    quote.pagaOrariaContrattuale = leggi(x.quota);
    quote.sommaQuote = leggi(x.quotaMensilita);
    quote.percentualeIntegrazione = percentualeRiga(x.r);
    quote.ore = dec(x.r, rcb::RCB_ORE);
    fnNettoVecchiaCIG(x.ctx, quote, altriDati, solidarieta);
}

// The lower of the net hourly pay and the hourly ceiling becomes the item's unit value; the
// ceiling's notice is shown once in a row of items over it.
void sbMinoreTraPagaEMassimaleCig(ImportoCigCausale& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* r = x.r;
    const int f = x.f;
    if (leggi(x.orario) < leggi(x.pagaNetta)) {
        if (ctx->interruttore == 0) {
            std::string testo =
                x.quoteMensilita
                    ? "L'integrazione salariale calcolata sulla retribuzione effettiva ((Paga "
                      "oraria + Quota mensilit\xe0 aggiuntive) x % integrazione salariale x n. "
                      "ore) \xe8 maggiore del massimale CIG.\nDi conseguenza, sar\xe0 applicato il "
                      "massimale."
                    : "L'integrazione salariale calcolata sulla retribuzione effettiva (Paga "
                      "oraria x % integrazione salariale x n. ore) \xe8 maggiore del massimale "
                      "CIG.\nDi conseguenza, sar\xe0 applicato il massimale.";
            if (fnDipendentePartTimeMese(ctx) == 1)
                testo +=
                    "\n\nNB:\nPer i dipendenti mensilizzati, la paga oraria utilizzata non \xe8 "
                    "quella risultante da contratto, ma \xe8 rideterminata dividendo il Totale "
                    "elementi fissi per il numero delle ore teoriche lavorabili riferite al mese "
                    "interessato dalla CIG (comprese le festivit\xe0 infrasettimanali).";
            fnMessaggioBusta(5, 17, 0, 12, testo.c_str());
            ctx->interruttore = 1;
        }
        movebyte_log(ctx, f, "@", pds::posto(r, rcb::RCB_IMPORTO_UNITARIO),
                     testoLog("Minore tra Paga Netta e Quota Oraria Massimale"), x.orario,
                     testoLog(""), 7);
        setDec(r, rcb::RCB_PERCENTUALE, Dec{});
    } else {
        ctx->interruttore = 0;
        movebyte_log(ctx, f, "@", pds::posto(r, rcb::RCB_IMPORTO_UNITARIO),
                     testoLog("Minore tra Paga Netta e Quota Oraria Massimale"), x.pagaNetta,
                     testoLog(""), 7);
        if (percentualeRiga(r).zero())
            std::memcpy(pds::posto(r, rcb::RCB_PERCENTUALE), valoriIntegrazioneCig().percentuale,
                        7);
    }
}

}  // namespace

int fnCalcolaImportoCigCausale(CalcoloBustaContext* ctx, char* altriDati, int n, int solidarieta) {
    ImportoCigCausale x{ctx,
                        n,
                        riga(ctx, n),
                        ctx->recordBusta,
                        ctx->anagraficaDipendente,
                        ctx->recordDitta,
                        ctx->recordRBuste,
                        solidarieta < 1,
                        solidarieta - 1};
    if (!x.cig && (x.k > 2 || x.rbuste == nullptr)) return 1;
    if (const std::optional<int> esito = fnMassimaliAnnoCig(x)) return *esito;
    sbEventoDellaCausaleCig(x);
    // Amounts as entered: only the amount is recomputed.
    if (lettera(x.busta, bu::BU_FLAG_CALCOLO) == 'N') return fnImportoFinaleCig(x);
    calclog::cancella_campo_log(x.binding, x.f);
    sbPagaOrariaEventoCig(x);
    sbMassimaleMensileCig(x);
    if (!fnCalendarioMeseEventoCig(x)) return 1;
    if (const std::optional<int> esito = fnOreLavorabiliMeseCig(x)) return *esito;
    if (const std::optional<int> esito = fnQuotaOrariaContrattoCig(x)) return *esito;
    sbPagaNettaCig(x, altriDati);
    sbMassimaleOrarioCig(x);
    sbNettoVecchiaCig(x, altriDati, solidarieta);
    sbMinoreTraPagaEMassimaleCig(x);
    return fnImportoFinaleCig(x);
}

}  // namespace kal::payslip
