#include "payslip_engine/causali/festivita_contratto.hpp"

#include <cstring>
#include <string_view>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/tabella_cassa_edile_valida.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/presenze/valore_modo_paga.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;

// A holiday row with its quantity; a row that cannot be put in place is left out.
void rigaFestivita(CalcoloBustaContext* ctx, const char* personalizzazione, Dec q) {
    int n = -1;
    if (fnInserisciCausalePersonalizzazione(ctx, personalizzazione, &n, 6) != 1 || n < 0) return;
    char* r = payslip::riga(ctx, n);
    std::memcpy(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), personalizzazione, 6);
    setDec(r, rcb::RCB_ORE, q);
}

bool manuale(const CalcoloBustaContext* ctx, std::string_view codice) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = payslip::riga(ctx, n);
        if (bloccata(r) && pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == codice) return true;
    }
    return false;
}

}  // namespace

void sbCausaliFestivitaDaContratto(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    if (pds::lettera(a, di::DIP_ORE_DICHIARATE) == 'S' || pds::lettera(a, di::DIP_1831) == 'S')
        return;
    char contratto[DIMENSIONE_RECORD] = {};
    const int codiceContratto = pds::intero(a, di::DIP_CONTRATTO);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, codiceContratto);
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(a, di::DIP_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(codiceContratto, 0, '1', "/usr/pag/base/tabco",
                                            contratto, 1) != 1)
        return;
    const GiorniCalendarioPeriodo& g = ctx->giorniCalendario;
    const int c = g.quattroNovembre, rr = g.giorniR, f = g.festivi, s = g.festiviSabato;
    int e = g.festiviDomenica;
    if (c == -1 || rr == -1 || f == -1 || e == -1) return;
    if (ctx->mensilitaAggiuntive.bloccoRigheFestivita != 0) return;

    const char modoPaga = pds::lettera(a, di::DIP_CLASSE_ORARIO);
    const bool regola664 = pds::lettera(a, di::DIP_MODO_RIPROPORZIONE) == 'S';
    // Liberation Day 2011, declared a paid holiday for that year only.
    const int anno =
        ctx->annoRiferimento != 0 ? ctx->annoRiferimento : pds::intero(busta, bu::BU_ANNO);
    const int mese =
        ctx->meseRiferimento != 0 ? ctx->meseRiferimento : pds::intero(busta, bu::BU_MESE);
    if (anno == 2011 && mese == 4 &&
        fnConfrontaDataMeseAnno(pds::posto(a, di::DIP_DATA_ASSUNZIONE), 2011, 4, 25) <= 0) {
        const int32_t giorno = core::numeroGiorno(2011, 4, 25);
        if (ctx->gestionePresenze == 0) {
            const core::DataCivile t = core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
            if (t.anno == 0 || (t.anno == pds::intero(busta, bu::BU_ANNO) &&
                                t.mese == pds::intero(busta, bu::BU_MESE) && t.giorno >= 25))
                ++e;
        } else if (modoPaga == '3' && regola664 &&
                   pds::data(busta, bu::BU_PERIODO_INIZIO) <= giorno &&
                   pds::data(busta, bu::BU_PERIODO_FINE) >= giorno) {
            e = pds::intero(busta, bu::BU_FESTIVITA_MESE) + 1;
        }
    }
    if (ctx->gestionePresenze == 0) pds::setIntero(busta, bu::BU_FESTIVITA_MESE, e);

    const bool manualeH = manuale(ctx, "FERETH");
    const bool manualeG = manuale(ctx, "FERETG");
    const Dec oreGiorno = pds::dec(a, di::DIP_ORE_GIORNALIERE);
    const bool cassaEdile =
        fnTabellaCassaEdileValida(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE)) != 0;
    const char* codicePaga = ctx->tabelle.codiceRetribuzioneQualifica;
    const bool d2 = codicePaga[0] == 'D' && codicePaga[1] == '2';
    auto totale = [&](bool conE) {
        if (conE && e != 0) {
            pds::setIntero(busta, bu::BU_FESTIVITA_DOMENICA, e);
            return e + f;
        }
        return f;
    };

    if (modoPaga == '1' ||
        (fnDipendenteConImportoFisso(ctx) != 0 && pds::lettera(a, di::DIP_TIPO_PART_TIME) == 'R')) {
        const int n = totale(true);
        if (n != 0 && !manualeH) {
            const Dec q1 = pds::dec(contratto, tc::TC_FESTIVITA_QUANTITA, 0);
            const Dec q2 = pds::dec(contratto, tc::TC_FESTIVITA_QUANTITA, 1);
            const Dec q3 = pds::dec(contratto, tc::TC_FESTIVITA_QUANTITA, 2);
            Dec q;
            if (q1.zero() && q2.zero() && q3.zero()) {
                q = Dec::daIntero(n) * oreGiorno;
            } else {
                char limite[7], parte[7];
                scrivi(limite, oreGiorno);
                const int conteggi[3] = {f - s, s, e};
                for (int i = 0; i < 3; ++i) {
                    if (conteggi[i] <= 0) continue;
                    scrivi(parte, Dec{});
                    sbValoreProporzionatoModoPaga(
                        ctx, pds::posto(contratto, tc::TC_FESTIVITA_QUANTITA, i), conteggi[i], a,
                        limite, parte);
                    q += leggi(parte);
                }
            }
            rigaFestivita(ctx, "FERETH", q);
        }
        if (rr != 0 && !cassaEdile) rigaFestivita(ctx, "FERSOH", Dec::daIntero(rr) * oreGiorno);
        if (c != 0) rigaFestivita(ctx, "FECSOH", Dec::daIntero(c) * oreGiorno);
    } else if (modoPaga == '2') {
        const int n = totale(true);
        if (n != 0 && !manualeG) rigaFestivita(ctx, "FERETG", Dec::daIntero(n));
        if (rr != 0 && !cassaEdile) rigaFestivita(ctx, "FERSOG", Dec::daIntero(rr));
        if (c != 0) rigaFestivita(ctx, "FECSOG", Dec::daIntero(c));
    } else if (modoPaga == '3') {
        if (regola664) {
            if (f != 0) rigaFestivita(ctx, "FEFIG ", Dec::daIntero(f));
            if (e != 0 && !d2 && !manualeG) {
                pds::setIntero(busta, bu::BU_FESTIVITA_DOMENICA, e);
                rigaFestivita(ctx, "FERETG", Dec::daIntero(e));
            }
        } else {
            const int n = totale(!d2);
            if (n != 0 && !manualeG) rigaFestivita(ctx, "FERETG", Dec::daIntero(n));
        }
        if (rr != 0) rigaFestivita(ctx, "FERSOG", Dec::daIntero(rr));
        if (c != 0) rigaFestivita(ctx, "FECSOG", Dec::daIntero(c));
    }
}

}  // namespace kal::payslip
