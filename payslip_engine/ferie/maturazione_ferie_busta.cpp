/*
 * Works out a payslip's balances of holidays, leave and other absences for its month.
 * sbMaturazioneFeriePermessi drives the run: the carried-in balances go into
 * ctx->feriePermessi.riportati, are copied to correnti, and the steps for the year's start, the
 * month's accrual and the days taken change correnti in place. The result is written back to the
 * payslip and to altriDati, then come the wage-supplement reduction and the ledger. The order
 * matters: loading must come before the payslip fields are overwritten, and the year's start
 * before the month steps, because it sets the flag that stops them adding the same month twice.
 */
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/causali/tabella_cassa_edile_valida.hpp"
#include "payslip_engine/cig/maturazione_cig.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/quantita_personalizzazione.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/ferie/ex_festivita_busta.hpp"
#include "payslip_engine/ferie/maturazione_cig.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
using core::Dec;

// Least number of days that makes a month count, and the last hiring day that keeps an accrual
// granted by the year's start.
constexpr int GIORNI_MINIMI = 15;

// A civil date in which anno 0 stands for "no date"; callers test anno before using the rest.
struct Giorno {
    int anno = 0, mese = 0, giorno = 0;
};

// A missing date (zero or negative number) comes back as all zeros instead of being converted.
Giorno giornoDi(const char* record, const pds::Campo& campo) {
    const int n = pds::data(record, campo);
    if (n <= 0) return {};
    const core::DataCivile d = core::dataDaNumero(n);
    return {d.anno, d.mese, d.giorno};
}

// Compares months only, ignoring the day: -1 when g falls in an earlier month, 0 in the same one,
// 1 in a later one.
int confrontaMese(const Giorno& g, int anno, int mese) {
    if (g.anno != anno) return g.anno < anno ? -1 : 1;
    if (g.mese != mese) return g.mese < mese ? -1 : 1;
    return 0;
}

}  // namespace

// Starts from a full month and lets each test bring it down to 0; the answer is both stored in
// pieno and returned.
int fnMesePienoMaturazione(CalcoloBustaContext* ctx, int* pieno, int giaApplicato, char tipo) {
    *pieno = 1;
    // A nonzero answer here settles the month as full, before the date tests and giaApplicato are
    // looked at.
    if (fnMeseParzialeMaturazione(ctx, tipo) != 0) return *pieno;
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int giorniMese = core::giorniNelMese(anno, mese);
    const Giorno cessazione = giornoDi(busta, bu::BU_DATA_CESSAZIONE);
    // A termination before this month, or in it before the 15th, loses the month: the 14th gives
    // 0, the 15th keeps 1. One in a later month changes nothing.
    if (cessazione.anno != 0) {
        const int c = confrontaMese(cessazione, anno, mese);
        if (c < 0 || (c == 0 && cessazione.giorno < GIORNI_MINIMI)) *pieno = 0;
    } else {
        // Without a termination the end of the pay period decides. An end in a later month counts
        // as the last day of this one, an end in an earlier month as day 0, and a missing end
        // leaves the month full.
        const Giorno fine = giornoDi(busta, bu::BU_PERIODO_FINE);
        if (fine.anno != 0) {
            const int c = confrontaMese(fine, anno, mese);
            const int giorno = c == 0 ? fine.giorno : (c > 0 ? giorniMese : 0);
            if (giorno < GIORNI_MINIMI) *pieno = 0;
        }
    }
    // For a hiring in the month, the days from it to the termination or the month's end, both
    // included, must be at least 15. In a 30-day month the 16th gives 30-16-14 = 0 and passes, the
    // 17th gives -1 and fails.
    const Giorno assunzione = giornoDi(busta, bu::BU_DATA_ASSUNZIONE);
    if (assunzione.anno != 0 && confrontaMese(assunzione, anno, mese) == 0) {
        const int ultimo = cessazione.anno != 0 && confrontaMese(cessazione, anno, mese) == 0
                               ? cessazione.giorno
                               : giorniMese;
        if (ultimo - assunzione.giorno - (GIORNI_MINIMI - 1) < 0) *pieno = 0;
    }
    // The year's start has already put this month's accrual in the balances, so the month is
    // reported as not full to keep the caller from adding it again.
    if (giaApplicato != 0) *pieno = 0;
    return *pieno;
}

