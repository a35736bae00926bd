#include "collab_payslip/causali/fringe_benefit_sub.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/limite_fringe_benefit.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
using labor::EsitoBenefitAnno;
using labor::TotaliBenefit;

constexpr int PROSEGUI = 1;

// The base payslip that closes the year or the collaboration, where the year-end step works.
bool bustaDiFineAnno(const char* busta) {
    return pds::lettera(busta, sb::SB_GENERE) == 'B' &&
           (pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE) == 'S' ||
            pds::intero(busta, sb::SB_MESE) == 12);
}

bool classe(const char* definizione, std::string_view nome) {
    return pds::inizia(definizione, ca::CA_CLASSE, nome);
}

// The collaborator's numeric sheet of the master's year; false when it cannot be read.
bool leggiScheda(const char* anagrafica, std::vector<char>& scheda) {
    scheda.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoNumericaDipendentiW32(
               scheda.data(), pds::intero(anagrafica, sd::SD_ANNO),
               pds::intero(anagrafica, sd::SD_CODICE), 1, 1) == 0;
}

Dec limiteDellAnno(CalcoloBustaSubContext* ctx) {
    char campo[7];
    fnLimiteFringeBenefitSub(ctx, campo);
    return Dec::carica(campo, 7);
}

// The collaborator's base and additional payslips of the year before the one in work.
void leggiBusteAnno(const char* busta, labor::files::VisitatoreBusta visitatore, void* dati) {
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, sb::SB_ANNO), 1, pds::intero(busta, sb::SB_COLLABORATORE), "AB", -1,
        pds::intero(busta, sb::SB_MESE), pds::lettera(busta, sb::SB_GENERE),
        pds::intero(busta, sb::SB_NUMERO), 0, visitatore, dati);
}

// The earlier employments of the year the numeric sheet names, in the collaborators' folder.
void leggiRapportiPrecedenti(const char* ditta, const char* scheda,
                             labor::svc5::VisitatoreDipPrec visitatore, TotaliBenefit& totali) {
    labor::svc5::StrutturaArchDipPrec richiesta{};
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&richiesta);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
            &richiesta, "sub", pds::intero(ditta, pds::sub_ditte::DS_DITTA), scheda) != 0)
        return;
    labor::svc5::fnLetturaArchivioDipPREC_W32(&richiesta, visitatore, &totali);
}

// The stored benefits of an earlier payslip for the check: benefits in kind and conventional
// benefits.
int fnSommaBenefitBustaControlloSub(char* busta, void* dati) {
    sbScorriCausaliBustaRegistrataSub(
        busta,
        [](const char* definizione, Dec importo, void* d) {
            auto& t = *static_cast<TotaliBenefit*>(d);
            if (classe(definizione, "FRIBEN")) t.benefit += importo;
            if (classe(definizione, "COMNAT")) t.tassati += importo;
        },
        dati);
    return PROSEGUI;
}

// The stored benefit items of an earlier payslip for the year-end step.
struct BustaAnno {
    TotaliBenefit* totali;
    bool aggiornata;  // already carried onto the numeric sheet
};

int fnSommaBenefitBustaAnnoSub(char* busta, void* dati) {
    BustaAnno b{static_cast<TotaliBenefit*>(dati), pds::lettera(busta, sb::SB_AGGIORNATA) == 'S'};
    sbScorriCausaliBustaRegistrataSub(
        busta,
        [](const char* definizione, Dec importo, void* d) {
            const auto& x = *static_cast<BustaAnno*>(d);
            TotaliBenefit& t = *x.totali;
            const bool bonus = classe(definizione, "BONBEN");
            // A payslip already on the sheet gives only its fuel bonus, unless the year is
            // being worked again: the sheet's own totals hold the rest.
            if (!t.riaperta && x.aggiornata && !bonus) return;
            if (classe(definizione, "FRIBEN")) {
                t.ex += importo;
            } else if (classe(definizione, "COMNAT")) {
                t.tx += importo;
            } else if (classe(definizione, "FRBECO")) {
                t.co += importo;
                if (pds::lettera(definizione, ca::CA_SEGNO) == '-' && !x.aggiornata)
                    t.ng += importo;
            } else if (classe(definizione, "FRBEAZ")) {
                t.az += importo;
            } else if (bonus) {
                const char fiscale = pds::lettera(definizione, ca::CA_CODICE_FISCALE);
                if (fiscale == '0') t.be += importo;
                if (fiscale == '1') t.bt += importo;
            } else if (classe(definizione, "FRREFI")) {
                t.ng -= importo;
            }
        },
        &b);
    return PROSEGUI;
}

// The warning that the benefits passed the limit, once per operation.
void avvisaLimiteSuperato(CalcoloBustaSubContext* ctx, const char* busta, Dec limite) {
    if (ctx->statoAvvisoBenefit != 1 || pds::lettera(busta, sb::SB_108) == 'N') return;
    fnMessaggioSub(0, 0, 0, 12, labor::fnTestoLimiteBenefitSuperato(limite));
    ctx->statoAvvisoBenefit = 2;
}

