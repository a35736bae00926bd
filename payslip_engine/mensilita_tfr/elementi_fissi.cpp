/*
 * Turns the four fixed elements and the fixed rows of a payslip into the month's pay, working each
 * amount down to the time paid and adding it to the tax, contribution, TFR and building-fund
 * bases. One object runs the steps in a set order over the payslip record, carrying running sums,
 * the status code and the event flag from step to step. The rules read from the employee master
 * choose a divisor and a quantity, and the same choice serves elements, rows, copies and slots
 * with small differences. The last step works down the copies that an earlier step stored whole.
 */
#include "payslip_engine/mensilita_tfr/elementi_fissi.hpp"

#include <cstring>
#include <string>

#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/calendario/ore_periodo_busta.hpp"
#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/causali/causali_fisse.hpp"
#include "payslip_engine/causali/causali_formula.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/arrotondamento_totali_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/sgravio_applicabile.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/ore_periodo_busta.hpp"
#include "payslip_engine/mensilita_tfr/ore_mensili_part_time.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_presenze.hpp"
#include "payslip_engine/regole_comuni/riga_evento_tfr.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace ca = pds::causa;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
// Sections of the calculation log.
constexpr int LOG_BASE_TFR = 0;
constexpr int LOG_IMPONIBILE_IRPEF = 1;
constexpr int LOG_CASSA_EDILE = 2;
constexpr int LOG_ACCANTONAMENTO_CE = 3;
constexpr int LOG_GRATIFICA_CE = 4;
constexpr int LOG_IMPONIBILE_PREVIDENZIALE = 10;
constexpr int LOG_ELEMENTI = 12;
constexpr int LOG_TOTALE_LORDO = 14;
constexpr int LOG_CAUSALE_TFR = 96;

// The argument holds only an offset; the record's address goes to the log routine separately. For
// a repeated field the offset moves by `passo` for each repetition.
LogCalcoliArg campo(const pds::Campo& c, int ripetizione = 0) {
    return {c.offset + ripetizione * c.passo, 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}
void cancella(CalcoloBustaContext* ctx, int sezione) {
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), sezione);
}
// It names a section but no amounts, so it relies on the logged addition just before it. Keep the
// two calls together.
void riscrivi(CalcoloBustaContext* ctx, int sezione) {
    calclog::riscrivi_ultimo_log(fnLogCalcoliContesto(ctx), sezione);
}

Dec carica(const char* p) {
    return Dec::carica(p, 7);
}
void salva(char* p, Dec v) {
    v.salva(p, 7);
}
// A quotient by a divisor the master leaves at 0 is 0: a worker without divisors has no share of
// the fixed pay to work down.
Dec quoziente(Dec a, Dec b) {
    return b.zero() ? Dec{} : Dec::dividi(a, b);
}

// The employee's figures that decide how the fixed pay is worked down.
struct Regole {
    char base;       // master 170: '1' by the hour, '2' by the day, '3' by the month
    char schema;     // master 258: '2' theoretical month on the workable days
    char modoFisso;  // master 312: 'I' the fixed hours, 'R' the hours worked
    char modoMese;   // master 664: ' '/'N' days worked, 'R' payslip 48, 'S' none
    bool fisso;      // fixed-amount worker
    Dec divisoreOrario, divisoreGiornaliero, oreGiornaliere, oreFisse;
    Dec oreLavorate, quantita48;
    int giorniLavorati;
};

// The names of the master fields don't tell their use here: DIP_ORE_TEMPO_PIENO is the hourly
// divisor and DIP_ORE_MENSILI the daily one. The hours and days worked come from the payslip, so
// they must be in it before this is called.
Regole regole(const CalcoloBustaContext* ctx) {
    const char* dip = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    Regole r{};
    r.base = pds::lettera(dip, di::DIP_CLASSE_ORARIO);
    r.schema = pds::lettera(dip, di::DIP_TIPO_PAGA);
    r.modoFisso = pds::lettera(dip, di::DIP_TIPO_PART_TIME);
    r.modoMese = pds::lettera(dip, di::DIP_MODO_RIPROPORZIONE);
    // A zero byte is read as a blank, so an unset master field follows the "days worked" rule
    // instead of falling into the branch for unknown codes.
    if (r.modoMese == '\0') r.modoMese = ' ';
    r.fisso = fnDipendenteImportoFissoElementi(ctx);
    r.divisoreOrario = pds::dec(dip, di::DIP_ORE_TEMPO_PIENO);
    r.divisoreGiornaliero = pds::dec(dip, di::DIP_ORE_MENSILI);
    r.oreGiornaliere = pds::dec(dip, di::DIP_ORE_GIORNALIERE);
    r.oreFisse = pds::dec(dip, di::DIP_ORE_MENSILI_PROPRIE);
    r.oreLavorate = pds::dec(busta, bu::BU_ORE_LAVORATE);
    r.quantita48 = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE);
    r.giorniLavorati = pds::intero(busta, bu::BU_GIORNI);
    return r;
}

// How an amount is worked down: the elements (step of the four elements), a fixed row, the
// element copies and the slots of the first fixed rows.
enum class Variante { Elementi, Riga, Copia, Quota };

// The divisor and the quantity by which an amount is worked down; `intero` when it is kept whole,
// `nullo` when nothing is due.
struct Proporzione {
    Dec divisore, quantita;
    bool intero = false;
    bool nullo = false;
};