// 1 when an employee of class '4' counts as suspended for the month. Both event dates are needed;
// with either one missing the answer is 0.
int fnPeriodoSospensioneMese(CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->anagraficaDipendente, di::DIP_CLASSE_LAVORATORE) != '4') return 0;
    const char* busta = ctx->recordBusta;
    const Giorno inizio = giornoDi(busta, bu::BU_DATA_EVENTO);
    const Giorno fine = giornoDi(busta, bu::BU_DATA_EVENTO_2);
    if (inizio.anno == 0 || fine.anno == 0) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int giorniMese = core::giorniNelMese(anno, mese);
    const int ultimo = core::numeroGiorno(anno, mese, giorniMese);
    // A suspension that covers the last day of the month counts whatever its first day, even if it
    // begins on that last day.
    if (pds::data(busta, bu::BU_DATA_EVENTO) <= ultimo &&
        ultimo <= pds::data(busta, bu::BU_DATA_EVENTO_2))
        return 1;
    // One that ends earlier in the month counts from the 15th on: an end on the 14th gives 0, on
    // the 15th 1.
    if (confrontaMese(fine, anno, mese) == 0) return fine.giorno < GIORNI_MINIMI ? 0 : 1;
    if (confrontaMese(inizio, anno, mese) == 0)
        return giorniMese - inizio.giorno + 1 >= GIORNI_MINIMI ? 1 : 0;
    return 0;
}

// Turns a quantity of hours or days into its share of the yearly entitlement, quantity x annuo /
// (12 x month base), and overwrites quantita with it. With 24 days a year and a base of 26, 13
// days give 13 x 24 / 312 = 1.
void sbRiproporzionaMaturazione(CalcoloBustaContext* ctx, const char* annuo, char* quantita,
                                char unita) {
    const char* dip = ctx->anagraficaDipendente;
    const Dec q = Dec::carica(quantita, 7);
    const Dec orePartTime = pds::dec(dip, di::DIP_ORE_MENSILI_PROPRIE);
    // The same choice of base as baseOreMese in maturazione_cig.cpp, which caps the hours before
    // they arrive here. If the two differed, a whole month would no longer divide to exactly 1.
    const bool importoFisso = ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                              pds::lettera(dip, di::DIP_FLAG_PART_TIME) == 'S';
    const Dec baseOre =
        !orePartTime.zero() && importoFisso ? orePartTime : pds::dec(dip, di::DIP_ORE_TEMPO_PIENO);
    // Despite the field's name, its value serves here as the month's base for kinds counted in
    // days.
    const Dec baseGiorni = pds::dec(dip, di::DIP_ORE_MENSILI);
    const Dec base = unita == 'H' ? baseOre : baseGiorni;
    const Dec dodici = Dec::daIntero(12);
    // The entitlement is multiplied before the division, so that the quotient's five decimals do
    // not lose the third decimal of the result.
    Dec x = Dec::dividi(q * Dec::carica(annuo, 7), dodici * base);
    // For a whole number of months the share of one month is rounded first and then multiplied, so
    // two months give exactly twice the rounded figure of one. Other quantities are rounded once,
    // at the end.
    const Dec unitaBase = Dec::dividi(q, base);
    if (!unitaBase.zero() &&
        unitaBase == unitaBase.arrotondato(0, core::ModoArrotondamento::Difetto))
        x = Dec::dividi(x, unitaBase).arrotondato(3) * unitaBase;
    else
        x = x.arrotondato(3);
    x.salva(quantita, 7);
}

}  // namespace kal::payslip

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu2 = pds::buste;
using namespace saldo_ferie;

// Where each balance of a kind stands on the payslip (other data for the leave entitlement and
// accrual).
struct CampiSaldo {
    // The kind's letter as the ledger and unit routines expect it.
    char tipo;
    // In the order of the saldo_ferie indexes, which is also the order of the blocks in the
    // context; a field out of place would mix up two balances.
    const pds::Campo* campi[VALORI];
    // True where the figure stands on the altriDati record instead of the payslip.
    bool suAltriDati[VALORI];
};

