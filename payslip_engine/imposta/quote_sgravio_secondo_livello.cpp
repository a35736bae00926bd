#include "payslip_engine/imposta/quote_sgravio_secondo_livello.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/causali_ferie_busta.hpp"
#include "payslip_engine/imposta/detassazione_conguaglio.hpp"
#include "payslip_engine/imposta/fonti_detassazione.hpp"
#include "payslip_engine/imposta/imponibili_rapporti_precedenti.hpp"
#include "payslip_engine/imposta/tassazione_produttivita.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/quote_sgravio_usate.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace qs = pds::quote_sgravio_usate;
namespace rb = pds::rbuste;
namespace tq = pds::tabqu;
namespace lf = labor::files;
namespace fl = fondo_log;

constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr const char* ARCHIVIO_QUALIFICHE = "/usr/pag/base/tabqu";
constexpr int DIMENSIONE_CAUSA = 32, DIMENSIONE_QUALIFICA = 50;
constexpr int NUMERO_VOCI = 40, NUMERO_ELEMENTI = 22;
// The element of the wage-cost survey that carries the employer's INPS contributions.
constexpr int ELEMENTO_CONTRIBUTI_INPS = 2;
// The calculation-log fields of the employer's and the worker's quotas, class A and class T.
constexpr int LOG_DATORE_A = 77, LOG_LAVORATORE_A = 78, LOG_DATORE_T = 79, LOG_LAVORATORE_T = 80;
// The visitor's answers: go on, leave the payslip aside.
constexpr int PROSEGUI = 1, SALTA = 3;
// The employer's rate of a month never counts above this percentage.
constexpr int ALIQUOTA_DATORE_MASSIMA = 25;

constexpr const char* MESI[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                  "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                  "Settembre", "Ottobre",  "Novembre", "Dicembre"};

struct Mese {
    Dec soggettoT, soggettoA, aliquotaDatore, aliquotaLavoratore, produttivitaT, produttivitaA;
    char flag = 'S';
};

struct Tabella {
    CalcoloBustaContext* ctx;
    const char* altri;  // the current payslip's other data
    std::array<Mese, 12> mesi{};
};

Mese* mese(Tabella& t, const char* busta) {
    const int m = pds::intero(busta, bu::BU_MESE);
    return m >= 1 && m <= 12 ? &t.mesi[static_cast<size_t>(m - 1)] : nullptr;
}

// One item's amount into the month's subject and productivity totals by its relief class.
void aggiungiVoce(Mese& m, const char* busta, const char* definizione, char tipoRiga, Dec a) {
    const char classe = pds::lettera(definizione, ca::CA_CLASSE_SGRAVIO);
    const bool produttivita = fnCausaleDetassazione(busta, definizione, tipoRiga) == 1;
    if (classe == 'A') {
        m.soggettoA += a;
        if (produttivita) m.produttivitaA += a;
    } else if (classe == 'T') {
        m.soggettoT += a;
        if (produttivita) m.produttivitaT += a;
    }
}

bool leggiDefinizione(int codice, char* definizione) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, DIMENSIONE_CAUSA, ARCHIVIO_CAUSA,
                                               definizione, 1) == 1;
}

// The employer's rate of a stored payslip: its employer INPS contributions over its contribution
// base with the holiday and leave items, when the survey carries them.
void aliquotaDatoreBusta(Mese& m, const char* v, const char* rbuste, const char* conguaglio) {
    char ferie[7];
    fnTotaleCausaliFerieBusta(nullptr, v, 1, ferie, 0);
    const Dec base = leggi(ferie) + pds::dec(v, bu::BU_IMPONIBILE_PREVIDENZIALE);
    for (int i = 0; i < NUMERO_ELEMENTI; ++i) {
        if (pds::intero(rbuste, rb::RB_CODICE_ELEMENTO, i) != ELEMENTO_CONTRIBUTI_INPS) continue;
        const Dec contributi = pds::dec(rbuste, rb::RB_IMPORTO_ELEMENTO, i) +
                               pds::dec(conguaglio, ab::AB_NC_RIMBORSO) -
                               pds::dec(conguaglio, ab::AB_NC_IMPORTO_1);
        char x[7];
        scrivi(x, dividi(contributi, base) * cento());
        base::KalArrot(x, 0, 2, 7, 3, '*');
        m.aliquotaDatore = std::min(leggi(x), Dec::daIntero(ALIQUOTA_DATORE_MASSIMA));
        return;
    }
}