// The base decides first: '1' and '2' win even for a fixed-amount worker, who is looked at only
// for the other bases. The variants differ only where the master's codes give no clear rule: there
// the elements can come to nothing while rows, copies or slots still take the hours worked, the
// monthly rule or the whole amount.
Proporzione proporzione(const Regole& r, Variante v) {
    Proporzione p;
    // The flag is false only for the elements of a worker whose base isn't '3'; nothing is then
    // due on them. With a code other than blank, 'N', 'R' or 'S', the copies stay whole and the
    // other variants give nothing.
    const auto perMese = [&](bool pagaBaseMensile) {
        if (!pagaBaseMensile) {
            p.nullo = true;
        } else if (r.modoMese == ' ' || r.modoMese == 'N') {
            p.divisore = r.divisoreGiornaliero;
            p.quantita = Dec::daIntero(r.giorniLavorati);
        } else if (r.modoMese == 'R') {
            p.divisore = r.divisoreGiornaliero;
            p.quantita = r.quantita48;
        } else if (r.modoMese == 'S') {
            p.intero = true;
        } else if (v == Variante::Copia) {
            p.intero = true;
        } else {
            p.nullo = true;
        }
    };
    if (r.base == '1') {
        p.divisore = r.divisoreOrario;
        p.quantita = r.oreLavorate;
    } else if (r.base == '2') {
        p.divisore = r.divisoreGiornaliero;
        p.quantita = Dec::daIntero(r.giorniLavorati);
    } else if (r.fisso) {
        // Mode 'I' pays the fixed hours whatever was worked. Any other mode uses the hours worked,
        // except that the elements need an explicit 'R' and are otherwise null.
        p.divisore = r.divisoreOrario;
        if (r.modoFisso == 'I')
            p.quantita = r.oreFisse;
        else if (r.modoFisso == 'R' || v != Variante::Elementi)
            p.quantita = r.oreLavorate;
        else
            p.nullo = true;
    } else {
        // Rows, copies and slots follow the monthly rule even when the base isn't '3'; the
        // elements don't.
        perMese(v != Variante::Elementi || r.base == '3');
    }
    return p;
}

// The two flags are tested before the division because they leave divisor and quantity at zero,
// which would turn a whole amount into 0. Example: 1730 with divisor 173 and 160 hours gives 1730
// / 173 = 10, times 160 = 1600.
Dec riproporziona(const Dec& importo, const Proporzione& p) {
    if (p.nullo) return {};
    if (p.intero) return importo;
    return quoziente(importo, p.divisore) * p.quantita;
}

// For these codes the fixed pay is still totalled, but the bases aren't fed. `conBasi_` and the
// early return for each fixed row both rest on this test, so a new code added here changes both.
bool statoSenzaBasi(char stato) {
    return stato == '4' || stato == '2' || stato == '7';
}

// Whether the attendance sheet's TFR event quotas apply to the worker.
bool quotaEventiAmmessa(const CalcoloBustaContext* ctx, const Regole& r) {
    // The schema must be '2'. A fixed-amount worker paid the fixed hours ('I') is out before the
    // base is looked at; a monthly worker is out only with mode 'S'. With any base other than '1',
    // '2' or '3', only a fixed-amount worker on the hours worked ('R') qualifies.
    if (ctx->gestionePresenze == 0 || r.schema != '2') return false;
    if (r.fisso && r.modoFisso == 'I') return false;
    if (r.base == '1' || r.base == '2') return true;
    if (r.base == '3') return r.modoMese != 'S';
    return r.fisso && r.modoFisso == 'R';
}

// The four elements of the payslip's header, in their order.
const pds::Campo* const ELEMENTI[] = {&bu::BU_PAGA_BASE, &bu::BU_SUPERMINIMO, &bu::BU_CONTINGENZA,
                                      &bu::BU_SCATTI};

// Serves one run over one payslip. It keeps pointers into the context, which must outlive it, and
// reads the rules once on construction: a later change to the hours in the payslip isn't seen by
// the steps that use `r_`, whereas the re-proportioning in the last step reads the rules again.
class ElementiFissi {
  public:
    explicit ElementiFissi(CalcoloBustaContext* ctx)
        : ctx_(ctx), busta_(ctx->recordBusta), dip_(ctx->anagraficaDipendente), r_(regole(ctx)) {}
    int esegui();

  private:
    // The theoretical month of an amount in an event month (step on the TFR base), added to H
    // where the hours are those of the workable days; false when the figure needs the attendance
    // sheet's workable hours.
    bool meseTeorico(const char* importo, const char* descrizione, bool elementi,
                     const char* perOre, char* risultato);
    void logga(int sezione, char* a, LogCalcoliArg da, const char* b, LogCalcoliArg db, char* ris,
               LogCalcoliArg dr) {
        piu_dec_log(ctx_, sezione, "", a, da, b, db, ris, dr);
    }
    void sommaCampo(int sezione, const pds::Campo& c, const char* importo, const char* descr) {
        piu_dec_log(ctx_, sezione, "", busta_, campo(c), importo, testo(descr), busta_, campo(c));
    }
    // Zeroing and then adding, instead of storing directly, makes the first amount of a base show
    // up in its log section as an addition.
    void impostaCampo(int sezione, const pds::Campo& c, const char* importo, const char* descr) {
        pds::setDec(busta_, c, Dec{});
        sommaCampo(sezione, c, importo, descr);
    }

    void quotaTfrSolidarietaOre();

    // The steps of the fixed pay, in the order `esegui` takes them.
    void azzeraValori();
    void sommaElementi();
    void meseTeoricoElementi();
    void retribuzioneMensile();
    void basiElementi();
    void rigaFissa(int n, int codice, const Proporzione& pr);
    void righeFisse();
    void quotaTfrEventiOre();
    void pagaGiornalieraOraria();
    void quoteTfrPresenze();
    void basiBustaAggiuntiva();
    void chiusura();

