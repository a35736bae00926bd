/*
 * Recomputes one payslip in place, running a chain of steps over the record held by the
 * calculation context. sbRicalcoloCompletoBusta builds a Ricalcolo for a single run; esegui then
 * leaves early or picks between the full chain in ricalcolo and the shorter one in senzaRicalcolo.
 * Some steps go through fnEseguiPassoNuovaBusta, others through the routine table returned by
 * routineRicalcoloCompleto. They share the context, the payslip record and one argument block, so
 * their order matters. A step that cannot go on ends the run with a non-zero result.
 */
#include "payslip_engine/ricalcolo_completo.hpp"

#include <cstring>
#include <string>

#include "payslip_engine/aritmetica_log.hpp"
#include "payslip_engine/assistenza_fiscale.hpp"
#include "payslip_engine/causali_fisse.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/contributi_inps.hpp"
#include "payslip_engine/elementi_fissi.hpp"
#include "payslip_engine/ferie_non_godute.hpp"
#include "payslip_engine/fondi_pensione.hpp"
#include "payslip_engine/mensilita_aggiuntive.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "payslip_engine/ore_mensili_part_time.hpp"
#include "payslip_engine/passi_busta.hpp"
#include "payslip_engine/passi_nuova_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
using core::Dec;
using P = PassoNuovaBusta;

constexpr int FERMO = 1;
// The calculation-log field of the month's pay cleared on an additional payslip.
constexpr int LOG_IMPORTO_EVENTI = 12;
constexpr int TIPO_DECIMALE = 5;

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

char byteDi(const char* record, const pds::Campo& campo) {
    return *pds::posto(record, campo);
}
bool tra(char c, const char* elenco) {
    // strchr also finds the list's own terminator, so without the first test a zero byte would
    // match. With the list 247, the byte '4' gives true and a blank gives false.
    return c != '\0' && std::strchr(elenco, c) != nullptr;
}

// The result is FERMO, never 0. Methods returning bool therefore write manca(...) == 0, which is
// false and stops their caller.
int manca(const char* nome) {
    const std::string testo = std::string("Ricalcolo della busta interrotto: la routine ") + nome +
                              " non e' ancora disponibile. La busta non e' stata ricalcolata.";
    sbErroreBusta(99, testo.c_str());
    return FERMO;
}

// Lives for one run and owns none of the records it points to, so the context must outlive it. In
// the methods that run steps, true means go on, even when there was nothing to do, and false stops
// the whole run.
class Ricalcolo {
  public:
    Ricalcolo(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste, char* datiBusteCE,
              int importiManuali)
        : ctx_(ctx),
          busta_(ctx->recordBusta),
          anagrafica_(ctx->anagraficaDipendente),
          manuali_(importiManuali != 0),
          r_(routineRicalcoloCompleto()) {
        a_.altriDati = altriDati;
        a_.datiSBuste = datiSBuste;
        a_.datiBusteCE = datiBusteCE;
    }

    int esegui();

  private:
    bool fai(P p, int numero = 0) {
        int r = 0;
        return chiedi(p, r, numero);
    }
    // Stricter than fai: a step that runs but answers 1 passes fai and stops here.
    bool completo(P p, int numero = 0) {
        int r = 0;
        return chiedi(p, r, numero) && r == 0;
    }
    // The argument block is shared by all steps, so the number is rewritten at each request;
    // otherwise a 1 left by one step would reach the next one.
    bool chiedi(P p, int& risposta, int numero = 0) {
        a_.numero = numero;
        return fnEseguiPassoNuovaBusta(p, ctx_, a_, risposta);
    }
    char genere() const { return byteDi(busta_, bu::BU_GENERE); }
    char opzione() const { return byteDi(busta_, bu::BU_SOTTOGENERE); }
    bool statoEscluso() const { return tra(byteDi(busta_, bu::BU_218), "247"); }
    bool cassaEdileAnagrafica() const { return tra(byteDi(anagrafica_, dip::DIP_232), "SC"); }
    bool importiAssistenzaHost() const {
        for (const auto& importo : ctx_->importiRiportati)
            if (!Dec::carica(importo, 7).zero()) return true;
        return false;
    }

