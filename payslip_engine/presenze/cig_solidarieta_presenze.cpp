#include "payslip_engine/presenze/cig_solidarieta_presenze.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace eb = pds::evcigbs;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rb = pds::rbuste;
namespace rcb = pds::riga_causale_busta;
namespace rp = pds::ripres;
using core::Dec;

bool inizia(std::string_view p, std::string_view codice) {
    return p.substr(0, codice.size()) == codice;
}

bool meseDiviso(const CalcoloBustaContext* ctx) {
    return pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
}

bool meseBusta(const CalcoloBustaContext* ctx, int anno, int mese) {
    return anno == ctx->annoRiferimento && mese == ctx->meseRiferimento;
}

// Whether an event that falls on day `giorno` of month `mese`/`anno` is paid in this payslip: the
// events of another month when they pass to the payslip after it; those of the payslip's own
// month always, or for a company that splits the month the ones it keeps.
bool delPeriodoBusta(const CalcoloBustaContext* ctx, int anno, int mese, int giorno,
                     const char* evento) {
    if (!meseBusta(ctx, anno, mese))
        return fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, giorno, evento, 'P') == 1;
    return !meseDiviso(ctx) ||
           fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, giorno, evento, 'C') == 1;
}

// One periodic event of the summary: its first day of the month, its end date and its code.
struct EventoPeriodico {
    int giorno = 0;
    int32_t fine = 0;
    int codice = 0;
};

// The employee's summary of month `mese`/`anno` into `riepilogo`; false, told, when the archive
// cannot be opened or the month has none.
bool leggiRiepilogo(const CalcoloBustaContext* ctx, int anno, int mese,
                    std::vector<char>& riepilogo) {
    isam::ArchivioAperto archivio("ripres", 'r', 'm');
    if (!archivio) {
        sbErroreAperturaArchivio("ripres", archivio.errore());
        return false;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), rp::RP_TIPO, 'R');
    pds::setIntero(r.data(), rp::RP_ANNO, anno);
    pds::setIntero(r.data(), rp::RP_MESE, mese);
    pds::setIntero(r.data(), rp::RP_DIPENDENTE, pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE));
    const int rc = archivio.leggiEsatto(r);
    if (rc != 0) {
        sbErroreAperturaArchivio("ripres", rc);
        return false;
    }
    riepilogo.assign(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    std::memcpy(riepilogo.data(), r.data(), std::min(r.size(), riepilogo.size()));
    return true;
}

// The periodic events of the summary up to the first empty entry, a repeated event merged into
// its first entry: the later entry gives its end date to it and is dropped.
std::vector<EventoPeriodico> eventiPeriodici(const char* riepilogo) {
    std::vector<EventoPeriodico> eventi;
    for (int i = 0; i < rp::EVENTI_PERIODICI; ++i) {
        EventoPeriodico e{pds::intero(riepilogo, rp::RP_EVP_INIZIO, i),
                          pds::data(riepilogo, rp::RP_EVP_FINE, i),
                          pds::intero(riepilogo, rp::RP_EVP_CODICE, i)};
        if (e.giorno == 0 || e.codice == 0) break;
        bool unito = false;
        for (EventoPeriodico& prima : eventi)
            if (prima.codice == e.codice) {
                prima.fine = e.fine;
                unito = true;
                break;
            }
        if (!unito) eventi.push_back(e);
    }
    return eventi;
}

// The period of a periodic event in its month: from its first day to its end date, or to the
// month's last day when it goes on after the month (`finoAFineMese` false keeps the end date).
void periodo(const EventoPeriodico& e, int anno, int mese, bool finoAFineMese, int32_t* inizio,
             int32_t* fine) {
    *inizio = core::numeroGiorno(anno, mese, e.giorno);
    const core::DataCivile f = core::dataDaNumero(e.fine);
    *fine = !finoAFineMese || (f.anno == anno && f.mese == mese)
                ? e.fine
                : core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
}

VoceRaccolta* voceDi(VoceRaccolta* tabella, int posti, int causale) {
    for (int k = 0; k < posti; ++k)
        if (tabella[k].causale == causale) return &tabella[k];
    return nullptr;
}