// The rows follow the kind index k used for the context's arrays and for SPETTANZE_SCHEDA, so they
// must be reordered together. An empty last list means that all the figures are on the payslip.
const CampiSaldo SALDI[3] = {
    {'F',
     {&bu2::BU_RATEO_ANNUO_FERIE, &bu2::BU_RATEO_MENSILE_FERIE, &bu2::BU_RESIDUO_PRECEDENTE_FERIE,
      &bu2::BU_GODUTO_PRECEDENTE_FERIE, &bu2::BU_MATURATO_FERIE, &bu2::BU_GODUTO_ANNO_FERIE,
      &bu2::BU_RESIDUO_FERIE, &bu2::BU_RIDUZIONE_MATURAZIONE_FERIE},
     {}},
    {'P',
     {&ab::AB_RATEO_ANNUO_PERMESSI, &ab::AB_RATEO_MENSILE_PERMESSI,
      &bu2::BU_RESIDUO_PRECEDENTE_PERMESSI, &bu2::BU_GODUTO_PRECEDENTE_PERMESSI,
      &bu2::BU_MATURATO_PERMESSI, &bu2::BU_GODUTO_ANNO_PERMESSI, &bu2::BU_RESIDUO_PERMESSI,
      &bu2::BU_RIDUZIONE_MATURAZIONE_PERMESSI},
     {true, true, false, false, false, false, false, false}},
    {'A',
     {&bu2::BU_RATEO_ANNUO_ALTRI, &bu2::BU_RATEO_MENSILE_ALTRI, &bu2::BU_RESIDUO_PRECEDENTE_ALTRI,
      &bu2::BU_GODUTO_PRECEDENTE_ALTRI, &bu2::BU_MATURATO_ALTRI, &bu2::BU_GODUTO_ANNO_ALTRI,
      &bu2::BU_RESIDUO_ALTRI, &bu2::BU_RIDUZIONE_MATURAZIONE_ALTRI},
     {}},
};

// One kind's balances as values.
struct Saldo {
    Dec v[VALORI];
};

// Unpacks a context block into decimals; the steps work on this copy, and nothing reaches the
// context until scrivi is called.
Saldo leggi(const char (&blocco)[8][7]) {
    Saldo s;
    for (int i = 0; i < VALORI; ++i)
        s.v[i] = Dec::carica(blocco[i], 7);
    return s;
}
void scrivi(char (&blocco)[8][7], const Saldo& s) {
    for (int i = 0; i < VALORI; ++i)
        s.v[i].salva(blocco[i], 7);
}

// Can return null, since altriDati may be null; callers check before reading or writing.
char* recordDi(CalcoloBustaContext* ctx, char* altriDati, bool suAltriDati) {
    return suAltriDati ? altriDati : ctx->recordBusta;
}

constexpr int MESI_ANNO = 12;

// A yearly figure of the numeric card, by name among the card's progressive figures (a name that
// is not one of them stops the build).
constexpr const pds::Campo& campoScheda(std::string_view nome) {
    for (const pds::Campo& c : pds::numerica::NU_PROGRESSIVI)
        if (c.nome == nome) return c;
    // A throw cannot be evaluated at compile time, and the constexpr table below forces that
    // evaluation, so a wrong name fails to compile.
    throw "campo della scheda numerica sconosciuto";
}

// The yearly entitlement of each kind on the numeric card: holidays (days or hours by the
// master's holiday unit), leave hours, other absences (by the master's other-absence unit).
constexpr const pds::Campo* SPETTANZE_SCHEDA[3] = {&campoScheda("NU_PROGRESSIVO_0525"),
                                                   &campoScheda("NU_PROGRESSIVO_0581"),
                                                   &campoScheda("NU_PROGRESSIVO_1407")};