// The rows of the year-end result: the give-back, or the benefits of the year taxed.
void righeFineAnno(CalcoloBustaSubContext* ctx, const EsitoBenefitAnno& esito) {
    sbEliminaRighePersonalizzazioneTipoSub(ctx, "FRBECO", '-');
    if (esito.esito == EsitoBenefitAnno::Esito::Restituzione) {
        if (esito.restituzione > Dec{}) {
            fnImpostaRigaImportoSegnoSub(ctx, esito.restituzione, "FRBECO", '-');
            if (ctx->flagFribenComnat == 0) ctx->flagFribenComnat = 1;
        }
        sbEliminaRighePersonalizzazioneTipoSub(ctx, "FRBECO", '+');
        sbEliminaRighePersonalizzazioneSub(ctx, "FRBEAZ");
        return;
    }
    if (esito.conguaglio.zero())
        sbEliminaRighePersonalizzazioneSub(ctx, "FRBECO");
    else
        fnImpostaRigaImportoSegnoSub(ctx, esito.conguaglio, "FRBECO", '+');
    if (esito.conguaglioAzienda.zero())
        sbEliminaRighePersonalizzazioneSub(ctx, "FRBEAZ");
    else
        fnImpostaRigaCausaleSub(ctx, esito.conguaglioAzienda, "FRBEAZ");
}

// The check's figures from the archives: the limit, the earlier payslips' benefits and those of
// the same employer's earlier employments. False when the numeric sheet cannot be read.
bool leggiControllo(CalcoloBustaSubContext* ctx, const char* ditta, const char* anagrafica,
                    const char* busta, Dec& limite, TotaliBenefit& t) {
    std::vector<char> scheda;
    if (!leggiScheda(anagrafica, scheda)) return false;
    limite = limiteDellAnno(ctx);
    t.anagrafica = anagrafica;
    t.codiceFiscaleDitta = pds::testo(ditta, pds::sub_ditte::DS_CODICE_FISCALE);
    leggiBusteAnno(busta, fnSommaBenefitBustaControlloSub, &t);
    leggiRapportiPrecedenti(ditta, scheda.data(), labor::fnSommaBenefitRapportoPrecedenteControllo,
                            t);
    return true;
}

// The year-end step's figures from the archives: the limit, the amount settled, the sheet's
// benefits (unless the year is worked again), the earlier payslips' items and the earlier
// employments'. False when the numeric sheet cannot be read.
bool leggiFineAnno(CalcoloBustaSubContext* ctx, const char* ditta, const char* anagrafica,
                   const char* busta, Dec& regolato, TotaliBenefit& t) {
    std::vector<char> scheda;
    if (!leggiScheda(anagrafica, scheda)) return false;
    t.anagrafica = anagrafica;
    t.codiceFiscaleDitta = pds::testo(ditta, pds::sub_ditte::DS_CODICE_FISCALE);
    t.riaperta = ctx->codiceElaborazione == 1;
    t.limite = limiteDellAnno(ctx);
    regolato = pds::dec(scheda.data(), ns::NS_BENEFIT_REGOLATI);
    if (!t.riaperta) {
        t.ex = pds::dec(scheda.data(), ns::NS_BENEFIT_ESENTI);
        t.tx = pds::dec(scheda.data(), ns::NS_BENEFIT_CONVENZIONALI);
    }
    leggiBusteAnno(busta, fnSommaBenefitBustaAnnoSub, &t);
    leggiRapportiPrecedenti(ditta, scheda.data(), labor::fnSommaBenefitRapportoPrecedente, t);
    return true;
}

// The archives' figures of one step (`quali` of the readings), read once while a valuation keeps
// the readings in the context, every time otherwise.
template <typename Leggi>
bool figure(CalcoloBustaSubContext* ctx, LettureBenefitSub::Figure LettureBenefitSub::*quali,
            Dec& valore, TotaliBenefit& t, Leggi leggi) {
    if (ctx->lettureBenefit == nullptr) return leggi(valore, t);
    LettureBenefitSub::Figure& f = ctx->lettureBenefit->*quali;
    if (!f.lette) {
        f.leggibili = leggi(f.valore, f.totali);
        f.lette = true;
    }
    valore = f.valore;
    t = f.totali;
    return f.leggibili;
}

}  // namespace

LettureBenefitInUsoSub::LettureBenefitInUsoSub(CalcoloBustaSubContext* ctx) : ctx_(ctx) {
    ctx_->lettureBenefit = &letture_;
}

LettureBenefitInUsoSub::~LettureBenefitInUsoSub() {
    ctx_->lettureBenefit = nullptr;
}

void fnLimiteFringeBenefitSub(CalcoloBustaSubContext* ctx, char* limite) {
    const char* b = ctx->busta;
    const int anno = pds::intero(b, sb::SB_ANNO);
    const int collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    Dec valore;
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, collaboratore, 1,
                                                          1) == 0)
        valore = labor::fnLimiteFringeBenefitAnno(
            anno, pds::lettera(anagrafica.data(), sd::SD_LIMITE_BENEFIT), collaboratore);
    valore.salva(limite, 7);
}