int fnVisitaBustaQuoteSgravio(char* v, void* dati) {
    auto* t = static_cast<Tabella*>(dati);
    Mese* m = mese(*t, v);
    if (m == nullptr) return SALTA;
    std::vector<char> voci(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(v, voci.data(), 1, 0) != 0 ||
        pds::dec(v, bu::BU_IMPONIBILE_CONTRIBUTI).zero())
        return SALTA;
    m->aliquotaLavoratore = pds::dec(v, bu::BU_ALIQUOTA);
    m->flag = pds::lettera(t->altri, ab::AB_TASSAZIONE_ORDINARIA);
    std::vector<char> rbuste(DIMENSIONE_RECORD, '\0'), conguaglio(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(v, rbuste.data(), 1, 1) != 0 ||
        lf::fnLAVAccessoDatiNuovoConguaglioW32(v, conguaglio.data(), 1, 1) != 0)
        return SALTA;
    aliquotaDatoreBusta(*m, v, rbuste.data(), conguaglio.data());
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        char definizione[DIMENSIONE_RECORD] = {};
        if (!leggiDefinizione(codice, definizione)) continue;
        const char classe = pds::lettera(definizione, ca::CA_CLASSE_SGRAVIO);
        if (classe != 'A' && classe != 'T') continue;
        const char tipoRiga = pds::lettera(voci.data(), cb::CB_SEGNO, i);
        char valore[7];
        scrivi(valore, pds::dec(voci.data(), cb::CB_IMPORTO, i));
        if (tipoRiga == 'T') fnProporzionaGiorniLavorati(-1, t->ctx, v, valore, 1);
        aggiungiVoce(*m, v, definizione, tipoRiga, leggi(valore));
    }
    return PROSEGUI;
}

void sbQuoteSgravioBustaCorrente(CalcoloBustaContext* ctx, const char* busta, Tabella& t) {
    Mese* m = mese(t, busta);
    if (m == nullptr) return;
    m->aliquotaLavoratore = pds::dec(busta, bu::BU_ALIQUOTA);
    m->flag = pds::lettera(t.altri, ab::AB_TASSAZIONE_ORDINARIA);
    char aliquota[7];
    scrivi(aliquota, m->aliquotaDatore);
    fnAliquotaDatoreQualifica(ctx, aliquota);
    m->aliquotaDatore = std::min(leggi(aliquota), Dec::daIntero(ALIQUOTA_DATORE_MASSIMA));
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        char definizione[DIMENSIONE_RECORD] = {};
        if (!leggiDefinizione(codiceRiga(ctx, n), definizione)) continue;
        const char classe = pds::lettera(definizione, ca::CA_CLASSE_SGRAVIO);
        if (classe != 'A' && classe != 'T') continue;
        const char tipoRiga = pds::lettera(r, rcb::RCB_TIPO);
        char valore[7];
        scrivi(valore, importo(r));
        if (tipoRiga == 'T') fnProporzionaGiorniLavorati(-1, ctx, busta, valore, 0);
        aggiungiVoce(*m, busta, definizione, tipoRiga, leggi(valore));
    }
}

// Every month's subject and productivity amounts scaled by the same percentage when the year's
// subject pay exceeds the master's ceiling.
void sbRiproporzionaQuoteSgravio(Tabella& t, Dec massimale) {
    Dec totale;
    for (const Mese& m : t.mesi)
        totale += m.soggettoT + m.soggettoA;
    if (totale <= massimale) return;
    const Dec k = dividi(massimale * cento(), totale);
    for (Mese& m : t.mesi) {
        m.soggettoT = perc(m.soggettoT, k);
        m.soggettoA = perc(m.soggettoA, k);
        m.produttivitaT = perc(m.produttivitaT, k);
        m.produttivitaA = perc(m.produttivitaA, k);
    }
}

// The month's employer and worker quotas of one class added to their totals, logged.
void quoteMese(CalcoloBustaContext* ctx, const Mese& m, Dec soggetto, int logDatore,
               int logLavoratore, Dec& datore, Dec& lavoratore, const std::string& nomeMese) {
    const fl::Sezione sd{ctx, logDatore}, sl{ctx, logLavoratore};
    const Dec qd =
        fl::perc(sd, soggetto, "Importo causali soggette", m.aliquotaDatore, "Aliquota Datore");
    datore = fl::piu(sd, datore, "", qd, ("Quota Datore nel mese di " + nomeMese).c_str());
    const Dec ql = fl::perc(sl, soggetto, "Importo causali soggette", m.aliquotaLavoratore,
                            "Aliquota Lavoratore");
    lavoratore =
        fl::piu(sl, lavoratore, "", ql, ("Quota Lavoratore nel mese di " + nomeMese).c_str());
}