// The carried-in balances: entitlement, month's accrual and reduction as the payslip's set-up
// left them; the progressives of the year from the ledger (what the earlier payslips of the
// ledger year recorded) when it is in force, else from the payslip as the header load left it.
void caricaRiportati(CalcoloBustaContext* ctx, char* altriDati) {
    FeriePermessiContesto& fp = ctx->feriePermessi;
    // Loads once per context. When the accrual runs again the payslip already holds computed
    // balances, and reading those as carried in would count the month twice.
    if (fp.caricati != 0) return;
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu2::BU_ANNO);
    const int mese = pds::intero(busta, bu2::BU_MESE);
    const int dipendente = pds::intero(busta, bu2::BU_DIPENDENTE);
    const int numero = pds::intero(busta, bu2::BU_NUMERO);
    std::optional<isam::ArchivioAperto> libro;
    // The ledger must be in force for the year and also open successfully; otherwise the figures
    // read from the payslip stand.
    const bool conLibro = fnNuovaGestioneFeriePermessi(anno) == 1 && fnApriLibroFeper(libro);
    // The yearly entitlements the set-up did not carry into the payslip come from the employee's
    // numeric card of the year, each in the unit of its kind; the month's accrual is a twelfth.
    std::vector<char> scheda(DIMENSIONE_RECORD, '\0');
    const bool schedaLetta =
        labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, dipendente, 1, 1) == 0;
    for (int k = 0; k < 3; ++k) {
        const CampiSaldo& c = SALDI[k];
        Saldo s;
        for (int i = 0; i < VALORI; ++i) {
            const char* r = recordDi(ctx, altriDati, c.suAltriDati[i]);
            s.v[i] = r != nullptr ? pds::dec(r, *c.campi[i]) : Dec{};
        }
        // The card only fills a zero entitlement, and the accrual is derived only if it is zero
        // too: 24 a year gives 2 a month.
        if (s.v[ANNUO].zero() && schedaLetta) {
            s.v[ANNUO] = pds::dec(scheda.data(), *SPETTANZE_SCHEDA[k]);
            if (s.v[MENSILE].zero())
                s.v[MENSILE] = Dec::dividi(s.v[ANNUO], Dec::daIntero(MESI_ANNO));
        }
        if (conLibro) {
            // The totals are read back by position just below, so the order of these requests
            // matters.
            TotaleAnnoFeper t[] = {{'8', 'P', ' ', true},
                                   {'1', ' ', ' ', false},
                                   {'5', ' ', '+', true},
                                   {'6', ' ', '-', true},
                                   {'8', 'C', ' ', true}};
            fnTotaliMovimentiAnnoFeper(*libro, c.tipo, anno, mese, ctx->recordDitta, dipendente,
                                       numero, t, ctx->anagraficaDipendente, busta);
            // Replaces five of the eight balances; entitlement, monthly accrual and reduction keep
            // their values. Totals of 4, 10, 12, 2 and 3 give an earlier residue of 6 with 4
            // taken, and 10 accrued with 3 taken, so a residue of 7.
            const Dec godutoPrecedente = t[0].totale;
            s.v[RESIDUO_PRECEDENTE] = t[1].totale - godutoPrecedente;
            s.v[GODUTO_PRECEDENTE] = godutoPrecedente;
            s.v[MATURATO] = t[2].totale - t[3].totale;
            s.v[GODUTO_ANNO] = t[4].totale;
            s.v[RESIDUO] = s.v[MATURATO] - s.v[GODUTO_ANNO];
        }
        scrivi(fp.riportati[k], s);
    }
    // Set only after all three kinds are stored. The copy into correnti is left to the callers.
    fp.caricati = 1;
}

// Any answer other than 'M' is treated as annual accrual.
bool annualeDi(const CalcoloBustaContext* ctx, const char* contratto) {
    return labor::svc5::fnGetMaturazioneFerieW32(
               ctx->anagraficaDipendente,
               pds::lettera(contratto, pds::tabco::TC_MATURAZIONE_FERIE)) != 'M';
}