    CalcoloBustaContext* ctx_;
    char* busta_;
    const char* dip_;
    Regole r_;
    char stato_ = ' ';
    bool conBasi_ = false;
    // Set in step 3 and read by steps 5, 6 and 9, which must not put a worked-down TFR share on
    // top of the theoretical month.
    bool evento_ = false;
    // A step that sets this to 1 doesn't stop the run; the following steps still go through and
    // the value is returned at the end.
    int esito_ = 0;
    // The elements (E), those in the TFR base (ET), and both worked down (R, RT).
    char E_[7] = {};
    char ET_[7] = {};
    // R_ starts as the elements worked down, grows by the share of each fixed row in step 6 and
    // becomes the gross pay in step 8. RT_ stays with the elements alone and only feeds the TFR
    // base in step 5.
    char R_[7] = {};
    char RT_[7] = {};
    // Sum of the full amounts, not the worked-down ones, whose theoretical month was taken on
    // workable hours. It stays at zero when days or the whole amount were used, and step 7 then
    // has nothing to do.
    char H_[7] = {};
};

// `importo` is what gets turned into the month, `perOre` what is gathered in H. They differ for
// the elements, where the first may lack the fourth element and the second has all four; for a
// fixed row they are the same amount.
bool ElementiFissi::meseTeorico(const char* importo, const char* descrizione, bool elementi,
                                const char* perOre, char* risultato) {
    const Dec x = carica(importo);
    const Dec h = carica(perOre);
    // Schema '2' counts workable hours, except for a monthly worker paid the fixed hours, whose
    // month doesn't depend on the calendar.
    const bool conOre = r_.schema == '2' && !(r_.base == '3' && r_.modoFisso == 'I');
    // The attendance sheet gives the hours when it is in use (value 1); otherwise they are
    // calendar days times daily hours, so 21 days of 8 hours make 168.
    const auto oreLavorabili = [&](Dec& ore) {
        int giorni = 0;
        fnGiorniLavorativiCalendarioMese(ctx_, &giorni);
        if (ctx_->gestionePresenze == 1) {
            char presenze[7];
            fnOreGiorniLavorativiPresenze(ctx_, presenze);
            ore = carica(presenze);
            return true;
        }
        ore = Dec::daIntero(giorni) * r_.oreGiornaliere;
        return true;
    };
    Dec t;
    // Unlike the working down of the pay, this tests the fixed-amount worker before the base.
    // Example: 1730 with hourly divisor 173 and 168 workable hours gives 10 * 168 = 1680.
    if (r_.fisso && conOre) {
        Dec ore;
        if (!oreLavorabili(ore)) return false;
        t = quoziente(x, r_.divisoreOrario) * ore;
        // With no workable hours the month is 0, and the amount is kept out of H so that step 7
        // doesn't derive an hourly pay from it.
        if (!ore.zero()) salva(H_, carica(H_) + h);
    } else if (r_.fisso) {
        t = quoziente(x, r_.divisoreOrario) * r_.oreFisse;
    } else if (r_.schema == '2' && !(r_.base == '3' && r_.modoMese == 'S')) {
        if (r_.base == '1') {
            Dec ore;
            if (!oreLavorabili(ore)) return false;
            t = quoziente(x, r_.divisoreOrario) * ore;
            if (!ore.zero()) salva(H_, carica(H_) + h);
        } else {
            // Workers not on an hourly base count days here: 2600 with daily divisor 26 and 21
            // workable days gives 2100.
            int giorni = 0;
            fnGiorniLavorativiCalendarioMese(ctx_, &giorni);
            if (elementi) cancella(ctx_, LOG_BASE_TFR);
            t = quoziente(x, r_.divisoreGiornaliero) * Dec::daIntero(giorni);
        }
    } else {
        if (elementi) cancella(ctx_, LOG_BASE_TFR);
        t = x;
    }
    char tt[7] = {};
    salva(tt, t);
    // Adding to zero makes `risultato` exactly the theoretical month, replacing what it held. A
    // caller that wants to accumulate, as the fixed rows do, must pass a separate buffer and add
    // it afterwards.
    char zero[7] = {};
    piu_dec_log(ctx_, LOG_BASE_TFR, "", zero, testo(descrizione), tt, testo("Mese teorico"),
                risultato, testo(descrizione));
    return true;
}

// The solidarity hours of an hourly worker (the rows OREPPT and OREPER) count in the TFR base.
void ElementiFissi::quotaTfrSolidarietaOre() {
    // The amounts are summed with their signs and only the total is made positive: -30 and -20
    // give a quota of 50. The scan ends at the first row without a code.
    Dec somma;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx_, n) == 0) break;
        const char* rg = riga(ctx_, n);
        const std::string_view p = pds::testo(rg, rcb::RCB_PERSONALIZZAZIONE);
        if (p == "OREPPT" || p == "OREPER") somma += pds::dec(rg, rcb::RCB_IMPORTO);
    }
    char quota[7] = {};
    salva(quota, somma < Dec{} ? -somma : somma);
    const int euro = valoriModulo().flagValuta != 0 ? 1 : 0;
    labor::svc4::fnArrotondLire_EuroW32(quota, 0, euro);
    char* base = pds::posto(busta_, bu::BU_BASE_TFR_ELEMENTI);
    // The quota goes to both the elements' TFR base and the month's TFR base, and each is rounded
    // again after the addition. Only the second addition is logged.
    salva(base, carica(base) + carica(quota));
    labor::svc4::fnArrotondLire_EuroW32(base, 0, euro);
    sommaCampo(LOG_BASE_TFR, bu::BU_IMPONIBILE_TFR_MESE, quota, "Quota TFR solidariet\xe0");
    labor::svc4::fnArrotondLire_EuroW32(pds::posto(busta_, bu::BU_IMPONIBILE_TFR_MESE), 0, euro);
}