    bool assistenzaFiscale();
    bool cessazione();
    bool malattiaInfortunio(bool& oreParttime);
    bool cassaEdile();
    bool ricalcolo();
    bool senzaRicalcolo();

    CalcoloBustaContext* ctx_;
    char* busta_;
    char* anagrafica_;
    bool manuali_;
    bool aggiornata_ = false;
    const RoutineRicalcoloCompleto& r_;
    ArgomentiPasso a_;
};

// The 730 credits, the fixed elements and the host's 730 amounts as rows.
bool Ricalcolo::assistenzaFiscale() {
    // These three routines are needed in every case and are checked before the first call, so a
    // null entry stops the run with nothing of this stage done. The row routine is checked later,
    // when the host has a non-zero amount.
    if (r_.fnCalcolaAssistenzaFiscale730 == nullptr)
        return manca("fnCalcolaAssistenzaFiscale730") == 0;
    if (r_.fnControllaEsitoRimborsiAssistenzaFiscale == nullptr)
        return manca("fnControllaEsitoRimborsiAssistenzaFiscale") == 0;
    if (r_.sbCalcolaElementiFissiGiorniLavorati == nullptr)
        return manca("sbCalcolaElementiFissiGiorniLavorati") == 0;
    r_.fnCalcolaAssistenzaFiscale730(ctx_, busta_, 1,
                                     r_.fnControllaEsitoRimborsiAssistenzaFiscale(ctx_, 0));
    if (r_.sbCalcolaElementiFissiGiorniLavorati(ctx_) != 0) return false;
    if (!importiAssistenzaHost()) return true;
    if (r_.fnRigheAssistenzaFiscale == nullptr) return manca("fnRigheAssistenzaFiscale") == 0;
    r_.fnRigheAssistenzaFiscale(ctx_, a_.altriDati, 0);
    return true;
}

// A termination payslip computed with its formulas: the additional pays of the month when no
// additional payslip pays them, the takings, the family allowance and the 730 and surcharge items.
bool Ricalcolo::cessazione() {
    const MensilitaAggiuntiveContesto& m = ctx_->mensilitaAggiuntive;
    // The marks skip the work in one combination, first set and second zero: marks 1 and 0 return
    // here, while 0 and 0 or 1 and 1 go on.
    if (byteDi(busta_, bu::BU_1920) != 'S' || byteDi(busta_, bu::BU_106) == 'N' ||
        (m.marcatoriCessazione[0] != 0 && m.marcatoriCessazione[1] == 0))
        return true;
    if (!fai(P::TipiBusteAggiuntiveMese)) return false;
    bool aggiuntiva = false;
    for (char c : ctx_->mensilita.bustaAggiuntiva)
        aggiuntiva = aggiuntiva || (c != ' ' && c != '\0');
    // One letter that is neither blank nor zero counts as an additional payslip, and the pays are
    // then left to it; computing them here too would pay them twice.
    if (!aggiuntiva) {
        int mensilita = 0;
        if (!chiedi(P::CalcolaMensilitaAggiuntiveBusta, mensilita, 1) ||
            mensilita == MENSILITA_NON_DISPONIBILE)
            return false;
        if (genere() == 'B' && !fai(P::AggiornaRigheASTFR)) return false;
    }
    if (r_.sbFeriePermessiGodutiInBusta == nullptr)
        return manca("sbFeriePermessiGodutiInBusta") == 0;
    if (r_.sbFeriePermessiGodutiInBusta(ctx_, 0, 1) != 0) return false;
    if (!completo(P::CalcolaAssegniNucleoFamiliare)) return false;
    if (cassaEdileAnagrafica() || statoEscluso()) return true;
    if (r_.sbValorizzaCausaliAssistenzaFiscale == nullptr)
        return manca("sbValorizzaCausaliAssistenzaFiscale") == 0;
    r_.sbValorizzaCausaliAssistenzaFiscale(ctx_);
    return fai(P::ValorizzaCausaliAddizionali);
}

