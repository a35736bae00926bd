#include "payslip_engine/cig/importo_cig_causale.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/campi_log_cig.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/testata/categoria_assenza.hpp"
#include "platform/calctrace/modifica_log.hpp"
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

namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace eb = pds::evcigbs;
namespace mc = pds::masscig;
namespace rb = pds::rbuste;

constexpr const char* ARCHIVIO_MASSCIG = "/usr/pag/base/masscig";
constexpr int SETTIMANE = 6;
constexpr int GIORNI_SETTIMANA = 7;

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

// Tells that the row needs a routine this engine does not have yet; the row stays as it was.
int nonDisponibile(const char* r, const char* routine) {
    const std::string testo = std::string("Valorizzazione della causale ") +
                              std::string(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE)) +
                              " interrotta: la funzione " + routine + " non e' ancora disponibile.";
    sbErroreBusta(99, testo.c_str());
    return 1;
}

// The monthly reference pay that chooses the ceiling: the fixed elements over the year's month
// pays (12, 13 with the 13th, one more with the 14th unless its base leaves the increments out,
// in which case that base is added once).
Dec retribuzioneRiferimento(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    const char* d = ctx->recordDitta;
    const Dec fissi = dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    long mensilita = 12;
    Dec aggiunta;
    if (lettera(d, dt::DT_TREDICESIMA) == 'S' && lettera(a, di::DIP_TREDICESIMA) == 'S')
        ++mensilita;
    if (lettera(d, dt::DT_QUATTORDICESIMA) == 'S' && lettera(a, di::DIP_QUATTORDICESIMA) == 'S') {
        if (lettera(ctx->datiSupplementariDipendente, pds::dipc::DC_BASE_14_SENZA_SCATTI) == 'S')
            aggiunta = dividi(fissi - dec(busta, bu::BU_SCATTI), Dec::daIntero(12));
        else
            ++mensilita;
    }
    return dividi(fissi, Dec::daIntero(12)) * Dec::daIntero(mensilita) + aggiunta;
}

}  // namespace

int sbOreLavorabiliDaPresenze(CalcoloBustaContext* /*ctx*/, char* /*ore*/,
                              const char* /*massimaleSettimanale*/) {
    return PRESENZE_CIG_NON_DISPONIBILE;
}

int fnCausaleCollegataPresenze(CalcoloBustaContext* /*ctx*/, int /*causale*/) {
    return PRESENZE_CIG_NON_DISPONIBILE;
}

const ValoriIntegrazioneCig& valoriIntegrazioneCig() {
    static const ValoriIntegrazioneCig valori = [] {
        ValoriIntegrazioneCig v{};
        Dec::daIntero(80).salva(v.percentuale, 7);
        Dec::daIntero(40).salva(v.massimaleSettimanale, 7);
        Dec::daIntero(40).salva(v.massimaleSettimanaleEdili, 7);
        return v;
    }();
    return valori;
}

int fnLeggiMassimaliCig(int anno, const char* flag, char* record) {
    if (flag != nullptr && flag[0] != 'S' && anno > 2021) anno = 2021;
    return labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'A', ARCHIVIO_MASSCIG, record, 1);
}

void sbContaGiorniSettimanaCalendario(CalcoloBustaContext* ctx, char* contatore, int settimana,
                                      const char* calendario, int sabato) {
    const int mese = ctx->tabelle.meseVistaCalendario;
    if (mese < 1 || mese > 12 || settimana < 0 || settimana >= SETTIMANE) return;
    const char* giorni =
        pds::posto(calendario, cal::CA_GRIGLIA, mese - 1) + settimana * GIORNI_SETTIMANA;
    int conta = 0;
    for (int g = 0; g < GIORNI_SETTIMANA; ++g) {
        const char c = giorni[g];
        if (c == 'D' || c == 'E' || c == 'N' || c == 'S') continue;
        if (g == 5 && sabato != 1) continue;
        ++conta;
    }
    aggiungi(contatore, Dec::daIntero(conta));
}