// The gathered quantity of an item, taken out of its entry so that a further period of the same
// item does not pay it again.
Dec prendiQuantita(VoceRaccolta* v) {
    if (v == nullptr) return Dec{};
    const Dec q = Dec::carica(v->quantita, 7);
    Dec{}.salva(v->quantita, 7);
    return q;
}

// The common start of a wage-supplement or solidarity row: item, kind 'C', quantity; the dated
// items take the period.
void impostaRiga(CalcoloBustaContext* ctx, int n, int causale, Dec quantita, Dec aliquota,
                 const char* definizione, int32_t inizio, int32_t fine) {
    char* r = riga(ctx, n);
    sbAzzeraRigaCausale(ctx->righeCausali[0], n);
    scriviParola(r, rcb::RCB_CODICE, causale);
    pds::setLettera(r, rcb::RCB_TIPO, 'C');
    pds::setDec(r, rcb::RCB_PERCENTUALE, aliquota);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
    pds::setDec(r, rcb::RCB_ORE, quantita);
    if (fnIsCausaleDatata(definizione) == 1) {
        pds::setData(r, rcb::RCB_DATA_INIZIO, inizio);
        pds::setData(r, rcb::RCB_DATA_FINE, fine);
    }
}

// The payslip's link of a CIG item to its event for the period. A link built in this
// development (not yet confirmed) only takes the new period; a confirmed one is built again,
// keeping its accrual classes and its monthly ceiling.
void collegaEventoCig(char* busta, RaccoltaEventiMese& tabelle, const std::string& p, int causale,
                      int evento, int32_t inizio, int32_t fine) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(0, percorso) < 1) return;
    std::vector<char> record(static_cast<std::size_t>(ev_cig_busta::LUNGHEZZA), '\0');
    const int letto = fnLeggiRecordEvCigBs(percorso, busta, causale, record.data());
    if (letto < 0) return;
    char* r = record.data();
    if (letto == 1 && pds::lettera(r, eb::EB_STATO) != 'S') {
        pds::setData(r, eb::EB_DATA_INIZIO, inizio);
        pds::setData(r, eb::EB_DATA_FINE, fine);
        fnScriviRecordEvCigBs(percorso, r);
        return;
    }
    char ferie = ' ', ratei = ' ';
    Dec massimale;
    int progressivo = 0;
    if (letto == 1) {
        ferie = pds::lettera(r, eb::EB_MATURAZIONE_FERIE);
        ratei = pds::lettera(r, eb::EB_MATURAZIONE_RATEI);
        massimale = pds::dec(r, eb::EB_MASSIMALE);
        progressivo = pds::intero(r, eb::EB_PROGRESSIVO);
        fnEliminaRecordEvCigBs(percorso, busta, causale);
    }
    fnAzzeraRecordEvCigBs(r);
    sbChiaveEvCigBs(busta, r);
    pds::setLettera(r, eb::EB_FLAG_96, 'N');
    pds::setLettera(r, eb::EB_STATO, 'N');
    pds::setLettera(r, eb::EB_MATURAZIONE_FERIE, ferie);
    pds::setLettera(r, eb::EB_MATURAZIONE_RATEI, ratei);
    pds::setDec(r, eb::EB_MASSIMALE, massimale);
    const int tipo = fnTipoCausaleCIG(p.c_str());
    pds::setIntero(r, eb::EB_TIPO_CIG, tipo);
    if (tipo == 0) return;
    if (progressivo < 1) progressivo = fnProssimoNumeroEvCigBs(percorso, busta, tipo);
    if (progressivo < 1) return;
    pds::setIntero(r, eb::EB_PROGRESSIVO, progressivo);
    pds::setIntero(r, eb::EB_CAUSALE, causale);
    const VoceRaccolta* v = voceDi(tabelle.cigo, VOCI_CIG_RACCOLTE, causale);
    if (v == nullptr) v = voceDi(tabelle.cigs, VOCI_CIG_RACCOLTE, causale);
    if (v == nullptr) v = voceDi(tabelle.assci, VOCI_CIG_RACCOLTE, causale);
    pds::setIntero(r, eb::EB_EVENTO_PRESENZE, v != nullptr && v->evento != 0 ? v->evento : evento);
    pds::setData(r, eb::EB_DATA_INIZIO, inizio);
    pds::setData(r, eb::EB_DATA_FINE, fine);
    fnScriviRecordEvCigBs(percorso, r);
}