// A used amount taken off a total, never below zero.
Dec togliUsato(CalcoloBustaContext* ctx, int campo, Dec totale, Dec usato) {
    if (usato.segno() <= 0) return totale;
    return fl::nonNegativo(
        fl::meno(fl::Sezione{ctx, campo}, totale, "", usato, "Importo gia' utilizzato"));
}

void memorizza(CalcoloBustaContext* ctx, char* altri, const pds::Campo& campo, int log, Dec v,
               const char* formato, int anno) {
    if (v.zero()) return;
    char testo[80];
    std::snprintf(testo, sizeof testo, formato, anno);
    pds::setDec(altri, campo, fl::copia(fl::Sezione{ctx, log}, v, testo));
}

}  // namespace

void fnAliquotaDatoreQualifica(CalcoloBustaContext* ctx, char* aliquota) {
    const char* busta = ctx->recordBusta;
    const char* conguaglio = ctx->datiNuovoConguaglio;
    std::vector<char> q(DIMENSIONE_RECORD, '\0');
    pds::setData(q.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    pds::setIntero(q.data(), tq::TQ_NC_SETTORE, pds::intero(conguaglio, ab::AB_NC_SETTORE));
    pds::setIntero(q.data(), tq::TQ_NC_FASCIA, pds::intero(conguaglio, ab::AB_NC_FASCIA));
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 3,
                                            DIMENSIONE_QUALIFICA, ARCHIVIO_QUALIFICHE, q.data(),
                                            0) != 1)
        return;
    const Dec lavoratore = pds::dec(busta, bu::BU_ALIQUOTA);
    const Dec totale = pds::dec(busta, bu::BU_ALIQUOTA_2);
    Dec a = totale - lavoratore;
    if (!(pds::intero(q.data(), tq::TQ_NC_SETTORE) > 0 &&
          pds::intero(q.data(), tq::TQ_NC_FASCIA) > 0)) {
        const char c = pds::lettera(q.data(), tq::TQ_TIPO_FONDO);
        const char d = pds::lettera(q.data(), tq::TQ_TIPO_CONTRIBUZIONE);
        if ((c == '3' && lavoratore == totale) || c == '4' || c == '5' || d == 'C') {
            // The positions (0-based) the kind of contribution leaves out of the subtraction.
            int esclusa1 = -1, esclusa2 = -1;
            if (d != 'C') {
                if (c == '3' || c == '4') {
                    esclusa1 = 0;
                    esclusa2 = 1;
                } else if (c == '5') {
                    esclusa1 = 1;
                    esclusa2 = 2;
                }
            }
            for (int i = 0; i < 4; ++i) {
                if (pds::lettera(q.data(), tq::TQ_FLAG_ULTERIORI, i) != 'P') continue;
                if (i == esclusa1 || i == esclusa2) continue;
                a -= pds::dec(q.data(), tq::TQ_ALIQUOTE_ULTERIORI, i);
                if (d == 'C') break;
            }
        }
        for (int i = 0; i < 4; ++i) {
            const Dec r = pds::dec(q.data(), tq::TQ_ALIQUOTE_CODICI, i);
            if (r.segno() > 0) a -= r;
        }
    }
    scrivi(aliquota, a);
}

