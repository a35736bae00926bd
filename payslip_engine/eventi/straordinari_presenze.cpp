#include "payslip_engine/eventi/straordinari_presenze.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/codici_straordinario.hpp"
#include "payslip_engine/presenze/fasce_straordinario.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"

namespace kal::payslip {

namespace {

namespace da = pds::dipa;
namespace ev = pds::eventi;
using core::Dec;

constexpr int CLASSI_GIORNO = 4;
constexpr int GRUPPI_EVENTO = 3;  // straordinario, maggiorazione, supplementare

// The supplementary master's marks of the day classes whose band items are the alternative ones:
// kinds 1-2 and kinds 3-4, by day class (weekday, Saturday, Sunday, holiday).
const pds::Campo* marcaAlternativa(int tipo, int classe) {
    static constexpr const pds::Campo* straordinario[CLASSI_GIORNO] = {
        &da::DA_ALTERNATIVA_STRAORDINARIO_FERIALE, &da::DA_ALTERNATIVA_STRAORDINARIO_SABATO,
        &da::DA_ALTERNATIVA_STRAORDINARIO_DOMENICA, &da::DA_ALTERNATIVA_STRAORDINARIO_FESTIVO};
    static constexpr const pds::Campo* maggiorazione[CLASSI_GIORNO] = {
        &da::DA_ALTERNATIVA_MAGGIORAZIONE_FERIALE, &da::DA_ALTERNATIVA_MAGGIORAZIONE_SABATO,
        &da::DA_ALTERNATIVA_MAGGIORAZIONE_DOMENICA, &da::DA_ALTERNATIVA_MAGGIORAZIONE_FESTIVO};
    if (tipo <= 2) return straordinario[classe];
    if (tipo <= 4) return maggiorazione[classe];
    return nullptr;
}

// 1 when the record fills any alternative band item of the kind.
int fnCausaliAlternativePresenti(const char* tabella, const CampiTipoStraordinario& c) {
    if (c.causaliAlternative == nullptr) return 0;
    for (int i = 0; i < FASCE_STRAORDINARIO; ++i)
        if (pds::intero(tabella, *c.causaliAlternative, i) != 0) return 1;
    return 0;
}

// The band limits of the entry's kind; a limit of additional hours marked 'P' is the employee's
// percentage of the period's base hours.
void sbSoglieFasce(CalcoloBustaContext* ctx, const char* supplementari, VoceStraordinario& v,
                   const CampiTipoStraordinario& c) {
    for (int i = 0; i < v.fasce; ++i) {
        if (c.sogliaPercentuale != nullptr &&
            pds::lettera(v.tabella, *c.sogliaPercentuale, i) == 'P')
            v.soglie[i] = fnSogliaSupplementarePercentuale(ctx, supplementari, v.codice, v.modo, i);
        else
            v.soglie[i] = pds::dec(v.tabella, *c.soglie, i);
    }
}

// What the tabcostr record gives the entry: its period, logic, items and limits.
void caricaVoce(CalcoloBustaContext* ctx, const char* supplementari, VoceStraordinario& v) {
    const CampiTipoStraordinario& c = campiTipoStraordinario(v.tipo);
    const char* r = v.tabella;
    v.modo = pds::intero(r, *c.modo);
    v.logica = pds::lettera(r, *c.logica);
    v.fasce = c.sogliaPercentuale != nullptr ? 3 : FASCE_STRAORDINARIO;
    const pds::Campo* marca = marcaAlternativa(v.tipo, fnClasseGiornoStraordinario(v.codice));
    const bool alternative = marca != nullptr && pds::lettera(supplementari, *marca) == 'S' &&
                             fnCausaliAlternativePresenti(r, c) == 1;
    for (int i = 0; i < v.fasce; ++i) {
        v.causali[i] = pds::intero(r, alternative ? *c.causaliAlternative : *c.causali, i);
        if (c.secondeCausali != nullptr) v.secondeCausali[i] = pds::intero(r, *c.secondeCausali, i);
        if (c.causaliEccedenza != nullptr)
            v.causaliEccedenza[i] = pds::intero(r, *c.causaliEccedenza, i);
    }
    sbSoglieFasce(ctx, supplementari, v, c);
}

std::string elenco(const bool* presenti, const char* const* nomi, int n) {
    std::string testo;
    for (int i = 0; i < n; ++i) {
        if (!presenti[i]) continue;
        if (!testo.empty()) testo += ", ";
        testo += nomi[i];
    }
    return testo;
}

}  // namespace

int sbRiportaStraordinariMaggiorazioni(CalcoloBustaContext* ctx, int* righe) {
    auto t = std::make_unique<TrasferimentoStraordinari>();

    std::vector<char> supplementari;
    const int codiceStraordinari = fnCodiceStraordinariDipendente(ctx, &supplementari);
    if (codiceStraordinari < 1) {
        fnMessaggioBusta(15, 23, 0, 12,
                         "Per gestire automaticamente gli straordinari e le maggiorazioni \xe8 "
                         "necessario inserire in anagrafica dipendente il codice sul campo "
                         "Straordinari e maggiorazioni'.");
        return -1;
    }

    // The month's entries with a valid code whose day class the contract prices, in order; the
    // day-class records are read once.
    std::array<std::vector<char>, CLASSI_GIORNO> tabelle;
    std::array<int, CLASSI_GIORNO> lette{};  // 0 not read, 1 found, -1 missing
    std::vector<VoceStraordinario> voci;
    for (const VoceEventoMese& e : ctx->presenzeMese.voci) {
        if (e.evento == 0 || fnIsCodiceStraordinario(e.causale) != 1) continue;
        const int classe = fnClasseGiornoStraordinario(e.causale);
        if (lette[classe] == 0)
            lette[classe] =
                fnLeggiTabellaStraordinariDipendente(ctx, fnLetteraGiornoStraordinario(e.causale),
                                                     codiceStraordinari, tabelle[classe]) == 1
                    ? 1
                    : -1;
        if (lette[classe] != 1) continue;
        VoceStraordinario v;
        v.codice = e.causale;
        v.tipo = fnTipoEventoStraordinario(e.causale);
        v.ore = Dec::carica(e.quantita, 7);
        v.data = e.primaData;
        v.evento = e.evento;
        v.tabella = tabelle[classe].data();
        std::vector<char> evento(ev::tracciato.lunghezza, '\0');
        if (fnLeggiTabellaEventi(e.evento, evento.data()) == 1)
            v.flagEvento = pds::lettera(evento.data(), ev::EV_RIPOSO_SETTIMANALE) == 'S' ? 1 : 0;
        caricaVoce(ctx, supplementari.data(), v);
        v.settimana = fnSettimanaDellAnno(ctx, *t, v.data, v.tabella,
                                          *campiTipoStraordinario(v.tipo).inizioSettimana);
        voci.push_back(v);
    }
    t->supplementariAnnualiAggregati = fnSupplementariAnnualiAggregati(voci);

    bool vuote[CLASSI_GIORNO][GRUPPI_EVENTO] = {};
    bool ripartita = false;
    for (int k = 0; k < static_cast<int>(voci.size()); ++k) {
        const VoceStraordinario& v = voci[static_cast<std::size_t>(k)];
        const bool conSoglie =
            std::any_of(v.soglie, v.soglie + v.fasce, [](Dec s) { return !s.zero(); });
        if (!conSoglie) {
            vuote[fnClasseGiornoStraordinario(v.codice)][(v.tipo - 1) / 2] = true;
            continue;
        }
        // A new week folds the running hours of the weeks before.
        if (v.modo == MODO_SETTIMANALE) sbConsolidaOreSospese(*t, v.settimana);
        ripartita = true;
        if (t->supplementariAnnualiAggregati && v.modo == MODO_ANNUALE &&
            (v.tipo == SUPPLEMENTARE_DIURNO || v.tipo == SUPPLEMENTARE_NOTTURNO))
            continue;
        sbRipartisciOreStraordinario(ctx, *t, voci, k);
    }
    if (t->supplementariAnnualiAggregati) sbFasceAnnualiAggregate(ctx, *t, voci);

    bool giorni[CLASSI_GIORNO] = {}, eventi[GRUPPI_EVENTO] = {};
    for (int c = 0; c < CLASSI_GIORNO; ++c)
        for (int g = 0; g < GRUPPI_EVENTO; ++g)
            if (vuote[c][g]) giorni[c] = eventi[g] = true;
    if (std::any_of(giorni, giorni + CLASSI_GIORNO, [](bool b) { return b; })) {
        static constexpr const char* nomiGiorni[] = {"feriale", "sabato", "domenica", "festivo"};
        static constexpr const char* nomiEventi[] = {"straordinario", "maggiorazione",
                                                     "supplementare"};
        const std::string testo =
            "Nella sezione 'Straordinario e maggiorazioni' della tabella contratti, indicata "
            "nell'anagrafica del dipendente, per i giorni " +
            elenco(giorni, nomiGiorni, CLASSI_GIORNO) + ", le fasce per l'evento " +
            elenco(eventi, nomiEventi, GRUPPI_EVENTO) +
            ", risultano vuote. In questo caso non \xe8 possibile riportare in automatico le "
            "causali inerenti.";
        fnMessaggioBusta(15, 23, 0, 12, testo.c_str());
    }
    if (!ripartita) return 0;

    sbConsolidaOreSospese(*t, -1);
    fnMostraMessaggiSupplementari(*t);
    fnControllaLimitiStraordinario(ctx, *t, voci, supplementari.data(), codiceStraordinari);
    return sbScriviCausaliStraordinario(ctx, *t, righe);
}

}  // namespace kal::payslip