// The sickness integration and the statements of a payslip not yet posted.
bool Ricalcolo::malattiaInfortunio(bool& oreParttime) {
    if (byteDi(busta_, bu::BU_MALATTIA) == 'S' && !aggiornata_) {
        if (!fai(P::IntegrazioneMalattia)) return false;
        if (pds::intero(busta_, bu::BU_110) != 0 &&
            !completo(P::CalcolaDifferenzaMalattiaCassaEdile))
            return false;
    }
    if (byteDi(busta_, bu::BU_INFORTUNIO) == 'S' && !aggiornata_) {
        if (!fai(P::ProspettiMalattiaInfortunio)) return false;
        // Asks ricalcolo for the part-time hours, which it works out later, after the rows.
        // Sickness alone does not ask for them.
        oreParttime = true;
    }
    return true;
}

// The building fund: the old regime with a table on the payslip, else the new one.
bool Ricalcolo::cassaEdile() {
    // The payslip's own table wins, even for an employee who would qualify for the new
    // calculation. With both codes at zero there is no fund to compute, and an answer other than 1
    // below also lets the run go on.
    if (pds::intero(busta_, bu::BU_110) != 0) return completo(P::CalcolaContributiCassaEdile);
    if (pds::intero(anagrafica_, dip::DIP_CASSA_EDILE) == 0) return true;
    int nuovo = 0;
    if (!chiedi(P::IsNuovoCalcoloContributiCassaEdile, nuovo)) return false;
    return nuovo != 1 || fai(P::ContributiCassaEdileNuovoCalcolo);
}

// The payslip computed again from its rows to its rounded totals.
bool Ricalcolo::ricalcolo() {
    if (!fai(P::CalcolaPagaGiornalieraTFR)) return false;
    bool oreParttime = false;
    // With manual amounts neither stage runs, so oreParttime stays false and the part-time hours
    // are skipped too. Otherwise both come before the rows are calculated, so that what they put
    // on the payslip is counted.
    if (!manuali_ && (!cessazione() || !malattiaInfortunio(oreParttime))) return false;

    if (r_.sbValorizzaCausaliAssenzeTipo == nullptr)
        return manca("sbValorizzaCausaliAssenzeTipo") == 0;
    for (char tipo : {'F', 'P', 'A'})
        r_.sbValorizzaCausaliAssenzeTipo(ctx_, tipo);
    // The fund rows are cleared first so that old amounts do not enter the new calculation. Number
    // 0 marks this first pass over the rows; number 1, further down, follows the taxable income.
    if (!fai(P::AzzeraRigheContributoCassaEdile) || !fai(P::CalcolaCausaliBusta, 0)) return false;
    if (oreParttime) {
        if (r_.sbCalcolaOreMensiliPartTime == nullptr)
            return manca("sbCalcolaOreMensiliPartTime") == 0;
        r_.sbCalcolaOreMensiliPartTime(ctx_, ctx_->recordDitta, anagrafica_, busta_,
                                       ctx_->datiNuovoConguaglio);
    }
    // Placed after the row calculation and before the contributions, so that these are worked out
    // with the month's pay already cleared.
    if (genere() == 'A' && tra(ctx_->datiBusta.letteraOpzione, "TQDS"))
        cfinit_log(ctx_, LOG_IMPORTO_EVENTI, "", busta_, campoLog(bu::BU_IMPORTO_EVENTI),
                   bu::BU_IMPORTO_EVENTI.lunghezza, TIPO_DECIMALE);
    if (!cassaEdile()) return false;
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S' && !fai(P::CalcolaLavoroDomicilio))
        return false;
    int minimale = 0;
    // The same step is requested twice: number 0 asks, and number 1 runs when the answer is not 0.
    if (!chiedi(P::MinimaleConvenzionale, minimale, 0)) return false;
    if (minimale != 0 && !fai(P::MinimaleConvenzionale, 1)) return false;
    if (!completo(P::CalcolaContributiINPS)) return false;

    const bool dicembre = pds::intero(busta_, bu::BU_MESE) == 12;
    const bool cessazione = byteDi(busta_, bu::BU_1920) == 'S';
    const bool base = genere() == 'B';
    // A base payslip of month 12 runs the annual step, and so does a termination in month 5. An
    // additional payslip of month 12 that is not a termination does not. BU_NON_ATTIVO at 'S'
    // blocks it in each case.
    if ((base && (dicembre || byteDi(busta_, bu::BU_CONGUAGLIO_FISCALE) == 'C')) || cessazione) {
        if (byteDi(busta_, bu::BU_NON_ATTIVO) != 'S' && (dicembre || cessazione) &&
            !fai(P::ImponibileAnnualeIVS, 0))
            return false;
    }
    // Contributions must already be computed here, because the employee's share reduces the
    // taxable income. The second pass over the rows then follows that income.
    if (!fai(P::CalcolaQuotaMensileMassima) || !completo(P::CalcolaImponibileIRPEF) ||
        !fai(P::CalcolaCausaliBusta, 1))
        return false;
    if (r_.sbCalcolaTrattenutaSindacale == nullptr)
        return manca("sbCalcolaTrattenutaSindacale") == 0;
    if (r_.sbTotalizzaCausaliFondoPensione == nullptr)
        return manca("sbTotalizzaCausaliFondoPensione") == 0;
    r_.sbCalcolaTrattenutaSindacale(ctx_, a_.altriDati);
    r_.sbTotalizzaCausaliFondoPensione(ctx_);
    return completo(P::CalcolaCausaliRitenuteAddizionali) && fai(P::ArrotondaTotaliBusta);
}