// Step 1: the log sections and the work values the fixed pay starts from.
void ElementiFissi::azzeraValori() {
    // This runs before the status check in `esegui`, so even a payslip that stops there is left
    // without old log sections or totals. The two fixed-row totals must start at zero because step
    // 11 adds to what they hold.
    for (int sezione : {LOG_TOTALE_LORDO, LOG_ELEMENTI, LOG_BASE_TFR, LOG_CAUSALE_TFR})
        cancella(ctx_, sezione);
    std::memset(ctx_->valutazione.importoRetfig, 0, 7);
    std::memset(ctx_->mensilita.imponibileElementiSenzaNoTax, 0, 7);
    std::memset(ctx_->mensilita.totaleCausaliFisseRiproporzionate, 0, 7);
    std::memset(ctx_->mensilita.totaleQuoteCausaliFisse, 0, 7);
}

// Step 2: the four elements; the fourth stays out of the TFR base under the 2018-2021 relief.
void ElementiFissi::sommaElementi() {
    // E_ grows at each turn and ET_ copies it, so ET_ is the sum up to the last element admitted.
    // With 1000, 200, 100 and 50 E_ ends at 1350; under the relief ET_ stays at 1300.
    for (int i = 0; i < 4; ++i) {
        logga(LOG_ELEMENTI, E_, testo("Elementi fissi"), busta_, campo(*ELEMENTI[i]), E_,
              testo("Elementi fissi"));
        riscrivi(ctx_, LOG_TOTALE_LORDO);
        if (i < 3 ||
            fnIsAgevolazioneAttiva2018_2021(busta_, ctx_->datiSupplementariDipendente) == 0) {
            riscrivi(ctx_, LOG_BASE_TFR);
            std::memcpy(ET_, E_, 7);
        }
    }
}

// Step 3: in an event month, the theoretical month of the elements is the TFR base.
void ElementiFissi::meseTeoricoElementi() {
    evento_ = fnMeseConEventoTFR(ctx_);
    if (!evento_) return;
    // The field is cleared and then filled with the elements' theoretical month. Step 6 adds the
    // month of each TFR row on top, and step 5 leaves the field alone.
    pds::setDec(busta_, bu::BU_IMPONIBILE_TFR_MESE, Dec{});
    if (!meseTeorico(ET_, "Elementi fissi", true, E_,
                     pds::posto(busta_, bu::BU_IMPONIBILE_TFR_MESE)))
        esito_ = 1;
}

// Step 4: the fixed pay of the month and the elements worked down to the time paid.
void ElementiFissi::retribuzioneMensile() {
    // Both totals start from the whole elements and grow in step 6: the monthly pay by every fixed
    // row, the other only by rows that count for the additional monthly pays.
    pds::setDec(busta_, bu::BU_RETRIBUZIONE_MENSILE, carica(E_));
    pds::setDec(busta_, bu::BU_TOTALE_ELEMENTI_TESTATA, carica(E_));
    for (int i = 0; i < 4; ++i)
        pds::setDec(busta_, bu::BU_COPIA_ELEMENTI_FISSI, pds::dec(busta_, *ELEMENTI[i]), i);

    // The copies made just above are still whole; step 11 works them down. Here the elements are
    // worked down as one sum, not one by one.
    const Proporzione pe = proporzione(r_, Variante::Elementi);
    salva(R_, riproporziona(carica(E_), pe));
    salva(RT_, riproporziona(carica(ET_), pe));
    char zero[7] = {};
    piu_dec_log(ctx_, LOG_ELEMENTI, "", zero, testo("Elementi fissi"), R_,
                testo("Elementi fissi riproporzionati"), R_,
                testo("Elementi fissi riproporzionati"));
    riscrivi(ctx_, LOG_TOTALE_LORDO);
}

// Step 5: the bases the elements feed, for a status code that keeps them.
void ElementiFissi::basiElementi() {
    const bool sgravio = fnSgravioApplicabile(ctx_->recordDitta, dip_, busta_, nullptr) != 0;
    const bool cassaEdile = pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0;
    // Nothing below is written for a status code without bases.
    if (!conBasi_) return;
    // In an event month the field already holds the theoretical month from step 3, so overwriting
    // it with the worked-down share would lose that figure.
    if (!evento_) {
        cancella(ctx_, LOG_BASE_TFR);
        impostaCampo(LOG_BASE_TFR, bu::BU_IMPONIBILE_TFR_MESE, RT_,
                     "Elementi fissi riproporzionati");
    }
    pds::setDec(busta_, bu::BU_BASE_TFR_ELEMENTI, carica(R_));
    cancella(ctx_, LOG_IMPONIBILE_PREVIDENZIALE);
    impostaCampo(LOG_IMPONIBILE_PREVIDENZIALE, bu::BU_IMPONIBILE_PREVIDENZIALE, R_,
                 "Elementi fissi riproporzionati");
    pds::setDec(busta_, bu::BU_IMPONIBILE_1202, carica(R_));
    pds::setDec(busta_, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, carica(R_));
    cancella(ctx_, LOG_IMPONIBILE_IRPEF);
    impostaCampo(LOG_IMPONIBILE_IRPEF, bu::BU_IMPONIBILE_IRPEF, R_,
                 "Elementi fissi riproporzionati");
    std::memcpy(ctx_->mensilita.imponibileElementiSenzaNoTax, R_, 7);
    // The base is set to zero when the relief doesn't apply, so an earlier calculation of the same
    // payslip leaves nothing behind. The three building-fund bases below are cleared for the same
    // reason before the fund code is tested.
    pds::setDec(busta_, bu::BU_BASE_SGRAVIO, sgravio ? carica(R_) : Dec{});
    for (const pds::Campo* c :
         {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
          &bu::BU_IMPONIBILE_GRATIFICA_CE})
        pds::setDec(busta_, *c, Dec{});
    if (cassaEdile) {
        for (int s : {LOG_CASSA_EDILE, LOG_ACCANTONAMENTO_CE, LOG_GRATIFICA_CE})
            cancella(ctx_, s);
        sommaCampo(LOG_CASSA_EDILE, bu::BU_IMPONIBILE_CASSA_EDILE, R_,
                   "Elementi fissi riproporzionati");
        sommaCampo(LOG_ACCANTONAMENTO_CE, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, R_,
                   "Elementi fissi riproporzionati");
        sommaCampo(LOG_GRATIFICA_CE, bu::BU_IMPONIBILE_GRATIFICA_CE, R_,
                   "Elementi fissi riproporzionati");
    }
}