// Gives 0 for no hiring date or one in another month, so the callers' "after the 15th" test is
// then false.
int giornoAssunzioneNelMese(const char* busta) {
    const int n = pds::data(busta, bu2::BU_DATA_ASSUNZIONE);
    if (n <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(n);
    return d.anno == pds::intero(busta, bu2::BU_ANNO) && d.mese == pds::intero(busta, bu2::BU_MESE)
               ? d.giorno
               : 0;
}

constexpr int SETTIMANE_ANNO = 52;

// A secondary payslip of the month whose month an earlier payslip already accrued in the ledger.
bool giaMaturatoNelMese(const CalcoloBustaContext* ctx, char tipo) {
    // Applies only from payslip number 1 up and with the ledger in force. Number 2 looks at
    // payslips 0 and 1 for a nonzero total of type '5' movements in the month; a total that cannot
    // be read counts as none.
    const char* busta = ctx->recordBusta;
    const int numero = pds::intero(busta, bu2::BU_NUMERO);
    if (numero <= 0 || !fnNuovaGestioneFeriePermessi(pds::intero(busta, bu2::BU_ANNO)))
        return false;
    for (int n = 0; n < numero; ++n) {
        char q[7];
        if (fnTotaleMovimentiFeper(nullptr, tipo, pds::intero(busta, bu2::BU_ANNO),
                                   pds::intero(busta, bu2::BU_MESE),
                                   pds::intero(busta, bu2::BU_DIPENDENTE), n, '5', ' ', q,
                                   ctx->anagraficaDipendente) == 0 &&
            !Dec::carica(q, 7).zero())
            return true;
    }
    return false;
}

// The classes of the rows taken of holidays and leave: those of the first pass, those of the
// second, those charged to the current year first and those charged to the earlier residue.
struct ClassiTipo {
    // Rows of these classes use up the residues before those of the second pass, wherever they
    // stand among the rows.
    const char* primaPassata;
    const char* secondaPassata;
    const char* suCorrente;
    const char* suPrecedente;
};
// Class 1 draws on the current residue and then on the earlier one, 6 only on the current, 5 only
// on the earlier.
constexpr ClassiTipo CLASSI_FERIE{"1", "56", "16", "15"};
// The same scheme for leave: 7 draws on both residues, 8 only on the current, 2 only on the
// earlier.
constexpr ClassiTipo CLASSI_PERMESSI{"7", "28", "78", "72"};

// strchr also finds the closing terminator, so without the first test an empty class would belong
// to every list.
bool in(char c, const char* elenco) {
    return c != '\0' && std::strchr(elenco, c) != nullptr;
}

// One month of holidays or leave: adds the accrual, takes off the rows, then corrects for a late
// hiring and a termination. Accruing first lets the month's own days cover what is taken in it.
void meseFeriePermessi(CalcoloBustaContext* ctx, int k, bool annuale) {
    FeriePermessiContesto& fp = ctx->feriePermessi;
    const char tipo = SALDI[k].tipo;
    const ClassiTipo& classi = tipo == 'F' ? CLASSI_FERIE : CLASSI_PERMESSI;
    const char* busta = ctx->recordBusta;
    Saldo s = leggi(fp.correnti[k]);
    int pieno = 1;
    // Under annual accrual the whole entitlement was credited at the year's start, so no monthly
    // share is added.
    if (!annuale) fnMesePienoMaturazione(ctx, &pieno, fp.avvioAnnoApplicato[k], tipo);
    if (!annuale && pieno != 0 && pds::lettera(busta, bu2::BU_GENERE) == 'B' &&
        !giaMaturatoNelMese(ctx, tipo)) {
        s.v[RESIDUO] += s.v[MENSILE];
        s.v[MATURATO] += s.v[MENSILE];
    }
    const char unitaTipo = fnUnitaTipoFeper(ctx->anagraficaDipendente, tipo);
    for (const char* passata : {classi.primaPassata, classi.secondaPassata}) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            const char* r = ctx->righeCausali[n];
            // The rows are filled without gaps; the first code 0 ends the list.
            if (leggiParola(r, pds::riga_causale_busta::RCB_CODICE) == 0) break;
            const char classe = pds::lettera(r, pds::riga_causale_busta::RCB_CLASSE_ASSENZA);
            if (!in(classe, passata)) continue;
            Dec q = pds::dec(r, pds::riga_causale_busta::RCB_ORE);
            if (q.zero()) continue;
            const char unitaRiga = pds::lettera(r, pds::riga_causale_busta::RCB_UNITA);
            // Only hours against anything else counts as a difference. The last argument of the
            // conversion names the row's unit, not the wanted one.
            if ((unitaRiga == 'H') != (unitaTipo == 'H')) {
                char in7[7], esito[7];
                q.salva(in7, 7);
                fnConvertiOreGiorniFeriePermessi(ctx->anagraficaDipendente, busta, in7, esito,
                                                 unitaRiga == 'H' ? 'H' : 'G');
                q = Dec::carica(esito, 7);
            }
            // Takes no more than the residue holds and leaves the rest in q for the next source.
            if (in(classe, classi.suCorrente) && s.v[RESIDUO].segno() > 0) {
                const Dec parte = std::min(q, s.v[RESIDUO]);
                s.v[GODUTO_ANNO] += parte;
                s.v[RESIDUO] -= parte;
                q -= parte;
            }
            if (in(classe, classi.suPrecedente) && s.v[RESIDUO_PRECEDENTE].segno() > 0) {
                const Dec parte = std::min(q, s.v[RESIDUO_PRECEDENTE]);
                s.v[GODUTO_PRECEDENTE] += parte;
                s.v[RESIDUO_PRECEDENTE] -= parte;
                q -= parte;
            }
            // What no residue covered is still charged to the year, which can push the residue
            // below zero. Class 1 with 6 to take, 10 accrued, 8 taken and an earlier residue of 3:
            // 2 come from the current residue, 3 from the earlier one, the last 1 brings the year
            // to 11 taken and the residue to -1.
            s.v[GODUTO_ANNO] += q;
            s.v[RESIDUO] = s.v[MATURATO] - s.v[GODUTO_ANNO];
        }
    }
    // The year's start credits the month without looking at the hiring day; a hiring from the 16th
    // on has that credit taken back here.
    if (fp.avvioAnnoApplicato[k] != 0 && giornoAssunzioneNelMese(busta) > GIORNI_MINIMI) {
        s.v[MATURATO] -= s.v[MENSILE];
        s.v[RESIDUO] -= s.v[MENSILE];
    }
    // Any termination date on the payslip, not just one in this month, closes both residues to
    // zero, while the year's accrued and taken figures stay as they are.
    if (pds::data(busta, bu2::BU_DATA_CESSAZIONE) > 0) {
        if (!s.v[RESIDUO_PRECEDENTE].zero()) s.v[GODUTO_PRECEDENTE] = s.v[RESIDUO_PRECEDENTE];
        s.v[RESIDUO_PRECEDENTE] = Dec{};
        s.v[RESIDUO] = Dec{};
    }
    scrivi(fp.correnti[k], s);
}