int sbCausaleRESGRA(CalcoloBustaContext* ctx, char* altriDati) {
    const char* busta = ctx->recordBusta;
    const Dec quote = pds::dec(altriDati, ab::AB_QUOTE_LAVORATORE_CF03_A) +
                      pds::dec(altriDati, ab::AB_QUOTE_LAVORATORE_CF03_T);
    int n = -1;
    if (fnInserisciCausalePersonalizzazione(ctx, "RESGRA", &n, 6) == 1 && n >= 0 &&
        n < riga_causale::NUMERO_RIGHE) {
        char* r = riga(ctx, n);
        char definizione[DIMENSIONE_RECORD] = {};
        const Dec percentuale = leggiDefinizione(codiceRiga(ctx, n), definizione)
                                    ? pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA)
                                    : Dec{};
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, quote);
        pds::setDec(r, rcb::RCB_PERCENTUALE, percentuale);
        Dec a = arrotonda(percentuale.zero() ? quote : perc(quote, percentuale), 0);
        if (pds::lettera(r, rcb::RCB_SEGNO) == '-') a = -a;
        pds::setDec(r, rcb::RCB_IMPORTO, a);
        if (pds::lettera(r, rcb::RCB_CODICE_FISCALE) == '2')
            sbSegnaArretratiAnniPrecedenti(ctx, definizione);
    }

    // The worker's contributions on the productivity items of the months taxed in full: what fits
    // in the room left of the yearly limit of the substitute tax goes to part '6', the rest to '2'.
    const Dec w = pds::dec(altriDati, ab::AB_CONTRIBUTI_PRODUTTIVITA_ORDINARIA);
    Dec parte2, parte6;
    if (!w.zero()) {
        const char* m = ctx->anagraficaDipendente;
        if (pds::lettera(m, di::DIP_RECUPERI_L) == 'S' &&
            pds::lettera(m, di::DIP_TASSAZIONE_ORDINARIA_PRODUTTIVITA) == 'N') {
            const int anno = pds::intero(busta, bu::BU_ANNO);
            const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
            std::vector<char> numerica(DIMENSIONE_RECORD, '\0'), sd(DIMENSIONE_RECORD, '\0');
            if (lf::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, dipendente, 1, 0) !=
                    0 ||
                lf::fnLAVAccessoDatiSupplementariDipendentiW32(sd.data(), anno, dipendente, 1, 0) !=
                    0)
                return 0;
            char pt[7], px[7], st[7], sx[7];
            scrivi(st, Dec{});
            scrivi(sx, Dec{});
            fnLeggiImponibiliDipPrec(numerica.data(), pds::intero(ctx->recordDitta, dt::DT_DITTA),
                                     altriDati, {pt, px, st, sx});
            const Dec spazio =
                fnLimiteDetassabileAnno(
                    anno, pds::lettera(m, di::DIP_LIMITE_PRODUTTIVITA_AUMENTATO) == 'S',
                    pds::lettera(m, di::DIP_FLAG_1617) == 'S') -
                leggi(pt);
            sbEmolumentiDicembrePrecedente2011(ctx, sd.data());
            const Dec u = pds::dec(sd.data(), pds::dipa::DA_IMPONIBILE_SOSTITUTIVA) +
                          pds::dec(sd.data(), pds::dipa::DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC) +
                          pds::dec(altriDati, ab::AB_IMPONIBILE_IRPEF_L208);
            if (u >= spazio) {
                parte2 = w;
            } else {
                const Dec f = spazio - u;
                if (f >= w) {
                    parte6 = w;
                } else {
                    parte6 = f;
                    parte2 = w - f;
                }
            }
        } else {
            parte2 = w;
        }
    }
    parte2 += quote - w;
    char x[7];
    scrivi(x, parte2);
    sbRigaCausaleTSRESG(ctx, x, '2');
    scrivi(x, parte6);
    sbRigaCausaleTSRESG(ctx, x, '6');
    return 0;
}