// A payslip whose status keeps it out of the recalculation: the tax adjustment, and the bases
// worked out again when an additional month is paid inside the month's base payslip.
bool Ricalcolo::senzaRicalcolo() {
    if (!fai(P::ConguaglioFiscaleBusta)) return false;
    const int mese = pds::intero(busta_, bu::BU_MESE);
    const char* ditta = ctx_->recordDitta;
    const bool base = genere() == 'B';
    const bool tredicesima = byteDi(anagrafica_, dip::DIP_TREDICESIMA) == 'S' && base &&
                             byteDi(ditta, dt::DT_TREDICESIMA_IN_BUSTA) == 'B' &&
                             mese == pds::intero(ditta, dt::DT_FINE_MATURAZIONE_13);
    const bool quattordicesima = byteDi(anagrafica_, dip::DIP_QUATTORDICESIMA) == 'S' && base &&
                                 byteDi(ditta, dt::DT_QUATTORDICESIMA_IN_BUSTA) == 'B' &&
                                 mese == pds::intero(ditta, dt::DT_FINE_MATURAZIONE_14);
    if (tredicesima || quattordicesima) {
        // Starts at 1 so that an answer left unwritten does not trigger the rebuild. A 0 clears
        // the bases, computes everything up to the rounding again and ends the method; other
        // answers fall through to the status test.
        int pagata = 1;
        if (!chiedi(P::CalcolaMensilitaAggiuntiveBusta, pagata, 1) ||
            pagata == MENSILITA_NON_DISPONIBILE)
            return false;
        if (pagata == 0)
            return fai(P::AzzeraImponibiliMensilitaAggiuntive) && fai(P::CalcolaCausaliBusta, 0) &&
                   completo(P::CalcolaContributiINPS) && completo(P::CalcolaImponibileIRPEF) &&
                   completo(P::CalcolaCausaliRitenuteAddizionali) && fai(P::ArrotondaTotaliBusta);
    }
    // This method is reached with status 2, 4 or 7. Status 7 ends here, while 2 and 4 still get
    // their rows, additional withholdings and totals brought up to date.
    if (!tra(byteDi(busta_, bu::BU_218), "42")) return true;
    return fai(P::CalcolaCausaliBusta, 0) && completo(P::CalcolaCausaliRitenuteAddizionali) &&
           fai(P::ArrotondaTotaliBusta);
}