// Differs from the other two kinds in its source: the days taken come as one total from the
// payslip, not row by row, and are used as they stand, without unit conversion.
void meseAltriPermessi(CalcoloBustaContext* ctx, bool annuale) {
    const int k = TIPO_ALTRI;
    FeriePermessiContesto& fp = ctx->feriePermessi;
    const char* busta = ctx->recordBusta;
    Saldo s = leggi(fp.correnti[k]);
    int pieno = 1;
    if (!annuale) fnMesePienoMaturazione(ctx, &pieno, fp.avvioAnnoApplicato[k], 'A');
    if (!annuale && pieno != 0 && fnIsBustaSecondaria(busta) == 0) {
        s.v[RESIDUO] += s.v[MENSILE];
        s.v[MATURATO] += s.v[MENSILE];
    }
    Dec q = pds::dec(busta, bu2::BU_GIORNI_ALTRE_ASSENZE_CAUSALI);
    if (q.segno() > 0) {
        // The earlier residue is used first: with 5 to take and 3 left from before, 3 come from
        // there and 2 from the current year, whose residue may go negative.
        if (s.v[RESIDUO_PRECEDENTE].segno() > 0) {
            const Dec parte = std::min(q, s.v[RESIDUO_PRECEDENTE]);
            s.v[GODUTO_PRECEDENTE] += parte;
            s.v[RESIDUO_PRECEDENTE] -= parte;
            q -= parte;
        }
        s.v[RESIDUO] -= q;
        s.v[GODUTO_ANNO] += q;
    }
    if (fp.avvioAnnoApplicato[k] != 0 && giornoAssunzioneNelMese(busta) > GIORNI_MINIMI) {
        s.v[MATURATO] -= s.v[MENSILE];
        s.v[RESIDUO] -= s.v[MENSILE];
    }
    if (pds::data(busta, bu2::BU_DATA_CESSAZIONE) > 0) s.v[RESIDUO] = Dec{};
    scrivi(fp.correnti[k], s);
}

// The first month of a kind's ledger year: the earlier residue takes over the year's balance and
// the year starts from the entitlement (annual accrual) or the month's accrual (monthly).
void avvioAnno(CalcoloBustaContext* ctx, int k, bool annuale, bool sospeso) {
    FeriePermessiContesto& fp = ctx->feriePermessi;
    const CampiSaldo& c = SALDI[k];
    const pds::Campo& inizio = c.tipo == 'F'   ? pds::ditte::DT_INIZIO_FERIE
                               : c.tipo == 'P' ? pds::ditte::DT_INIZIO_PERMESSI
                                               : pds::ditte::DT_INIZIO_ALTRI;
    const char* busta = ctx->recordBusta;
    // Each kind has its own starting month on the company record, so one kind can open its year
    // while the others carry on. A suspended month opens none.
    if (sospeso || pds::intero(ctx->recordDitta, inizio) != pds::intero(busta, bu2::BU_MESE))
        return;
    Saldo s = leggi(fp.correnti[k]);
    char riduzione[7], annuo[7];
    s.v[RIDUZIONE].salva(riduzione, 7);
    s.v[ANNUO].salva(annuo, 7);
    // The routine overwrites its argument, hence the copies; r is the reduction as a share of the
    // entitlement.
    sbRiproporzionaMaturazione(ctx, annuo, riduzione,
                               fnUnitaTipoFeper(ctx->anagraficaDipendente, c.tipo));
    const Dec r = Dec::carica(riduzione, 7);
    const Dec p = s.v[RESIDUO_PRECEDENTE] + s.v[RESIDUO];
    s.v[RESIDUO_PRECEDENTE] = p;
    const Dec base = annuale ? s.v[ANNUO] : s.v[MENSILE];
    // A debt is carried into the new year. With p = -3 and no reduction, an annual 26 opens as 26
    // accrued, 3 taken, residue 23; a monthly 2 opens as -1 accrued, 0 taken, residue -1. Either
    // way the residue equals accrued less taken, which the month step relies on when it recomputes
    // it.
    if (p.segno() < 0) {
        s.v[GODUTO_PRECEDENTE] = p;
        s.v[GODUTO_ANNO] = annuale ? -p : Dec{};
        s.v[RESIDUO] = base + p;
        s.v[MATURATO] =
            annuale || s.v[RESIDUO].segno() >= 0 ? (annuale ? base : base + p) : s.v[RESIDUO];
        s.v[GODUTO_PRECEDENTE] -= r;
        s.v[MATURATO] -= r;
        s.v[RESIDUO] -= r;
    } else {
        // A balance of zero or more stays apart as the earlier residue, and the year opens with
        // nothing taken.
        s.v[MATURATO] = s.v[RESIDUO] = base;
        s.v[GODUTO_PRECEDENTE] = s.v[GODUTO_ANNO] = Dec{};
    }
    s.v[RESIDUO_PRECEDENTE] -= r;
    // The reduction is now inside the balances; leaving it here would let it count again.
    s.v[RIDUZIONE] = Dec{};
    scrivi(fp.correnti[k], s);
    // Set only for monthly accrual, where the month's share was the opening balance;
    // fnMesePienoMaturazione receives it as giaApplicato.
    fp.avvioAnnoApplicato[k] = annuale ? 0 : 1;
}

}  // namespace