// The events of kind `tipo` (1 CIG, 2 solidarity) met in a walk of the sheet, read once each:
// the record of an accepted one, empty for one of another kind.
class EventiDelTipo {
  public:
    explicit EventiDelTipo(int tipo) : tipo_(tipo) {}
    const std::vector<char>* leggi(int codice) {
        for (const auto& [c, e] : letti_)
            if (c == codice) return e.empty() ? nullptr : &e;
        std::vector<char> e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        if (fnLeggiEventoCigSolidarieta(codice, e.data(), tipo_) != 1) e.clear();
        letti_.emplace_back(codice, std::move(e));
        return letti_.back().second.empty() ? nullptr : &letti_.back().second;
    }

  private:
    int tipo_;
    std::vector<std::pair<int, std::vector<char>>> letti_;
};

// A day's event: the first slot whose event is of the walk's kind, is not the periodic event
// that covers the day and is paid in this payslip; 0 when none.
int eventoDelGiorno(const CalcoloBustaContext* ctx, const char* giorno, EventiDelTipo& tipo,
                    const std::vector<EventoPeriodico>& periodici, int anno, int mese, int g,
                    std::vector<char>& evento) {
    const int32_t data = core::numeroGiorno(anno, mese, g);
    for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
        const int codice = pds::intero(giorno, pr::PR_EVENTO, k);
        if (codice == 0) continue;
        bool coperto = false;
        for (const EventoPeriodico& e : periodici)
            if (e.codice == codice && e.giorno <= g && (e.fine == 0 || data <= e.fine))
                coperto = true;
        if (coperto) continue;
        const std::vector<char>* letto = tipo.leggi(codice);
        if (letto == nullptr || !delPeriodoBusta(ctx, anno, mese, g, letto->data())) continue;
        evento = *letto;
        return codice;
    }
    return 0;
}

// The walk of the employee's sheet for month `mese`/`anno`: consecutive days with the same event
// of kind `tipo` form a run, handed to `sviluppa` (event record, first and last day) when another
// event starts, when a working weekday without such an event closes it, and at the end. A CIG
// run survives one working day after its last day; a solidarity run closes at the first.
template <typename Sviluppo>
void corseGiornaliere(CalcoloBustaContext* ctx, const char* riepilogo, int tipo, int anno, int mese,
                      Sviluppo sviluppa) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) {
        sbErroreAperturaArchivio("pres", pres.errore());
        return;
    }
    const std::vector<EventoPeriodico> periodici = eventiPeriodici(riepilogo);
    EventiDelTipo eventiTipo(tipo);
    const char* busta = ctx->recordBusta;
    const bool proprio = meseBusta(ctx, anno, mese);
    const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    std::vector<char> eventoCorsa;
    int corsa = 0;
    int32_t primo = 0, ultimo = 0;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const auto chiudi = [&] {
        if (corsa != 0) sviluppa(eventoCorsa.data(), primo, ultimo);
        corsa = 0;
    };
    for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g) {
        const int32_t data = core::numeroGiorno(anno, mese, g);
        if (proprio && ((dal != 0 && data < dal) || (al != 0 && data > al))) continue;
        char* r = giorno.data();
        if (leggiGiornoFoglio(pres, giorno, dipendente, anno, mese, g) != 0) continue;
        const int codice = eventoDelGiorno(ctx, r, eventiTipo, periodici, anno, mese, g, evento);
        if (codice != 0) {
            if (codice != corsa) {
                chiudi();
                corsa = codice;
                eventoCorsa = evento;
                primo = data;
            }
            ultimo = data;
            continue;
        }
        const int settimana = core::giornoSettimana(data);
        const bool lavorativo = pds::lettera(r, pr::PR_FESTIVO) == 'N' && settimana < 6;
        if (corsa != 0 && lavorativo && (tipo != 1 || data - ultimo > 1)) chiudi();
    }
    chiudi();
}

}  // namespace

