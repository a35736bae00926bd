#include "payslip_engine/ferie/festivita_infortunio.hpp"

#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/conteggi_infortunio.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dp = pds::dip;
namespace ev = pds::eventi;
namespace inf = pds::infor;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

bool inizia(const char* r, std::string_view testo) {
    return std::string_view(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), testo.size()) == testo;
}

// The row of an item (found by its code, else the first free row filled from its definition);
// -1 when the item has no definition (reported).
int rigaVoce(CalcoloBustaContext* ctx, const char* personalizzazione) {
    char def[DIMENSIONE_RECORD];
    if (fnLeggiCausalePersonalizzazione(personalizzazione, def) != 1) return -1;
    const int codice = pds::intero(def, ca::CA_CODICE);
    int n = 0;
    for (; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int c = codiceRiga(ctx, n);
        if (c == codice) return n;
        if (c < 1) break;
    }
    char* r = riga(ctx, n);
    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    scriviParola(r, rcb::RCB_CODICE, codice);
    fnRicaricaRigaCausale(ctx, n);
    pds::setLettera(r, rcb::RCB_TIPO, 'C');
    return n;
}

void ricalcola(char* r) {
    pds::setDec(r, rcb::RCB_IMPORTO,
                pds::dec(r, rcb::RCB_IMPORTO_UNITARIO) * pds::dec(r, rcb::RCB_ORE));
}

void imposta(char* r, Dec tariffa) {
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, tariffa);
    ricalcola(r);
    pds::setLettera(r, rcb::RCB_BLOCCATA, tariffa.zero() ? 0 : 1);
}

// Takes the holidays off a row that has a quantity; a holiday-pay row left without one loses
// its unit value. Any other row without a quantity keeps its amount as it stands.
void togli(char* r, Dec q, bool azzeraTariffa) {
    if (!pds::dec(r, rcb::RCB_ORE).zero())
        pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) - q);
    else if (azzeraTariffa)
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
    else
        return;
    ricalcola(r);
}

}  // namespace

int fnPersonalizzazioneInEventi(CalcoloBustaContext* ctx, const char* testo, int primo,
                                int ultimo) {
    if (primo <= 0 || ultimo <= 0) return 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    const std::string_view t(testo);
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    std::vector<char> r(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    for (int g = core::dataDaNumero(primo).giorno; g <= core::dataDaNumero(ultimo).giorno; ++g) {
        if (leggiGiornoFoglio(pres, r, dipendente, anno, mese, g) != 0) continue;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            const int evento = pds::intero(r.data(), pr::PR_EVENTO, k);
            if (evento == 0) continue;
            char e[DIMENSIONE_RECORD] = {};
            if (fnLeggiTabellaEventi(evento, e) != 1) continue;
            const int causale = pds::intero(e, ev::EV_CAUSALE);
            char def[DIMENSIONE_RECORD];
            if (causale == 0 ||
                labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, def, 1) < 1)
                continue;
            if (pds::inizia(def, ca::CA_CLASSE, t)) return 1;
        }
    }
    return 0;
}