// Changes correnti in place and is not repeatable by itself: a second call without a new
// sbAvvioAnnoFeriePermessi would take the rows off again.
void sbMaturazioneFerieMese(CalcoloBustaContext* ctx, bool annuale) {
    meseFeriePermessi(ctx, TIPO_FERIE, annuale);
}

void sbMaturazionePermessiMese(CalcoloBustaContext* ctx, bool annuale) {
    meseFeriePermessi(ctx, TIPO_PERMESSI, annuale);
}

void sbMaturazioneAltriPermessiMese(CalcoloBustaContext* ctx, bool annuale) {
    meseAltriPermessi(ctx, annuale);
}

// Rebuilds correnti from the carried-in balances, dropping whatever an earlier run left there,
// which is what makes a rerun possible. The balances must be loaded beforehand.
void sbAvvioAnnoFeriePermessi(CalcoloBustaContext* ctx, bool annuale, bool sospeso) {
    FeriePermessiContesto& fp = ctx->feriePermessi;
    std::memcpy(fp.correnti, fp.riportati, sizeof fp.correnti);
    for (int k = 0; k < 3; ++k) {
        // Cleared here because avvioAnno returns without touching it when the year does not start.
        fp.avvioAnnoApplicato[k] = 0;
        avvioAnno(ctx, k, annuale, sospeso);
    }
}

// Replaces the monthly accrual of workers with DIP_ORE_DICHIARATE 'S' by one based on hours
// worked. It has to run before the month steps, which add that figure.
void sbMaturazioneLavoratoreIntermittente(CalcoloBustaContext* ctx, const char* contratto,
                                          const char* altriDati) {
    const char* dip = ctx->anagraficaDipendente;
    if (pds::lettera(dip, di::DIP_ORE_DICHIARATE) != 'S') return;
    FeriePermessiContesto& fp = ctx->feriePermessi;
    if (pds::lettera(dip, di::DIP_MAGFPA) == 'S') {
        for (int k = 0; k < 3; ++k)
            Dec{}.salva(fp.correnti[k][MENSILE], 7);
        return;
    }
    const Dec settimanali = pds::dec(contratto, pds::tabco::TC_ORE_SETTIMANALI);
    // Without weekly hours there is no divisor, and without altriDati no hours worked; the accrual
    // then stays as it was.
    if (settimanali.zero() || altriDati == nullptr) return;
    char disint[7];
    Dec{}.salva(disint, 7);
    sbTotaleQuantitaPersonalizzazione(ctx, "DISINT", disint);
    // Hours under the DISINT personalisation do not count as worked; if they exceed the month's
    // hours, the accrual is left unchanged.
    const Dec lavorate = pds::dec(altriDati, ab::AB_ORE_MESE) - Dec::carica(disint, 7);
    if (lavorate.segno() < 0) return;
    // The year's entitlement spread over the contract's hours of a year, for the hours worked.
    const Dec oreAnnue = Dec::daIntero(SETTIMANE_ANNO) * settimanali;
    for (int k = 0; k < 3; ++k) {
        const Dec annuo = Dec::carica(fp.correnti[k][ANNUO], 7);
        // With 26 days a year, 40 weekly hours and 160 worked: 26 x 160 / 2080 = 2 days for the
        // month.
        Dec::dividi(annuo * lavorate, oreAnnue).arrotondato(3).salva(fp.correnti[k][MENSILE], 7);
    }
}