// Step 6, for each fixed row: valued, added to the fixed pay and worked down like the elements.
void ElementiFissi::rigaFissa(int n, int codice, const Proporzione& pr) {
    char* rg = riga(ctx_, n);
    const std::string_view pers = pds::testo(rg, rcb::RCB_PERSONALIZZAZIONE);
    // The monthly increases are valued first, then the row goes on as any fixed row.
    if (pers == "MAGMEN" || pers == "MAGFPA" || pers == "MAGTFR")
        sbImpostaRigheMaggiorazioni(ctx_, n, ctx_->anagraficaDipendente);
    // Cleared for each row, since the percentage of a type 'S' row is taken on this base and must
    // not use the one of the row before.
    std::memset(ctx_->valutazione.baseRiga, 0, 7);
    const char tipo = pds::lettera(rg, rcb::RCB_TIPO_CALCOLO);
    if (tipo == 'P')
        sbValorizzaCausaliCovelTrsin(ctx_, ctx_->altriDatiBusta, n);
    else
        fnBaseRetributivaCausale(ctx_, n);

    // Source '1' takes the contractual quantity, source '2' the time worked; 'G' is days and 'H'
    // hours. A fixed-amount worker's days are derived from the fixed hours: 80 hours at 8 a day
    // make 10. Any other pair leaves the row's own quantity untouched.
    const char fonte = pds::lettera(rg, rcb::RCB_ESPOSIZIONE);
    const char unita = pds::lettera(rg, rcb::RCB_UNITA);
    if (fonte == '1' && unita == 'G')
        pds::setDec(rg, rcb::RCB_ORE,
                    r_.fisso ? quoziente(r_.oreFisse, r_.oreGiornaliere) : r_.divisoreGiornaliero);
    else if (fonte == '1' && unita == 'H')
        pds::setDec(rg, rcb::RCB_ORE, r_.fisso ? r_.oreFisse : r_.divisoreOrario);
    else if (fonte == '2' && unita == 'G')
        pds::setDec(rg, rcb::RCB_ORE, Dec::daIntero(r_.giorniLavorati));
    else if (fonte == '2' && unita == 'H')
        pds::setDec(rg, rcb::RCB_ORE, r_.oreLavorate);

    const Dec percentuale = pds::dec(rg, rcb::RCB_PERCENTUALE);
    const Dec quantita = pds::dec(rg, rcb::RCB_ORE);
    const Dec unitario = pds::dec(rg, rcb::RCB_IMPORTO_UNITARIO);
    Dec importo;
    // The percentage wins over the quantity, and the bare unit amount is the last resort. 5
    // percent on 1500 gives 75; without a percentage, 8 hours at 10 give 80; without either, the
    // amount is 10.
    if (!percentuale.zero())
        importo = (tipo == 'S' ? carica(ctx_->valutazione.baseRiga) : unitario) * percentuale *
                  Dec::daScalato(1000);  // / 100
    else if (!quantita.zero())
        importo = unitario * quantita;
    else
        importo = unitario;
    pds::setDec(rg, rcb::RCB_IMPORTO, importo);
    const std::string descrizione(pds::testo(rg, rcb::RCB_DESCRIZIONE));
    // Points into the row itself, so it must be used after the amount is stored there.
    const char* finale = pds::posto(rg, rcb::RCB_IMPORTO);
    pds::setDec(busta_, bu::BU_RETRIBUZIONE_MENSILE,
                pds::dec(busta_, bu::BU_RETRIBUZIONE_MENSILE) + importo);

    char Q[7] = {};
    salva(Q, riproporziona(importo, pr));
    // The row has its amount and counts in the monthly pay for every status code; what follows
    // concerns bases and the worked-down sum, which a code without bases doesn't use.
    if (statoSenzaBasi(stato_)) return;
    if (pds::lettera(rg, rcb::RCB_CODICE_TFR) == '1') {
        pds::setDec(busta_, bu::BU_BASE_TFR_ELEMENTI,
                    pds::dec(busta_, bu::BU_BASE_TFR_ELEMENTI) + carica(Q));
        // The whole amount, not the share Q, gives the theoretical month. It lands in T first
        // because `meseTeorico` overwrites its result, while the TFR base must keep the elements
        // and the rows already added.
        if (evento_) {
            char T[7] = {};
            if (!meseTeorico(finale, descrizione.c_str(), false, finale, T)) esito_ = 1;
            sommaCampo(LOG_BASE_TFR, bu::BU_IMPONIBILE_TFR_MESE, T, descrizione.c_str());
        }
    }
    if (pds::lettera(rg, rcb::RCB_VALE_PER_MENSILITA) == '1')
        pds::setDec(busta_, bu::BU_TOTALE_ELEMENTI_TESTATA,
                    pds::dec(busta_, bu::BU_TOTALE_ELEMENTI_TESTATA) + importo);
    logga(LOG_ELEMENTI, R_, testo("Elementi fissi riproporzionati"), Q, testo(descrizione.c_str()),
          R_, testo("Elementi fissi riproporzionati"));
    riscrivi(ctx_, LOG_TOTALE_LORDO);
    // This routine leaves the month's TFR base alone in an event month, which keeps the row from
    // being counted twice after the addition above.
    sbAggiungiQuotaCausaleAgliImponibili(ctx_, Q, codice);
}