int fnSviluppaCigEvento(CalcoloBustaContext* ctx, char* busta, RaccoltaEventiMese& tabelle,
                        int causale, int evento, int32_t inizio, int32_t fine, int n) {
    std::vector<char> definizione;
    if (!leggiDefinizioneCausale(causale, definizione)) return 0;
    const std::string p(pds::testo(definizione.data(), ca::CA_CLASSE));
    // The personalisation is blank-filled to its six characters: the five-letter fund codes are
    // the field's first five with nothing after them.
    const std::string_view codice(p.data(), p.find_last_not_of(std::string_view(" \0", 2)) + 1);
    if (!inizia(p, "CIG") && codice != "CGSFI" && codice != "CGDFI" && !inizia(p, "ASSCI"))
        return 0;
    if (ctx->tabelle.codiceRetribuzioneQualifica[0] == 'D') {
        fnMessaggioBusta(15, 23, 0, 12, "Non pu\xf2 essere erogata la C.I.G. per i dirigenti.");
        return 0;
    }
    if (fnIsCausaleCIG(p.c_str()) == 1)
        collegaEventoCig(busta, tabelle, p, causale, evento, inizio, fine);

    if (n < 0 || n >= riga_causale::NUMERO_RIGHE) return 0;
    VoceRaccolta* voce = nullptr;
    if (inizia(p, "CIGO"))
        voce = voceDi(tabelle.cigo, VOCI_CIG_RACCOLTE, causale);
    else if (inizia(p, "CIGS") || inizia(p, "CIGDE"))
        voce = voceDi(tabelle.cigs, VOCI_CIG_RACCOLTE, causale);
    else if (inizia(p, "ASSCI"))
        voce = voceDi(tabelle.assci, VOCI_CIG_RACCOLTE, causale);
    else
        return 0;  // the fund kinds have their row from the month's events
    const Dec quantita = prendiQuantita(voce);
    if (quantita.zero()) return 0;
    // The rate is the supplement's integration percentage of the period's general table.
    impostaRiga(ctx, n, causale, quantita, Dec::carica(ctx->tabelle.aliquotaTabellaGenerale, 7),
                definizione.data(), inizio, fine);
    return 1;
}

int sbCigGiornalieraDaPresenze(CalcoloBustaContext* ctx, char* busta, RaccoltaEventiMese& tabelle,
                               const char* riepilogo, int* righe, int anno, int mese) {
    corseGiornaliere(
        ctx, riepilogo, 1, anno, mese, [&](const char* evento, int32_t inizio, int32_t fine) {
            if (fnSviluppaCigEvento(ctx, busta, tabelle, pds::intero(evento, ev::EV_CAUSALE),
                                    pds::intero(evento, ev::EV_CODICE), inizio, fine,
                                    *righe) == 1 &&
                fnTipoEventoCig(evento) != -1)
                ++*righe;
        });
    return 0;
}

int sbCausaliCigDaPresenze(CalcoloBustaContext* ctx, const RaccoltaEventiMese& raccolta, int anno,
                           int mese, int* righe) {
    std::vector<char> riepilogo;
    if (!leggiRiepilogo(ctx, anno, mese, riepilogo)) return 0;
    TabellaEventiAperta eventi;
    if (!eventi.aperta()) return 0;
    RaccoltaEventiMese tabelle = raccolta;
    const bool cigo = tabelle.cigo[0].causale != 0;
    const bool cigs = tabelle.cigs[0].causale != 0;
    const bool assci = tabelle.assci[0].causale != 0;
    char* busta = ctx->recordBusta;
    std::vector<char> evento;
    for (const EventoPeriodico& e : eventiPeriodici(riepilogo.data())) {
        if (!eventi.leggi(e.codice, evento)) continue;
        const char* d = evento.data();
        if (!delPeriodoBusta(ctx, anno, mese, e.giorno, d)) continue;
        const int tipo = fnTipoEventoCig(d);
        const bool sviluppa = tipo == -1 || (tipo == 1 && cigo) ||
                              ((tipo == 2 || tipo == 3) && cigs) || (tipo == 4 && assci);
        if (!sviluppa) continue;
        int32_t inizio = 0, fine = 0;
        periodo(e, anno, mese, true, &inizio, &fine);
        if (fnSviluppaCigEvento(ctx, busta, tabelle, pds::intero(d, ev::EV_CAUSALE), e.codice,
                                inizio, fine, *righe) == 1 &&
            tipo != -1)
            ++*righe;
    }
    sbCigGiornalieraDaPresenze(ctx, busta, tabelle, riepilogo.data(), righe, anno, mese);
    return 1;
}