// Does nothing once the balances are loaded, so a call made in the middle of the accrual, as by
// the wage-supplement step, keeps the figures already worked out in correnti.
void sbCaricaFeriePermessiRiportati(CalcoloBustaContext* ctx, char* altriDati) {
    FeriePermessiContesto& fp = ctx->feriePermessi;
    if (fp.caricati != 0) return;
    caricaRiportati(ctx, altriDati);
    std::memcpy(fp.correnti, fp.riportati, sizeof fp.correnti);
}

void sbRiportaFeriePermessiInBusta(CalcoloBustaContext* ctx, char* altriDati) {
    FeriePermessiContesto& fp = ctx->feriePermessi;
    // With nothing loaded yet, correnti would hold no balances to write, so the carried-in ones
    // are fetched first and go back as they are.
    if (fp.caricati == 0) {
        caricaRiportati(ctx, altriDati);
        std::memcpy(fp.correnti, fp.riportati, sizeof fp.correnti);
    }
    for (int k = 0; k < 3; ++k) {
        const Saldo s = leggi(fp.correnti[k]);
        for (int i = 0; i < VALORI; ++i) {
            char* r = recordDi(ctx, altriDati, SALDI[k].suAltriDati[i]);
            // With a null altriDati the leave entitlement and accrual are not stored anywhere; the
            // other figures still are.
            if (r != nullptr) pds::setDec(r, *SALDI[k].campi[i], s.v[i]);
        }
    }
}

// Returns 0 for an excluded payslip or a contract not found, -1 when the contract table cannot be
// read, otherwise the ledger step's answer. The wage-supplement step is called with mode 0 because
// mode 2 would call back into this function.
int sbMaturazioneFeriePermessi(CalcoloBustaContext* ctx, char* altriDati) {
    const char* busta = ctx->recordBusta;
    const char* dip = ctx->anagraficaDipendente;
    // The tests on status, cooperative member and company option are repeated in esclusa in
    // maturazione_cig.cpp; a change to one belongs in the other, or reductions would be made on
    // payslips without accrual.
    const char stato = pds::lettera(busta, bu2::BU_STATO_RAPPORTO);
    // Nor under a building workers' fund that pays the holidays and leave itself.
    if ((stato == '5' && fnIsBustaSecondaria(busta) == 0) || stato == '2' || stato == '7' ||
        (pds::lettera(dip, di::DIP_TIPO_DIPENDENTE) == 'D' &&
         pds::lettera(dip, di::DIP_TIPO_COLLABORATORE) == '1') ||
        fnOpzioneDittaDataDipendenteMese(ctx) != 0 ||
        (pds::lettera(dip, di::DIP_ORE_DICHIARATE) == 'S' &&
         pds::lettera(dip, di::DIP_MAGFPA) == 'S') ||
        fnFeriePermessiInBustaCassaEdile(pds::intero(busta, bu2::BU_CODICE_CASSA_EDILE)) == 0)
        return 0;
    // The record is both key and result: contract and level go in over blanks, and the contract's
    // fields are read from it afterwards.
    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dip, di::DIP_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_LIVELLO),
                pds::posto(dip, di::DIP_LIVELLO), pds::tabco::TC_LIVELLO.lunghezza);
    const int letto =
        labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(), 1);
    if (letto == -1) return -1;
    if (letto != 1) return 0;
    // A suspended month skips the year's start, the accrual and the days taken, yet its carried-in
    // balances are still written back and passed on to the ledger step.
    const bool sospeso = fnPeriodoSospensioneMese(ctx) == 1;
    const bool annuale = annualeDi(ctx, contratto.data());

    caricaRiportati(ctx, altriDati);
    sbAvvioAnnoFeriePermessi(ctx, annuale, sospeso);
    sbMaturazioneLavoratoreIntermittente(ctx, contratto.data(), altriDati);
    if (!sospeso) {
        sbMaturazioneFerieMese(ctx, annuale);
        sbMaturazionePermessiMese(ctx, annuale);
        sbMaturazioneAltriPermessiMese(ctx, annuale);
        sbMaturazioneExFestivitaMese(ctx, altriDati, annuale);
    }
    sbRiportaFeriePermessiInBusta(ctx, altriDati);
    // The reduction for the month's wage-supplement hours, which the ledger month records.
    if (fnMaturazioneFeriePermessiDuranteCig(ctx, 0, altriDati) != 0) return -1;
    return sbMaturazioneFeriePermessiFeper(ctx);
}

}  // namespace kal::payslip