// Step 6: the fixed rows, in their order.
void ElementiFissi::righeFisse() {
    // The proportion depends on the worker and not on the row, so one serves all of them.
    const Proporzione pr = proporzione(r_, Variante::Riga);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int codice = codiceRiga(ctx_, n);
        if (codice == 0) break;
        // Rows of another type are skipped, while a row without a code ends the list; fixed rows
        // may therefore stand among others but not after a gap.
        if (pds::lettera(riga(ctx_, n), rcb::RCB_TIPO) != 'T') continue;
        rigaFissa(n, codice, pr);
    }
}

// Step 7: the TFR quota of the events on the hours of the workable days gathered in H.
void ElementiFissi::quotaTfrEventiOre() {
    if (carica(H_).zero() || !quotaEventiAmmessa(ctx_, r_)) return;
    char orario[7];
    // Dividing the amounts gathered in H by the hourly divisor gives an hourly pay: 1730 / 173 =
    // 10. No daily pay is passed, since H is filled only on an hourly count.
    salva(orario, quoziente(carica(H_), r_.divisoreOrario));
    sbQuotaTfrEventiPresenze(ctx_, dip_, busta_, orario, nullptr);
}

// Step 8: the gross pay, and the daily and hourly pay of the fixed pay.
void ElementiFissi::pagaGiornalieraOraria() {
    // Must follow step 6, because both the monthly pay and R_ are complete only once the fixed
    // rows are in. The daily and hourly pay come from the whole monthly pay, the gross pay from
    // the worked-down sum.
    const Dec mensile = pds::dec(busta_, bu::BU_RETRIBUZIONE_MENSILE);
    if (!conBasi_) return;
    pds::setDec(busta_, bu::BU_TOTALE_LORDO, carica(R_));
    pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, carica(R_));
    const Dec orariaMensile = quoziente(mensile, r_.divisoreOrario);
    // A fixed-amount worker's daily pay is taken at the master's part-time percentage.
    const Dec percentuale = pds::dec(dip_, di::DIP_PERCENTUALE_PART_TIME);
    Dec giornaliera;
    if (r_.fisso && percentuale.zero()) {
        giornaliera = orariaMensile * r_.oreGiornaliere;
    } else if (r_.fisso) {
        giornaliera =
            quoziente(mensile, r_.divisoreGiornaliero) * percentuale * Dec::daScalato(1000);
        // A daily pay no more than 0.01 above the hourly one isn't taken as a day's pay and is
        // rebuilt from the hours. With 1730, hourly divisor 173, daily divisor 26 and 50 percent
        // it is 33.27 against 10 and stays; with a daily divisor of 0 it is 0, so 10 * 8 hours =
        // 80 replaces it.
        if (giornaliera - orariaMensile <= Dec::daScalato(1000))
            giornaliera = orariaMensile * r_.oreGiornaliere;
    } else {
        giornaliera = quoziente(mensile, r_.divisoreGiornaliero);
    }
    pds::setDec(busta_, bu::BU_PAGA_GIORNALIERA, giornaliera);
    pds::setDec(busta_, bu::BU_PAGA_ORARIA, orariaMensile);
}

// Step 9: the TFR quotas of the attendance events and of the solidarity days come from the sheet.
void ElementiFissi::quoteTfrPresenze() {
    // Reads the hourly and daily pay stored by step 8, so it can't move before it. In an event
    // month the quota is left to step 7.
    if (!evento_ && quotaEventiAmmessa(ctx_, r_))
        sbQuotaTfrEventiPresenze(ctx_, dip_, busta_, pds::posto(busta_, bu::BU_PAGA_ORARIA),
                                 pds::posto(busta_, bu::BU_PAGA_GIORNALIERA));
    if (ctx_->gestionePresenze == 0 || r_.schema != '2') return;
    // Workers paid by the hour take the quota from the amounts of the payslip's rows, those paid
    // by the day or month from the attendance sheet. A monthly worker with mode 'S' gets neither.
    if (r_.base == '1' || (r_.fisso && r_.modoFisso == 'R')) {
        quotaTfrSolidarietaOre();
    } else if (r_.base == '2' || (r_.base == '3' && r_.modoMese != 'S')) {
        sbQuotaTfrSolidarietaPresenze(ctx_, dip_, busta_, pds::posto(busta_, bu::BU_PAGA_ORARIA),
                                      pds::posto(busta_, bu::BU_PAGA_GIORNALIERA));
    }
}