int fnCalcolaImportoCigCausale(CalcoloBustaContext* ctx, char* altriDati, int n, int solidarieta) {
    char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    char* a = ctx->anagraficaDipendente;
    const char* d = ctx->recordDitta;
    char* rbuste = ctx->recordRBuste;
    const bool cig = solidarieta < 1;
    const int k = solidarieta - 1;
    if (!cig && (k > 2 || rbuste == nullptr)) return 1;

    // 1. The ceilings of the payslip's year.
    std::vector<char> massimali(DIMENSIONE_RECORD, '\0');
    if (fnLeggiMassimaliCig(pds::intero(busta, bu::BU_ANNO), nullptr, massimali.data()) <= 0)
        return 1;
    const bool edile = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0;
    const bool opzione2047 = lettera(d, dt::DT_DEDUZIONI_NC) == 'S';
    // The routines this engine does not have yet: the row stays as it was.
    if (edile) return nonDisponibile(r, "delle maggiorazioni Cassa Edile della CIG");
    if (opzione2047)
        return nonDisponibile(r, "delle quote orarie delle mensilita' aggiuntive della CIG");

    // 3. The payslip's link to the item's event, empty when there is none.
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    char percorso[LUNGHEZZA_PERCORSO] = {};
    bool conPercorso = false;
    bool fondo = false;
    if (cig) {
        conPercorso = fnPathArchivioEvCigBs(0, percorso) > 0;
        if (conPercorso) {
            if (fnLeggiRecordEvCigBs(percorso, busta, codiceRiga(ctx, n), evento.data()) != 1)
                std::fill(evento.begin(), evento.end(), '\0');
            fondo = unaDelle(r, {"CIGFI", "CGSFI", "CGDFI"});
        }
    }
    auto riscriviEvento = [&] {
        if (conPercorso && pds::intero(evento.data(), eb::EB_CAUSALE) != 0)
            fnScriviRecordEvCigBs(percorso, evento.data());
    };
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    const int f = cig ? fnCampoLogCausaleCig(ctx, n) : fnCampoLogCausaleSolidarieta(ctx, n);
    const std::string descrizione = descrizioneRiga(r);
    char testoImporto[80];
    std::snprintf(testoImporto, sizeof testoImporto, "Importo causale %s", descrizione.c_str());

    auto importoFinale = [&] {
        // 17. Unit value times hours, to the currency.
        char x[7] = {};
        mul_buf_log(ctx, f, "&", pds::posto(r, rcb::RCB_IMPORTO_UNITARIO),
                    testoLog("Minore tra Paga Netta e Quota Oraria Massimale"),
                    pds::posto(r, rcb::RCB_ORE), testoLog("Ore CIG"), x, testoLog(""));
        ArrotondLire_Euro_log(ctx, f, "&", x, testoLog(""), 0, flagEuro());
        movebyte_log(ctx, f, "@", pds::posto(r, rcb::RCB_IMPORTO), testoLog(testoImporto), x,
                     testoLog(""), 7);
        return 0;
    };
    // 4. Amounts as entered: only the amount is recomputed.
    if (lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return importoFinale();
    // 5.
    calclog::cancella_campo_log(binding, f);

    // 6. The hourly pay of the event, frozen at its month. An event whose month is not yet set
    // is one of the period: its month is set to the period's below, and its first valuation
    // takes the payslip's hourly pay instead of none.
    const int mese = ctx->meseRiferimento;
    const int anno = ctx->annoRiferimento;
    auto delPeriodo = [&](int m, int y) { return (m == 0 || m == mese) && (y == 0 || y == anno); };
    char* pagaEvento = nullptr;
    bool congela = false;
    if (cig && fondo) {
        std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), pds::posto(busta, bu::BU_PAGA_ORARIA),
                    7);
    } else if (cig) {
        pagaEvento = pds::posto(evento.data(), eb::EB_PAGA_ORARIA);
        congela = delPeriodo(pds::intero(evento.data(), eb::EB_MESE_EVENTO),
                             pds::intero(evento.data(), eb::EB_ANNO_EVENTO));
    } else {
        pagaEvento = pds::posto(rbuste, rb::RB_PAGA_ORARIA_SOLIDARIETA, k);
        congela = delPeriodo(pds::intero(rbuste, rb::RB_MESE_SOLIDARIETA, k),
                             pds::intero(rbuste, rb::RB_ANNO_SOLIDARIETA, k));
    }
    if (pagaEvento != nullptr) {
        if (leggi(pagaEvento).zero() && congela) {
            std::memcpy(pagaEvento, pds::posto(busta, bu::BU_PAGA_ORARIA), 7);
            if (cig) riscriviEvento();
        }
        std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), pagaEvento, 7);
    }

    // 7. The monthly ceiling.
    const Dec riferimento = retribuzioneRiferimento(ctx);
    Dec inferiore, superiore;
    if (!cig || !unaDelle(r, {"CIGOS", "CIGSS"})) {
        if (!cig || unaDelle(r, {"CIGOR", "CIGST", "CIGDE", "CIGDR", "CIGFI", "CGDFI", "CGSFI"})) {
            inferiore = dec(massimali.data(), mc::MC_MASSIMALE_INFERIORE);
            superiore = dec(massimali.data(), mc::MC_MASSIMALE_SUPERIORE);
        }
    } else {
        inferiore = dec(massimali.data(), mc::MC_MASSIMALE_INFERIORE_STAGIONALE);
        superiore = dec(massimali.data(), mc::MC_MASSIMALE_SUPERIORE_STAGIONALE);
    }
    Dec massimale =
        riferimento > dec(massimali.data(), mc::MC_SOGLIA_RETRIBUZIONE) ? superiore : inferiore;
    if (cig && !fondo && !dec(evento.data(), eb::EB_MASSIMALE).zero())
        massimale = dec(evento.data(), eb::EB_MASSIMALE);
    if (!cig && !dec(rbuste, rb::RB_MASSIMALE_SOLIDARIETA, k).zero())
        massimale = dec(rbuste, rb::RB_MASSIMALE_SOLIDARIETA, k);

    // 8. The weekly ceiling.
    const ValoriIntegrazioneCig& legali = valoriIntegrazioneCig();
    const char* massimaleSettimanale =
        edile ? legali.massimaleSettimanaleEdili : legali.massimaleSettimanale;

    // 9. The month of the event and its calendar.
    int annoEvento = anno;
    int meseEvento = mese;
    if (cig && !fondo) {
        bool cambiato = false;
        if (pds::intero(evento.data(), eb::EB_ANNO_EVENTO) == 0) {
            pds::setIntero(evento.data(), eb::EB_ANNO_EVENTO, anno);
            cambiato = true;
        }
        if (pds::intero(evento.data(), eb::EB_MESE_EVENTO) == 0) {
            pds::setIntero(evento.data(), eb::EB_MESE_EVENTO, mese);
            cambiato = true;
        }
        if (cambiato) riscriviEvento();
        annoEvento = pds::intero(evento.data(), eb::EB_ANNO_EVENTO);
        meseEvento = pds::intero(evento.data(), eb::EB_MESE_EVENTO);
    } else if (!cig) {
        if (pds::intero(rbuste, rb::RB_ANNO_SOLIDARIETA, k) == 0)
            pds::setIntero(rbuste, rb::RB_ANNO_SOLIDARIETA, anno, k);
        if (pds::intero(rbuste, rb::RB_MESE_SOLIDARIETA, k) == 0)
            pds::setIntero(rbuste, rb::RB_MESE_SOLIDARIETA, mese, k);
        annoEvento = pds::intero(rbuste, rb::RB_ANNO_SOLIDARIETA, k);
        meseEvento = pds::intero(rbuste, rb::RB_MESE_SOLIDARIETA, k);
    }
    std::vector<char> calendario(DIMENSIONE_RECORD, '\0');
    if (meseEvento < 1 || meseEvento > 12 ||
        fnLeggiCalendarioAnnoMese(ctx, calendario.data(), annoEvento, meseEvento) != 0)
        return 1;

    // 10. The workable hours of the month, each week within the weekly ceiling.
    int sabato = 0;
    sbCercaSabatoLavorativo(ctx, calendario.data(), &sabato);
    Dec orarioGiorno = dec(a, di::DIP_ORE_GIORNALIERE);
    if (pds::intero(a, di::DIP_CON_ORE_ULTERIORI) != 0 &&
        pds::data(a, di::DIP_DATA_2023) <= pds::data(busta, bu::BU_DATA))
        orarioGiorno = orarioGiorno + dec(a, di::DIP_ORE_ULTERIORI);
    if (orarioGiorno > Dec::daIntero(8)) orarioGiorno = Dec::daIntero(8);
    Dec lavorabili;
    for (int s = 0; s < SETTIMANE; ++s) {
        char giorni[7] = {};
        Dec{}.salva(giorni, 7);
        sbContaGiorniSettimanaCalendario(ctx, giorni, s, calendario.data(), sabato);
        const Dec settimana = leggi(giorni) * orarioGiorno;
        lavorabili +=
            settimana > leggi(massimaleSettimanale) ? leggi(massimaleSettimanale) : settimana;
    }
    char ore[7];
    scrivi(ore, lavorabili);
    if (ctx->gestionePresenze != 0 &&
        (lettera(a, di::DIP_TIPO_ORARIO) == 'V' || lettera(a, di::DIP_TIPO_ORARIO) == 'M')) {
        if (sbOreLavorabiliDaPresenze(ctx, ore, massimaleSettimanale) ==
            PRESENZE_CIG_NON_DISPONIBILE)
            return nonDisponibile(r, "sbOreLavorabiliDaPresenze");
    }
    if (unita(r) == 'G') scrivi(ore, dividi(leggi(ore), dec(a, di::DIP_ORE_GIORNALIERE)));
    char testoOre[80];
    const int meseTesto = cig && fondo ? mese
                                       : (cig ? pds::intero(evento.data(), eb::EB_MESE_EVENTO)
                                              : pds::intero(rbuste, rb::RB_MESE_SOLIDARIETA, k));
    std::snprintf(testoOre, sizeof testoOre, "Totale ore lavorabili nel mese di %s",
                  NOMI_MESI[meseTesto >= 1 && meseTesto <= 12 ? meseTesto : 0]);

    // 11. The contract's hourly pay: for a monthly-paid worker the fixed elements over the
    // month's workable hours.
    char quota[7] = {};
    if (fnDipendentePartTimeMese(ctx) == 1 && !edile) {
        char x[7];
        std::memcpy(x, pds::posto(busta, bu::BU_RETRIBUZIONE_MENSILE), 7);
        if (fnDipendentePartTime(ctx) != 0 && lettera(a, di::DIP_TIPO_PART_TIME) == 'I') {
            div_buf_log(ctx, f, "&", x, testoLog("Totale Elementi fissi"), a,
                        campoLog(di::DIP_ORE_TEMPO_PIENO), x, testoLog(""));
            mul_buf_log(ctx, f, "&", x, testoLog(""), a, campoLog(di::DIP_ORE_MENSILI_PROPRIE), x,
                        testoLog(""));
        }
        div_buf_log(ctx, f, "&", x, testoLog("Totale Elementi fissi"), ore, testoLog(testoOre), x,
                    testoLog(""));
        std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), x, 7);
        std::memcpy(quota, x, 7);
        if (cig && !fondo) {
            if (leggi(pagaEvento).zero() && congela) {
                std::memcpy(pagaEvento, x, 7);
                riscriviEvento();
            }
        } else if (!cig && leggi(pagaEvento).zero() && congela) {
            std::memcpy(pagaEvento, x, 7);
        }
        if (ctx->gestionePresenze != 0 && fnCategoriaPersonalizzazioneAssenza(ctx, -1, 1, 0) != 0) {
            const int collegata = fnCausaleCollegataPresenze(ctx, codiceRiga(ctx, n));
            if (collegata == PRESENZE_CIG_NON_DISPONIBILE)
                return nonDisponibile(r, "fnCausaleCollegataPresenze");
            for (int j = 0;
                 collegata != 0 && j < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, j) != 0; ++j) {
                char* c = riga(ctx, j);
                if (codiceRiga(ctx, j) != collegata || unita(c) != unita(r)) continue;
                std::memcpy(pds::posto(c, rcb::RCB_IMPORTO_UNITARIO), x, 7);
                Dec v = leggi(x) * quantita(c);
                if (lettera(c, rcb::RCB_SEGNO) == '-') v = -v;
                setDec(c, rcb::RCB_IMPORTO, arrotonda(v, 0));
                pds::setLettera(c, rcb::RCB_BLOCCATA, 1);
                break;
            }
        }
    } else {
        std::memcpy(quota, pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), 7);
    }

    // 12. The integration percentage.
    if (percentualeRiga(r).zero())
        std::memcpy(pds::posto(r, rcb::RCB_PERCENTUALE), legali.percentuale, 7);
    char netta[7] = {};
    if (!percentualeRiga(r).zero())
        perc_dec_log(ctx, f, "&", quota, testoLog("Quota Oraria Contrattuale"),
                     pds::posto(r, rcb::RCB_PERCENTUALE), testoLog("Percentuale di integraz. Cig"),
                     netta, testoLog(""));
    else
        std::memcpy(netta, quota, 7);
    movebyte_log(ctx, f, "@", netta, testoLog("Quota Oraria Contrattuale netta"), netta,
                 testoLog(""), 7);

    // 13. The net hourly pay (the additional pays' quotas are not available: see above).
    char pagaNetta[7];
    std::memcpy(pagaNetta, netta, 7);
    movebyte_log(ctx, f, "@", pagaNetta, testoLog("Paga Netta"), netta,
                 testoLog("Quota Oraria Contrattuale Netta"), 7);

    // 14. The hourly ceiling.
    char orario[7];
    scrivi(orario, massimale);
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
    div_buf_log(ctx, f, "@", orario, testoLog("Massimali CIG"), ore, testoLog(testoOre), orario,
                testoLog("Quota Oraria Massimale"));

    // 16. The lower of the two.
    if (leggi(orario) < leggi(pagaNetta)) {
        if (ctx->interruttore == 0) {
            std::string testo =
                "L'integrazione salariale calcolata sulla retribuzione effettiva (Paga oraria x % "
                "integrazione salariale x n. ore) \xe8 maggiore del massimale CIG.\nDi conseguenza, "
                "sar\xe0 applicato il massimale.";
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
                     testoLog("Minore tra Paga Netta e Quota Oraria Massimale"), orario,
                     testoLog(""), 7);
        setDec(r, rcb::RCB_PERCENTUALE, Dec{});
    } else {
        ctx->interruttore = 0;
        movebyte_log(ctx, f, "@", pds::posto(r, rcb::RCB_IMPORTO_UNITARIO),
                     testoLog("Minore tra Paga Netta e Quota Oraria Massimale"), pagaNetta,
                     testoLog(""), 7);
        if (percentualeRiga(r).zero())
            std::memcpy(pds::posto(r, rcb::RCB_PERCENTUALE), legali.percentuale, 7);
    }
    return importoFinale();
}

}  // namespace kal::payslip