int fnControllaLimiteFringeBenefitSub(CalcoloBustaSubContext* ctx, const char* ditta,
                                      const char* anagrafica, char* busta) {
    pds::setDec(ctx->datiConguaglio, sc::SC_BENEFIT_ESENTI_BUSTA, Dec{});
    if (bustaDiFineAnno(busta)) return 0;
    // Without a benefit row the check changes nothing: the sheet is not read.
    bool conBenefit = false;
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0 && !conBenefit; ++n)
        conBenefit = personalizzazioneE(ctx->righe[n], "FRIBEN");
    if (!conBenefit) return 0;
    Dec limite;
    TotaliBenefit totali;
    const auto leggi = [&](Dec& v, TotaliBenefit& t) {
        return leggiControllo(ctx, ditta, anagrafica, busta, v, t);
    };
    if (!figure(ctx, &LettureBenefitSub::controllo, limite, totali, leggi)) return 0;

    Dec bustaBenefit, convenzionali;
    int ultima = -1;
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = ctx->righe[n];
        if (personalizzazioneE(r, "FRIBEN")) {
            bustaBenefit += pds::lettera(r, rcb::RCB_UNITA) == 'M'
                                ? pds::dec(r, rcb::RCB_IMPORTO_UNITARIO)
                                : pds::dec(r, rcb::RCB_IMPORTO);
            pds::setLettera(r, rcb::RCB_CODICE_FISCALE, '0');
            pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '0');
            pds::setLettera(r, rcb::RCB_FORZATURA, ' ');
            ultima = n;
        } else if (personalizzazioneE(r, "COMNAT")) {
            convenzionali += pds::dec(r, rcb::RCB_IMPORTO);
        }
    }
    if (bustaBenefit.zero()) return 0;
    // The benefits the collaborator had elsewhere in the year would lie past the numeric sheet's
    // 2,048 bytes: no sheet of this payroll holds them, so they count as none.
    const Dec anno = bustaBenefit + totali.benefit + convenzionali + totali.tassati + totali.sx +
                     totali.pe + totali.sc;
    if (anno > limite) {
        for (int n = 0; n <= ultima; ++n) {
            char* r = ctx->righe[n];
            if (!personalizzazioneE(r, "FRIBEN")) continue;
            pds::setLettera(r, rcb::RCB_FORZATURA, 'Y');
            pds::setLettera(r, rcb::RCB_CODICE_FISCALE, '1');
            pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '1');
        }
        avvisaLimiteSuperato(ctx, busta, limite);
    }
    pds::setDec(ctx->datiConguaglio, sc::SC_BENEFIT_ESENTI_BUSTA, bustaBenefit);
    return 0;
}

void sbCalcolaFringeBenefitSogliaSub(CalcoloBustaSubContext* ctx, const char* ditta,
                                     const char* anagrafica, char* busta) {
    char* e = ctx->datiConguaglio;
    pds::setDec(e, sc::SC_BENEFIT_ESENTI_ANNO, Dec{});
    pds::setDec(e, sc::SC_BENEFIT_RAPPORTI_PRECEDENTI, Dec{});
    // Outside the year-end payslip the limit and the settled amount stay zero: the totals are
    // then zero and the adjustment rows go.
    TotaliBenefit totali;
    Dec regolato;
    const auto leggi = [&](Dec& v, TotaliBenefit& t) {
        return leggiFineAnno(ctx, ditta, anagrafica, busta, v, t);
    };
    if (bustaDiFineAnno(busta) &&
        figure(ctx, &LettureBenefitSub::fineAnno, regolato, totali, leggi)) {
        for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
            const char* r = ctx->righe[n];
            const Dec importo = pds::dec(r, rcb::RCB_IMPORTO);
            if (personalizzazioneE(r, "FRIBEN")) {
                totali.ex += importo;
            } else if (personalizzazioneE(r, "COMNAT")) {
                totali.tx += importo;
            } else if (personalizzazioneE(r, "BONBEN")) {
                if (assoggettamentoFiscale(r) == '0') totali.be += importo;
                if (assoggettamentoFiscale(r) == '1') totali.bt += importo;
            }
        }
    }
    const EsitoBenefitAnno esito = labor::fnEsitoBenefitAnno(totali, regolato);
    pds::setDec(e, sc::SC_BENEFIT_ESENTI_ANNO, esito.esentiAnno);
    pds::setDec(e, sc::SC_BENEFIT_RAPPORTI_PRECEDENTI, esito.rapportiPrecedenti);
    pds::setDec(e, sc::SC_BENEFIT_TASSATI_ANNO, esito.tassatiAnno);
    righeFineAnno(ctx, esito);
}

void sbLimiteFringeBenefitSub(CalcoloBustaSubContext* ctx) {
    fnControllaLimiteFringeBenefitSub(ctx, ctx->ditta, ctx->anagrafica, ctx->busta);
    if (ctx->flagCalcolo == 0)
        sbCalcolaFringeBenefitSogliaSub(ctx, ctx->ditta, ctx->anagrafica, ctx->busta);
}

}  // namespace kal::collab