// Step 10: an additional payslip carries the fixed pay but no bases of its own; a negative gross
// pay is none.
void ElementiFissi::basiBustaAggiuntiva() {
    // The zero byte has to be ruled out first: `strchr` also finds the terminator of the string,
    // so an empty field would pass for one of the listed letters.
    const char lettera = pds::lettera(busta_, bu::BU_SOTTOGENERE);
    const bool aggiuntiva = pds::lettera(busta_, bu::BU_GENERE) == 'A' && lettera != '\0' &&
                            std::strchr("TQSDN", lettera) != nullptr;
    const bool eccezione = (stato_ == '4' || stato_ == '2') && ctx_->modoCalcolo == 1 &&
                           fnIsBustaAggiuntivaEsclusa(dip_, busta_) == 0;
    // This comes after the steps that fill the bases, because it clears what they wrote. The
    // monthly pay and the daily and hourly pay aren't in the list and remain on the payslip.
    if (aggiuntiva && !eccezione) {
        cancella(ctx_, LOG_BASE_TFR);
        cancella(ctx_, LOG_IMPONIBILE_PREVIDENZIALE);
        cancella(ctx_, LOG_IMPONIBILE_IRPEF);
        cancella(ctx_, LOG_TOTALE_LORDO);
        for (const pds::Campo* c :
             {&bu::BU_IMPONIBILE_TFR_MESE, &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
              &bu::BU_IMPONIBILE_PREVIDENZIALE, &bu::BU_IMPONIBILE_1202,
              &bu::BU_TOTALE_ELEMENTI_TESTATA, &bu::BU_IMPONIBILE_IRPEF, &bu::BU_BASE_SGRAVIO,
              &bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
              &bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_TOTALE_LORDO})
            pds::setDec(busta_, *c, Dec{});
        std::memset(ctx_->mensilita.imponibileElementiSenzaNoTax, 0, 7);
    }
    if (pds::dec(busta_, bu::BU_TOTALE_LORDO) < Dec{}) {
        pds::setDec(busta_, bu::BU_TOTALE_LORDO, Dec{});
        cancella(ctx_, LOG_TOTALE_LORDO);
    }
}

// Step 11: the elements and fixed rows re-proportioned, the totals rounded, the reduced-hours
// row and the working-time figures of the reference month.
void ElementiFissi::chiusura() {
    // The re-proportioning must run once per calculation: it replaces the whole copies of step 4
    // with worked-down ones and adds to the context's totals, so a second call would reduce and
    // add again.
    sbRiproporzionaElementiECausaliFisse(ctx_);
    sbArrotondaTotaliBusta(ctx_);
    // The reduced-hours row of the month, on a base payslip that refreshes it.
    if (pds::lettera(busta_, bu::BU_FLAG_CALCOLO) != 'N' &&
        pds::lettera(busta_, bu::BU_GENERE) == 'B')
        fnInserisciCausaleOREPER(ctx_, busta_);
    // The working-time figures of the reference month in the new-adjustment record.
    if (ctx_->datiNuovoConguaglio != nullptr &&
        sbCalcolaOreMensiliPartTime(ctx_, ctx_->recordDitta, dip_, busta_,
                                    ctx_->datiNuovoConguaglio) == ORE_PART_TIME_NON_DISPONIBILE)
        esito_ = 1;
}

// The order matters: the event flag comes before the bases, the elements before the rows added to
// them, the rows before the daily and hourly pay, and the clearing of an additional payslip after
// everything that fills a base.
int ElementiFissi::esegui() {
    azzeraValori();
    stato_ = pds::lettera(busta_, bu::BU_STATO_RAPPORTO);
    // Status '5' goes on only for a secondary payslip. Otherwise the run ends here with 0, after
    // the logs and work totals were cleared but before any amount is written to the payslip.
    if (stato_ == '5' && fnIsBustaSecondaria(busta_) == 0) return 0;
    conBasi_ = !statoSenzaBasi(stato_);
    sommaElementi();
    meseTeoricoElementi();
    retribuzioneMensile();
    basiElementi();
    righeFisse();
    quotaTfrEventiOre();
    pagaGiornalieraOraria();
    quoteTfrPresenze();
    basiBustaAggiuntiva();
    chiusura();
    return esito_;
}

}  // namespace

bool fnDipendenteImportoFissoElementi(const CalcoloBustaContext* ctx) {
    const char* dip = ctx->anagraficaDipendente;
    // The worker's own monthly hours must be set, as they are the quantity used for the fixed
    // hours; without them neither the qualification's code '2' nor the part-time flag is enough.
    return !pds::dec(dip, di::DIP_ORE_MENSILI_PROPRIE).zero() &&
           (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
            pds::lettera(dip, di::DIP_FLAG_PART_TIME) == 'S');
}

// Asked both by step 3 and for each row added to the bases. The two answers must agree within a
// run, or a row's TFR share would be counted twice or left out.
bool fnMeseConEventoTFR(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    return pds::lettera(busta, bu::BU_MALATTIA) == 'S' ||
           pds::lettera(busta, bu::BU_INFORTUNIO) == 'S' || fnEsisteRigaEventoTFR(ctx, 0) == 1;
}

int sbCalcolaElementiFissiGiorniLavorati(CalcoloBustaContext* ctx) {
    // A missing context or payslip gives 0, the same value as a run in which no step reported a
    // problem.
    if (ctx == nullptr || ctx->recordBusta == nullptr) return 0;
    return ElementiFissi(ctx).esegui();
}