int fnRigaSolidarieta(CalcoloBustaContext* ctx, VoceRaccolta* solidarieta, const char* evento,
                      int32_t inizio, int32_t fine, int n) {
    if (n < 0 || n >= riga_causale::NUMERO_RIGHE) return 0;
    const int causale = pds::intero(evento, ev::EV_CAUSALE);
    std::vector<char> definizione;
    if (!leggiDefinizioneCausale(causale, definizione)) return 0;
    if (pds::testo(evento, ev::EV_MARCA) != "SOL") return 0;
    const Dec quantita = prendiQuantita(voceDi(solidarieta, VOCI_SOLIDARIETA_RACCOLTE, causale));
    if (quantita.zero()) return 0;
    impostaRiga(ctx, n, causale, quantita, Dec{}, definizione.data(), inizio, fine);
    // The row of a solidarity slot whose fund event is not chosen yet is remembered for the
    // slot's window.
    const std::string_view p = pds::testo(definizione.data(), ca::CA_CLASSE);
    for (int k = 0; k < 3 && ctx->recordRBuste != nullptr; ++k) {
        const char codice[] = {'S', 'O', 'L', 'I', 'D', static_cast<char>('1' + k)};
        if (p != std::string_view(codice, 6)) continue;
        if (pds::intero(ctx->recordRBuste, rb::RB_EVENTO_FONDO, k) == 0)
            pds::setIntero(ctx->recordRBuste, rb::RB_RIGA_SOLIDARIETA, n, k);
    }
    return 1;
}

int sbSolidarietaGiornalieraDaPresenze(CalcoloBustaContext* ctx, VoceRaccolta* solidarieta,
                                       const char* riepilogo, int* righe, int anno, int mese) {
    corseGiornaliere(ctx, riepilogo, 2, anno, mese,
                     [&](const char* evento, int32_t inizio, int32_t fine) {
                         if (fnRigaSolidarieta(ctx, solidarieta, evento, inizio, fine, *righe) == 1)
                             ++*righe;
                     });
    return 0;
}

int sbCausaliSolidarietaDaPresenze(CalcoloBustaContext* ctx, const RaccoltaEventiMese& raccolta,
                                   int anno, int mese, int* righe) {
    std::vector<char> riepilogo;
    if (!leggiRiepilogo(ctx, anno, mese, riepilogo)) return 0;
    TabellaEventiAperta eventi;
    if (!eventi.aperta()) return 0;
    std::array<VoceRaccolta, VOCI_SOLIDARIETA_RACCOLTE> tabella{};
    std::copy(std::begin(raccolta.solidarieta), std::end(raccolta.solidarieta), tabella.begin());
    std::vector<char> evento;
    std::vector<char> solidale(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    for (const EventoPeriodico& e : eventiPeriodici(riepilogo.data())) {
        if (!eventi.leggi(e.codice, evento)) continue;
        if (fnLeggiEventoCigSolidarieta(e.codice, solidale.data(), 2) != 1) continue;
        if (!delPeriodoBusta(ctx, anno, mese, e.giorno, evento.data())) continue;
        int32_t inizio = 0, fine = 0;
        periodo(e, anno, mese, false, &inizio, &fine);
        if (fnRigaSolidarieta(ctx, tabella.data(), evento.data(), inizio, fine, *righe) == 1)
            ++*righe;
    }
    sbSolidarietaGiornalieraDaPresenze(ctx, tabella.data(), riepilogo.data(), righe, anno, mese);
    return 1;
}

}  // namespace kal::payslip