int sbQuoteSgravioPerMese(CalcoloBustaContext* ctx, char* altriDati, int annoCorrente,
                          int annoScansione, const char* usate) {
    const char* busta = ctx->recordBusta;
    const bool stessoAnno = annoCorrente == annoScansione;
    std::vector<char> proprio;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (stessoAnno) {
        if (pds::dec(anagrafica, di::DIP_MASSIMALE_CF03).zero() ||
            pds::intero(busta, bu::BU_ANNO) != 2008)
            return 0;
    } else {
        proprio.assign(DIMENSIONE_RECORD, '\0');
        if (lf::fnLAVAccessoAnagraficaDipendentiW32(
                proprio.data(), annoScansione, pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) != 0 ||
            pds::dec(proprio.data(), di::DIP_MASSIMALE_CF03).zero())
            return 0;
        anagrafica = proprio.data();
    }
    Tabella t{ctx, altriDati};
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        annoScansione, 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", stessoAnno ? -1 : 0,
        stessoAnno ? meseBusta : 12, stessoAnno ? pds::lettera(busta, bu::BU_GENERE) : ' ',
        stessoAnno ? pds::intero(busta, bu::BU_NUMERO) : 0, 0, fnVisitaBustaQuoteSgravio, &t);
    if (stessoAnno) sbQuoteSgravioBustaCorrente(ctx, busta, t);
    sbRiproporzionaQuoteSgravio(t, pds::dec(anagrafica, di::DIP_MASSIMALE_CF03));

    for (const pds::Campo* c :
         {&ab::AB_RECUPERO_CF03_1, &ab::AB_QUOTE_LAVORATORE_CF03_A, &ab::AB_RECUPERO_CF03_2,
          &ab::AB_QUOTE_LAVORATORE_CF03_T, &ab::AB_CONTRIBUTI_PRODUTTIVITA_ORDINARIA})
        pds::setDec(altriDati, *c, Dec{});
    for (int campo : {LOG_DATORE_A, LOG_LAVORATORE_A, LOG_DATORE_T, LOG_LAVORATORE_T})
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campo);

    Dec datoreA, lavoratoreA, datoreT, lavoratoreT, w1, w2;
    for (size_t i = 0; i < t.mesi.size(); ++i) {
        const Mese& m = t.mesi[i];
        const std::string nome = MESI[i];
        if (!m.soggettoT.zero())
            quoteMese(ctx, m, m.soggettoT, LOG_DATORE_T, LOG_LAVORATORE_T, datoreT, lavoratoreT,
                      nome);
        if (!m.soggettoA.zero())
            quoteMese(ctx, m, m.soggettoA, LOG_DATORE_A, LOG_LAVORATORE_A, datoreA, lavoratoreA,
                      nome);
        if (m.flag == 'N') {
            if (!m.produttivitaT.zero()) w1 += perc(m.produttivitaT, m.aliquotaLavoratore);
            if (!m.produttivitaA.zero()) w2 += perc(m.produttivitaA, m.aliquotaLavoratore);
        }
    }
    datoreA = fl::arrotonda({ctx, LOG_DATORE_A}, datoreA);
    lavoratoreA = fl::arrotonda({ctx, LOG_LAVORATORE_A}, lavoratoreA);
    datoreT = fl::arrotonda({ctx, LOG_DATORE_T}, datoreT);
    lavoratoreT = fl::arrotonda({ctx, LOG_LAVORATORE_T}, lavoratoreT);
    Dec w = arrotonda(w1, 0) + arrotonda(w2, 0);

    if (usate != nullptr) {
        datoreA = togliUsato(ctx, LOG_DATORE_A, datoreA, pds::dec(usate, qs::QSU_DATORE_A));
        lavoratoreA =
            togliUsato(ctx, LOG_LAVORATORE_A, lavoratoreA, pds::dec(usate, qs::QSU_LAVORATORE_A));
        datoreT = togliUsato(ctx, LOG_DATORE_T, datoreT, pds::dec(usate, qs::QSU_DATORE_T));
        lavoratoreT =
            togliUsato(ctx, LOG_LAVORATORE_T, lavoratoreT, pds::dec(usate, qs::QSU_LAVORATORE_T));
        const Dec u = pds::dec(usate, qs::QSU_CONTRIBUTI_PRODUTTIVITA);
        if (u.segno() > 0) w = std::max(w - u, Dec{});
    }
    pds::setDec(altriDati, ab::AB_CONTRIBUTI_PRODUTTIVITA_ORDINARIA, w);

    memorizza(ctx, altriDati, ab::AB_RECUPERO_CF03_2, LOG_DATORE_T, datoreT,
              "Totale quote datore per l'anno %d", annoScansione);
    memorizza(ctx, altriDati, ab::AB_RECUPERO_CF03_1, LOG_DATORE_A, datoreA,
              "Totale quote datore per l'anno %d", annoScansione);
    memorizza(ctx, altriDati, ab::AB_QUOTE_LAVORATORE_CF03_T, LOG_LAVORATORE_T, lavoratoreT,
              "Totale quote lavoratore per l'anno %d", annoScansione);
    memorizza(ctx, altriDati, ab::AB_QUOTE_LAVORATORE_CF03_A, LOG_LAVORATORE_A, lavoratoreA,
              "Totale quote lavoratore per l'anno %d", annoScansione);
    if (!pds::dec(altriDati, ab::AB_QUOTE_LAVORATORE_CF03_A).zero() ||
        !pds::dec(altriDati, ab::AB_QUOTE_LAVORATORE_CF03_T).zero())
        return sbCausaleRESGRA(ctx, altriDati);
    return 0;
}

}  // namespace kal::payslip