// Which bases an amount enters is decided by the item's definition in the archive, not by the
// flags on the payslip row. `importo` is added as given, so the caller must already have worked it
// down. If the definition can't be read, no base changes.
void sbAggiungiQuotaCausaleAgliImponibili(CalcoloBustaContext* ctx, const char* importo,
                                          int codice) {
    char definizione[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 1) != 1)
        return;
    char* busta = ctx->recordBusta;
    const std::string descrizione(pds::testo(definizione, ca::CA_DESCRIZIONE));
    const LogCalcoliArg d = testo(descrizione.c_str());
    const auto somma = [&](int sezione, const pds::Campo& c) {
        piu_dec_log(ctx, sezione, "", busta, campo(c), importo, d, busta, campo(c));
    };
    const Dec q = carica(importo);
    const char schema = pds::lettera(ctx->anagraficaDipendente, di::DIP_TIPO_PAGA);
    // Beyond the item's own flag, the month must have no TFR event, and workers of schema '4' or
    // '5' are left out.
    if (pds::lettera(definizione, ca::CA_CODICE_TFR) == '1' && !fnMeseConEventoTFR(ctx) &&
        schema != '4' && schema != '5')
        somma(LOG_BASE_TFR, bu::BU_IMPONIBILE_TFR_MESE);
    if (pds::lettera(definizione, ca::CA_BYTE_130) == '1' &&
        fnSgravioApplicabile(ctx->recordDitta, ctx->anagraficaDipendente, busta, nullptr) != 0)
        pds::setDec(busta, bu::BU_BASE_SGRAVIO, pds::dec(busta, bu::BU_BASE_SGRAVIO) + q);
    if (pds::lettera(definizione, ca::CA_CODICE_FISCALE) == '1') {
        somma(LOG_IMPONIBILE_IRPEF, bu::BU_IMPONIBILE_IRPEF);
        // The amount enters the income-tax base in any case; only the separate total skips items
        // whose class starts with NOTAX or FNOTAX.
        const std::string_view pers = pds::testo(definizione, ca::CA_CLASSE);
        if (pers.substr(0, 5) != "NOTAX" && pers.substr(0, 6) != "FNOTAX")
            salva(ctx->mensilita.imponibileElementiSenzaNoTax,
                  carica(ctx->mensilita.imponibileElementiSenzaNoTax) + q);
    }
    if (pds::lettera(definizione, ca::CA_ASSOGGETTATA) == '1') {
        somma(LOG_IMPONIBILE_PREVIDENZIALE, bu::BU_IMPONIBILE_PREVIDENZIALE);
        pds::setDec(busta, bu::BU_IMPONIBILE_1202, pds::dec(busta, bu::BU_IMPONIBILE_1202) + q);
        pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
                    pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) + q);
    }
    // The item's flag isn't enough: the payslip must also carry a building-fund code, the same
    // condition step 5 sets for the elements.
    if (pds::lettera(definizione, ca::CA_CLASSE_CASSA_EDILE) == '1' &&
        pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0) {
        somma(LOG_CASSA_EDILE, bu::BU_IMPONIBILE_CASSA_EDILE);
        somma(LOG_GRATIFICA_CE, bu::BU_IMPONIBILE_GRATIFICA_CE);
        somma(LOG_ACCANTONAMENTO_CE, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE);
    }
}

void sbRiproporzionaElementiECausaliFisse(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const Regole r = regole(ctx);
    for (int i = 0; i < bu::BU_QUOTE_CAUSALI_FISSE.ripetizioni; ++i)
        pds::setDec(busta, bu::BU_QUOTE_CAUSALI_FISSE, Dec{}, i);
    // The copies are read whole and written back worked down in the same slots. This variant keeps
    // them whole under an unknown month code, where the slots below get 0.
    const Proporzione copia = proporzione(r, Variante::Copia);
    for (int i = 0; i < bu::BU_COPIA_ELEMENTI_FISSI.ripetizioni; ++i)
        pds::setDec(busta, bu::BU_COPIA_ELEMENTI_FISSI,
                    riproporziona(pds::dec(busta, bu::BU_COPIA_ELEMENTI_FISSI, i), copia), i);
    const Proporzione quota = proporzione(r, Variante::Quota);
    int slot = 0;
    // Both sums continue from the values in the context, which step 1 sets to zero at the start of
    // a calculation.
    Dec quote = carica(ctx->mensilita.totaleQuoteCausaliFisse);
    Dec riproporzionate = carica(ctx->mensilita.totaleCausaliFisseRiproporzionate);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0) break;
        const char* rg = riga(ctx, n);
        const bool fissa = pds::lettera(rg, rcb::RCB_TIPO) == 'T';
        const Dec importo = pds::dec(rg, rcb::RCB_IMPORTO);
        // Slots are filled in row order without gaps. Once they run out, further fixed rows no
        // longer enter `quote`, but can still count in the second total below.
        if (fissa && slot < bu::BU_QUOTE_CAUSALI_FISSE.ripetizioni) {
            const Dec q = riproporziona(importo, quota);
            pds::setDec(busta, bu::BU_QUOTE_CAUSALI_FISSE, q, slot++);
            quote += q;
        }
        if (pds::lettera(rg, rcb::RCB_BYTE_348) != '1') continue;
        // An amount to be kept whole has divisor and quantity both at zero, and the division would
        // make it 0, so it is added as it is. Rows that aren't fixed are also added whole. With
        // divisor 26 and 13 days, a fixed row of 260 adds 130.
        if (!fissa || (quota.divisore.zero() && quota.quantita.zero()))
            riproporzionate += importo;
        else
            riproporzionate += quoziente(importo, quota.divisore) * quota.quantita;
    }
    salva(ctx->mensilita.totaleQuoteCausaliFisse, quote);
    salva(ctx->mensilita.totaleCausaliFisseRiproporzionate, riproporzionate);
}

}  // namespace kal::payslip