int fnFestivitaDuranteInfortunio(CalcoloBustaContext* ctx, const char* p, int* trovato,
                                 char* lavoro) {
    (void)trovato;
    Dec{}.salva(lavoro, 7);
    const char* a = ctx->anagraficaDipendente;
    const char* b = ctx->recordBusta;
    // A building worker whose three INFED values are all below 1 has his holidays valued at the
    // pay less the waiting day's rate and split by the statement's periods.
    const bool edile = pds::intero(b, bu::BU_CODICE_CASSA_EDILE) != 0;
    bool banda = edile;
    for (const auto& v : ctx->infortunioEdile.aliquoteInfed)
        if (!(Dec::carica(v, 7) < Dec::daIntero(1))) banda = false;
    const int k = fnDipendentePartTimeMese(ctx);
    if (k == 1 && banda) return 1;
    const int tabella = pds::intero(a, dp::DIP_TABELLA_INFORTUNI);
    std::vector<char> t(DIMENSIONE_RECORD, '\0');
    if (tabella == 0 || labor::svc4::LeggiArchivioLire_Euro(tabella, 0, '1', "/usr/pag/base/tabina",
                                                            t.data(), 1) < 1)
        return 1;
    const bool ore = pds::lettera(a, dp::DIP_CLASSE_ORARIO) == '1' ||
                     (fnDipendentePartTime(ctx) == 1 && (banda || k == 0));
    Dec paga = pds::dec(b, ore ? bu::BU_PAGA_ORARIA : bu::BU_PAGA_GIORNALIERA);
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return 1;
    }
    const int32_t dal = pds::data(p, inf::IF_INIZIO);
    const int32_t al = pds::data(p, inf::IF_FINE);
    int fefig = -1, feret = -1, careif = -1;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1; ++n) {
        const char* r = riga(ctx, n);
        if (inizia(r, "FEFIG")) {
            if (banda || fnPersonalizzazioneInEventi(ctx, "FEFIG", dal, al) == 1) fefig = n;
        } else if ((inizia(r, "FERETG") || inizia(r, "FERETH")) &&
                   pds::lettera(r, rcb::RCB_BLOCCATA) != 1) {
            const std::string propria(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), 6);
            if (banda || fnPersonalizzazioneInEventi(ctx, propria.c_str(), dal, al) == 1) feret = n;
        } else if (inizia(r, "CAREIF")) {
            careif = n;
        }
    }
    if (feret < 0) feret = fefig;
    if (feret >= 0 && feret != fefig) {
        char* r = riga(ctx, feret);
        pds::setDec(
            r, rcb::RCB_IMPORTO_UNITARIO,
            pds::dec(b, inizia(r, "FERETH") ? bu::BU_PAGA_ORARIA : bu::BU_PAGA_GIORNALIERA));
    }
    const Dec oreGiorno = pds::dec(a, dp::DIP_ORE_GIORNALIERE);
    auto quantita = [&](int giorni, const char* r) {
        const Dec q = Dec::daIntero(giorni);
        return pds::lettera(r, rcb::RCB_UNITA) == 'H' ? q * oreGiorno : q;
    };
    // The holiday pay gives up the holidays in its own unit: a month's pay stays as it is, a
    // daily pay takes hours back to days.
    auto togliDaFeret = [&](Dec q) {
        if (feret < 0) return;
        char* r = riga(ctx, feret);
        const char unita = pds::lettera(r, rcb::RCB_UNITA);
        if (unita == 'M') return;
        if (unita == 'G' && ore) q = valori::dividi(q, oreGiorno);
        togli(r, q, true);
    };
    // The pays of the event's month, for a company that pays the month's events at them.
    const int meseBusta = pds::intero(b, bu::BU_MESE);
    const bool pagheEvento =
        fnIsRecordVConValoreDiverso(ctx->recordDitta, meseBusta, core::dataDaNumero(dal).mese,
                                    core::dataDaNumero(al).mese) != 0;
    // The Cassa Edile table's holiday option (TCE_FESTIVI_INFORTUNIO, as the base tables copied
    // it): the holidays of the statement's periods count as band days, and come off the holiday
    // pay by the calendar.
    const bool festiviFasce = ctx->tabelle.cassaEdile.caratteri[3] == 'S';

    // The holidays within the injury.
    if (const int festivi = pds::intero(p, inf::IF_FESTIVI_ASSENZA); festivi > 0) {
        const int n = rigaVoce(ctx, ore ? "FEINFH" : "FEINFG");
        if (n >= 0) {
            char* r = riga(ctx, n);
            Dec oraria = pds::dec(b, bu::BU_PAGA_ORARIA);
            Dec giornaliera = pds::dec(b, bu::BU_PAGA_GIORNALIERA);
            if (pagheEvento) {
                char o[7], g[7];
                fnScorriBustePerEvento(ctx, nullptr, o, g, codiceRiga(ctx, n));
                oraria = Dec::carica(o, 7);
                giornaliera = Dec::carica(g, 7);
                paga = ore ? oraria : giornaliera;
            }
            const Dec q = quantita(festivi, r);
            pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) + q);
            if (banda) {
                // At the pay less the waiting day's rate; the waiting days keep the holiday.
                Dec tariffa = pds::lettera(r, rcb::RCB_UNITA) == 'G' ? giornaliera : oraria;
                if (careif >= 0) {
                    const char* c = riga(ctx, careif);
                    tariffa = tariffa - valori::dividi(pds::dec(c, rcb::RCB_IMPORTO),
                                                       pds::dec(c, rcb::RCB_ORE));
                }
                togliDaFeret(q);
                imposta(r, tariffa);
            } else {
                // At the statement's amount, taken off the month's holiday items and the
                // waiting days.
                imposta(r, valori::dividi(pds::dec(p, inf::IF_IMPORTO_FESTIVI_ASSENZA),
                                          pds::dec(r, rcb::RCB_ORE)));
                if (fefig >= 0) togli(riga(ctx, fefig), q, false);
                if (careif >= 0) togli(riga(ctx, careif), q, false);
                if (feret >= 0 && feret != fefig) togli(riga(ctx, feret), q, true);
            }
        }
    }
    // The holidays the calendar shows in each of the statement's periods come off the holiday
    // pay of a building worker whose fund counts them as band days.
    if (feret >= 0 && edile && festiviFasce) {
        int conteggi[5];
        sbGiorniFestiviPeriodi(ctx, p, conteggi);
        for (const int c : conteggi)
            if (c > 0) togliDaFeret(ore ? Dec::daIntero(c) * oreGiorno : Dec::daIntero(c));
    }
    if (banda) {
        // The holidays of each period, at the part of the pay the insurer does not cover.
        for (int f = 0; f < 5; ++f) {
            const int festivi = pds::intero(p, inf::IF_FESTIVI_FASCIA, f);
            if (festivi <= 0) continue;
            char voce[7];
            std::snprintf(voce, sizeof voce, "%s%d", ore ? "FEINH" : "FEING", f + 1);
            const int n = rigaVoce(ctx, voce);
            if (n < 0) continue;
            char* r = riga(ctx, n);
            if (pagheEvento) {
                char o[7], g[7];
                fnScorriBustePerEvento(ctx, nullptr, o, g, codiceRiga(ctx, n));
                paga = Dec::carica(ore ? o : g, 7);
            }
            const Dec q = quantita(festivi, r);
            pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) + q);
            const Dec quota = valori::cento() - pds::dec(p, inf::IF_PERCENTUALE_PERIODO_EVENTO, f);
            pds::setDec(r, rcb::RCB_PERCENTUALE, quota);
            if (!festiviFasce) togliDaFeret(q);
            imposta(r, valori::perc(paga, quota));
        }
    } else {
        // The holidays the insurer pays.
        if (const Dec importo = pds::dec(p, inf::IF_IMPORTO_FESTIVI_INAIL); !importo.zero()) {
            const int n = rigaVoce(ctx, ore ? "FEINTH" : "FEINTG");
            if (n >= 0) {
                char* r = riga(ctx, n);
                if (const int giorni = pds::intero(p, inf::IF_GIORNI_FESTIVI_INAIL); giorni > 0) {
                    const Dec q = quantita(giorni, r);
                    pds::setDec(r, rcb::RCB_ORE, q);
                    imposta(r, valori::dividi(importo, q));
                }
            }
        }
        if (const int via = pds::intero(p, inf::IF_FESTIVI_DA_TOGLIERE); via > 0) {
            if (fefig >= 0) {
                char* r = riga(ctx, fefig);
                if (!pds::dec(r, rcb::RCB_ORE).zero()) togli(r, quantita(via, r), false);
            }
            if (feret >= 0 && feret != fefig) {
                char* r = riga(ctx, feret);
                togli(r, quantita(via, r), true);
            }
        }
    }
    // A holiday-pay row left without days goes; a holiday row only when it went below zero.
    const bool viaFeret =
        feret >= 0 && feret != fefig && pds::dec(riga(ctx, feret), rcb::RCB_ORE) <= Dec{};
    const bool viaFefig = fefig >= 0 && pds::dec(riga(ctx, fefig), rcb::RCB_ORE) < Dec{};
    if (viaFeret && viaFefig) {
        fnEliminaRigaCausale(ctx, std::max(feret, fefig));
        fnEliminaRigaCausale(ctx, std::min(feret, fefig));
    } else if (viaFeret) {
        fnEliminaRigaCausale(ctx, feret);
    } else if (viaFefig) {
        fnEliminaRigaCausale(ctx, fefig);
    }
    if (viaFeret || viaFefig) sbCompattaRigheCausali(ctx);
    return 0;
}

}  // namespace kal::payslip