int Ricalcolo::esegui() {
    int aggiornata = 0;
    if (!chiedi(P::IsBustaAggiornata, aggiornata)) return FERMO;
    aggiornata_ = aggiornata != 0;
    if (!manuali_ && aggiornata_) return 0;
    // Saved before any calculation step can rewrite the field. The 7 bytes are copied undecoded,
    // so both sides must keep the same decimal format.
    if (manuali_)
        std::memcpy(ctx_->netto.arrotondamentoPrecedente,
                    pds::posto(busta_, bu::BU_ARROTONDAMENTO_RIPRESO), 7);
    if (byteDi(busta_, bu::BU_RIMBORSI_ASSISTENZA) == 'S' ||
        byteDi(busta_, bu::BU_AGGIORNA_SCHEDA_2) == 'S') {
        pds::setLettera(busta_, bu::BU_RIMBORSI_ASSISTENZA, 'N');
        pds::setLettera(busta_, bu::BU_AGGIORNA_SCHEDA_2, 'N');
    }
    // Letters S and C end the run here with the fund fields cleared: neither chain runs and no
    // release is written.
    if (cassaEdileAnagrafica()) return fai(P::AzzeraCampiCassaEdileBusta) ? 0 : FERMO;
    if (!assistenzaFiscale()) return FERMO;

    if (r_.fnIsBustaAggiuntivaEsclusa == nullptr) return manca("fnIsBustaAggiuntivaEsclusa");
    // Status 2, 4 or 7 normally means the short chain. Status 4 with genere 'A' and option 'T' is
    // still recomputed in full; with genere 'B' it is not, unless fnIsBustaAggiuntivaEsclusa
    // answers non-zero.
    const bool ricalcola = !statoEscluso() || (genere() == 'A' && opzione() != 'N') ||
                           r_.fnIsBustaAggiuntivaEsclusa(anagrafica_, busta_) != 0;
    if (!(ricalcola ? ricalcolo() : senzaRicalcolo())) return FERMO;

    // The payslip carries the release that computed it.
    const auto release = passiBusta().fnReleaseMewCorrente;
    if (release == nullptr) return manca("fnReleaseMewCorrente");
    // Comes after all the steps, so a run that stopped midway does not mark the payslip with this
    // release.
    release(ctx_, busta_);
    return 0;
}

}  // namespace

// Built once, at the first call, then shared by the whole process. The reference is writable, and
// Ricalcolo keeps a reference too, so a changed entry affects the very next call made through it.
RoutineRicalcoloCompleto& routineRicalcoloCompleto() {
    static RoutineRicalcoloCompleto r = [] {
        RoutineRicalcoloCompleto s;
        s.fnCalcolaAssistenzaFiscale730 = fnCalcolaAssistenzaFiscale730;
        s.fnControllaEsitoRimborsiAssistenzaFiscale = fnControllaEsitoRimborsiAssistenzaFiscale;
        s.sbCalcolaElementiFissiGiorniLavorati = sbCalcolaElementiFissiGiorniLavorati;
        s.fnIsBustaAggiuntivaEsclusa = fnIsBustaAggiuntivaEsclusa;
        s.sbFeriePermessiGodutiInBusta = sbFeriePermessiGodutiInBusta;
        s.sbCalcolaOreMensiliPartTime = sbCalcolaOreMensiliPartTime;
        s.sbCalcolaTrattenutaSindacale = sbCalcolaTrattenutaSindacale;
        s.sbTotalizzaCausaliFondoPensione = sbTotalizzaCausaliFondoPensione;
        return s;
    }();
    return r;
}

int sbRicalcoloCompletoBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE, int importiManuali) {
    Ricalcolo ricalcolo(ctx, altriDati, datiSBuste, datiBusteCE, importiManuali);
    return ricalcolo.esegui();
}

}  // namespace kal::payslip
