/*
 * Computes the regional and municipal income-tax surcharges of an adjustment payslip, what remains
 * to be withheld of each, and the municipal advance of an employee who leaves. The driver,
 * sbCalcolaAddizionaliConguaglio, first decides whether surcharges are due, then gets the
 * municipal amount from fnAddizionaleComunaleDelComune and the regional one from
 * sbCalcolaAddizionaleRegionale, and finishes with accontoCessazione. The steps talk to each other
 * through the payslip record of the context, so the taxable income and the annual tax totals must
 * be there beforehand and the order of the steps matters. annoPrecedente tells several of them
 * whether the year before is being settled.
 */
#include "payslip_engine/imposta/addizionali_conguaglio.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/addizionale_regionale_familiari.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/imposta/causali_addizionali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/tabella_detrazioni_comunale.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/addreg.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace ar = pds::addreg;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dd = pds::dipd;
using core::Dec;

constexpr const char* ARCHIVIO_ADDREG = "/usr/base/addreg";

// Rates are kept as percentages, hence the division by 100: 20000 at 1.5 gives 300. The result is
// not rounded here; callers round once, at the end.
Dec percento(Dec importo, Dec aliquota) {
    return Dec::dividi(importo * aliquota, Dec::daIntero(100));
}

// Goes through a 7-byte decimal because the rounding service works in place on that form. The
// currency flag of the module goes with it, so the same amount can round differently in lire and
// in euro.
Dec arrotondato(Dec v) {
    char b[7];
    v.salva(b, 7);
    labor::svc4::fnArrotondLire_EuroW32(b, 0, valoriModulo().flagValuta);
    return Dec::carica(b, 7);
}

void azzera(char* busta, std::initializer_list<const pds::Campo*> campi) {
    for (const pds::Campo* c : campi)
        pds::setDec(busta, *c, Dec{});
}

// The deferred adjustment of January or February settles the year before (not when the
// employment ends), as does the recomputation of the previous tax year.
bool annoPrecedente(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // With adjustment month 2 in the company record, a February payslip answers true and a January
    // one false. An adjustment at the end of the employment (flag 'S') in that same February also
    // answers false, unless the adjustment is of kind 5, which is true in whatever month.
    return ((mese == 1 || mese == 2) &&
            mese == pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO) &&
            pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') ||
           ctx->tipoConguaglio == 5;
}

// The fiscal region wins; the region of residence is the fallback when the fiscal one is 0.
int regioneDi(const char* anagrafica) {
    const int fiscale = pds::intero(anagrafica, dip::DIP_REGIONE_FISCALE);
    return fiscale != 0 ? fiscale : pds::intero(anagrafica, dip::DIP_REGIONE_RESIDENZA);
}

// The length 2 is needed: without it the set would stop at the NUL and hold just the blank, and a
// field filled with NULs would pass for a name. An empty view counts as blank too.
bool vuoto(std::string_view s) {
    return s.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// The quotient of the reductions, to four decimals.
Dec quoziente(Dec a, Dec b) {
    // The rounding happens before the caller multiplies, so 1/3 enters the formulas as 0.3333.
    // Moving it after the multiplication would change the amounts.
    return Dec::dividi(a, b).arrotondato(4);
}

// The surcharge by the table's bands (step 6 of the regional surcharge).
Dec perFasce(const CalcoloBustaContext* ctx, const char* t, int tipo, Dec reddito, int anno) {
    // The type selects the reading of the same ten bands: 3 and 5 one rate by upper limit, 4 bands
    // by width with alternatives, 6 (region 21) one rate with limits raised by children, otherwise
    // progressive by width. The result is unrounded.
    const char* busta = ctx->recordBusta;
    const int regione = pds::intero(t, ar::AR_REGIONE);
    auto da = [&](int i) { return pds::dec(t, ar::AR_FASCIA_DA, i); };
    auto a = [&](int i) { return pds::dec(t, ar::AR_FASCIA_A, i); };
    auto ampiezza = [&](int i) { return pds::dec(t, ar::AR_AMPIEZZA, i); };
    auto aliquota = [&](int i) { return pds::dec(t, ar::AR_ALIQUOTA, i); };
    auto coefficiente = [&](int i) { return pds::dec(t, ar::AR_COEFFICIENTE, i); };
    Dec totale;
    if (tipo == 3 || tipo == 5) {
        // One rate on the whole income: the rate of the income's band.
        for (int i = 0; i < 10 && !a(i).zero(); ++i) {
            // The upper limit belongs to its band: with limits 15000 and 28000, an income of
            // exactly 15000 takes the first rate and 15001 the second. A zero upper limit ends the
            // table.
            if (a(i) < reddito) continue;
            totale = percento(reddito, aliquota(i));
            // The coefficient lowers the amount by the distance from the top of the band: limit
            // 15000, income 14000 and coefficient 0.01 take off 10, and at 15000 nothing is taken
            // off.
            if (!coefficiente(i).zero()) totale -= (a(i) - reddito) * coefficiente(i);
            break;
        }
        const Dec daCorr = pds::dec(t, ar::AR_CORREZIONE_DA),
                  aCorr = pds::dec(t, ar::AR_CORREZIONE_A);
        // Type 5 corrects the result inside a range, both ends included. A coefficient takes
        // precedence and reduces the total by the distance from the upper end: range up to 15100,
        // income 15060 and coefficient 0.5 take off 20. The divisor counts when the coefficient is
        // zero, and it replaces the total instead of reducing it.
        if (tipo == 5 && daCorr <= reddito && reddito <= aCorr) {
            const Dec k = pds::dec(t, ar::AR_CORREZIONE_COEFFICIENTE);
            const Dec divisore = pds::dec(t, ar::AR_CORREZIONE_DIVISORE);
            if (!k.zero())
                totale -= (aCorr - reddito) * k;
            else if (!divisore.zero())
                totale = reddito * (Dec::daIntero(1) - quoziente(reddito, divisore));
        }
        return totale;
    }
    if (tipo == 4) {
        Dec resto = reddito;
        for (int i = 0; i < 10 && !ampiezza(i).zero(); ++i) {
            if (resto > ampiezza(i)) {
                // Two consecutive bands that both start at zero are alternatives. When the income
                // exceeds the first, it is skipped without touching `resto`, so the next band
                // taxes the income from its first unit. Subtracting the width here would leave
                // that part untaxed.
                if (da(i).zero() && i + 1 < 10 && da(i + 1).zero()) continue;
                totale += percento(ampiezza(i), aliquota(i));
                resto -= ampiezza(i);
            } else {
                totale += percento(resto, aliquota(i));
                break;
            }
        }
        return totale;
    }
    if (tipo == 6 && regione == 21) {
        const int figli = pds::intero(busta, bu::BU_NUMERO_FIGLI);
        // The children beyond the third raise every upper limit: with 5 children and an increase
        // of 5000, a limit of 28000 becomes 38000. The rate found applies to the whole income.
        const Dec extra =
            figli > 3 ? Dec::daIntero(figli - 3) * pds::dec(t, ar::AR_AUMENTO_FASCE) : Dec{};
        for (int i = 0; i < 10; ++i)
            if (reddito <= a(i) + extra) return percento(reddito, aliquota(i));
        return totale;
    }
    // For these years and this region the first band's rate covers the whole income, whatever the
    // width of the band, when fnEtaSotto45 answers non-zero. The test must precede the progressive
    // loop, which handles types 1 and 2 in the other cases.
    if ((tipo == 1 || tipo == 2) && regione == 9 && anno >= 2018 && anno <= 2020 &&
        fnEtaSotto45(ctx->anagraficaDipendente, anno) != 0) {
        totale = percento(reddito, aliquota(0));
        if (!coefficiente(0).zero()) totale -= (ampiezza(0) - reddito) * coefficiente(0);
        return totale;
    }
    // Progressive bands, each taxed at its own rate.
    Dec resto = reddito;
    // With widths 15000 and 13000 at 1.23 and 1.58, an income of 20000 gives 184.50 on the first
    // band and 79 on the remaining 5000, 263.50 in all. An income equal to the width ends in that
    // band, and a zero width ends the table.
    for (int i = 0; i < 10 && !ampiezza(i).zero(); ++i) {
        if (resto > ampiezza(i)) {
            totale += percento(ampiezza(i), aliquota(i));
            if (!coefficiente(i).zero()) totale -= ampiezza(i) * coefficiente(i);
            resto -= ampiezza(i);
        } else {
            totale += percento(resto, aliquota(i));
            if (!coefficiente(i).zero()) totale -= (ampiezza(i) - resto) * coefficiente(i);
            break;
        }
    }
    return totale;
}

// The municipal advance of the employee who leaves during the year (step 10 of the driver).
void accontoCessazione(CalcoloBustaContext* ctx, const char* datiConguaglio, bool escluso) {
    namespace rcb = pds::riga_causale_busta;
    char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // Nothing is touched, not even rows already present, without a termination date, in December
    // or when the payslip is not a fiscal adjustment ('C').
    if (pds::data(busta, bu::BU_DATA_CESSAZIONE) == 0 || mese == 12 ||
        pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C')
        return;
    const char* anagrafica = ctx->anagraficaDipendente;
    Dec acconto;
    // From here `valido` narrows step by step, and each later check runs if the earlier ones held.
    // Whatever makes it false leads to the removal of the advance rows below, so a recalculation
    // does not keep rows from a previous run.
    bool valido = !escluso && pds::dec(datiConguaglio, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE) <
                                  pds::dec(datiConguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA);
    std::vector<char> altri(DIMENSIONE_RECORD, 0);
    if (valido)
        valido = labor::files::fnLAVAccessoAltriDatiDipendentiW32(
                     altri.data(), pds::intero(anagrafica, dip::DIP_ANNO),
                     pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) == 0;
    // The advance counts from the plan's first month; a settlement of the previous year passes
    // whatever its month.
    if (valido)
        valido =
            mese >= pds::intero(altri.data(), dd::DD_ACCONTO_PRIMO_MESE) || annoPrecedente(ctx);
    if (valido) {
        const Dec comunale = pds::dec(busta, bu::BU_ADDIZIONALE_COMUNALE);
        const Dec residuo = pds::dec(altri.data(), dd::DD_ACCONTO_RESIDUO);
        // What the plan still has due: the other data's amount less the advance the payslips of
        // the year not yet posted to the numeric sheet withheld, as the header load left it.
        const Dec dovuto = Dec::carica(ctx->progressivi.accontoComunale, 7);
        const Dec intero = pds::dec(altri.data(), dd::DD_ACCONTO_RIFERIMENTO_INTERO);
        const Dec minimo = pds::dec(altri.data(), dd::DD_ACCONTO_RIFERIMENTO_MINIMO);
        const Dec trattenuto = pds::dec(busta, bu::BU_ACCONTO_COMUNALE_CESSAZIONE);
        // The municipal surcharge is measured against two references of the plan. At or above the
        // full one, everything still due is taken. Between the two, the part above the minimum
        // counts, corrected by what differs between due and residual: surcharge 150, minimum 100,
        // due 40 and residual 60 give 50 + 40 - 60 = 30, never below zero. Under the minimum the
        // advance stays zero.
        if (comunale >= intero) {
            acconto = arrotondato(dovuto);
            pds::setDec(busta, bu::BU_ACCONTO_COMUNALE_CESSAZIONE,
                        arrotondato(trattenuto + residuo));
        } else if (comunale >= minimo) {
            const Dec parte = comunale - minimo;
            pds::setDec(busta, bu::BU_ACCONTO_COMUNALE_CESSAZIONE, arrotondato(trattenuto + parte));
            acconto = parte + dovuto - residuo;
            if (acconto < Dec{}) acconto = Dec{};
            acconto = arrotondato(acconto);
        }
        // A zero advance is treated like a failed condition, so no empty row stays on the payslip.
        valido = !acconto.zero();
    }
    if (!valido) {
        // The sign restricts the removal of ACCSOS to its '+' rows, the same ones the loop at the
        // end fills in.
        sbEliminaRighePersonalizzazioneTipo(ctx, "ACCSOS", '+');
        sbEliminaRighePersonalizzazione(ctx, "COMACC");
        return;
    }
    // The row is added if none exists yet, which keeps a repeated calculation from inserting a
    // second one. If the archive of the pay items cannot be opened, the error is shown and the
    // loop below still updates the rows that are there.
    if (fnTrovaRigaPersonalizzazione(ctx, "COMACC") < 0) {
        isam::ArchivioAperto causa("/usr/pag/base/causa", 'r', 'm');
        if (!causa) {
            char testo[80];
            std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                          causa.errore(), "/usr/pag/base/causa");
            sbErroreBusta(99, testo);
        } else {
            int n = 0;
            // A code below 1 marks the end of the rows, so `n` stops at the first free position,
            // or at the capacity when the payslip is full.
            while (n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1)
                ++n;
            fnInserisciCausaleAddizionale(ctx, "COMACC", 2, ' ', &n, causa);
        }
    }
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1; ++n) {
        char* r = riga(ctx, n);
        const bool comacc = pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "COMACC");
        const bool accsos = pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "ACCSOS") &&
                            pds::lettera(r, rcb::RCB_SEGNO) == '+';
        if (!comacc && !accsos) continue;
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, acconto);
        // The unit amount keeps the advance positive, while the row amount takes the sign of the
        // row. With an advance of 30, a '-' row gets -30, and for category '3' and type 'C' the
        // net pay drops by 30 as well.
        const Dec secondo = pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -acconto : acconto;
        pds::setDec(r, rcb::RCB_IMPORTO, secondo);
        if (pds::lettera(r, rcb::RCB_CATEGORIA) == '3' && pds::lettera(r, rcb::RCB_TIPO) == 'C')
            pds::setDec(busta, bu::BU_NETTO_LIRE, pds::dec(busta, bu::BU_NETTO_LIRE) + secondo);
    }
}

}  // namespace

// `importo` goes in as the full yearly deduction and comes out as the share due, in the same 7
// bytes. It is built by months: 120 a year is 10 a month, so a child marked for 12 months at 50
// percent gives 60. Without the family flag, or when the dependants cannot be read, it comes out
// zero.
void sbDetrazioneFigliAddizionaleRegionale(CalcoloBustaContext* ctx, char* anagrafica,
                                           char* importo) {
    namespace fc = pds::familiari_carico;
    const Dec mensile = Dec::dividi(Dec::carica(importo, 7), Dec::daIntero(12));
    Dec totale;
    const char* busta = ctx->recordBusta;
    std::vector<char> familiari(static_cast<std::size_t>(fc::tracciato.lunghezza), 0);
    const int tipoCalcolo = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' ? 3 : 1;
    if (pds::lettera(anagrafica, dip::DIP_DETRAZIONI_FAMILIARI) == 'S' &&
        fnLeggiFamiliariACarico(anagrafica, busta, pds::intero(anagrafica, dip::DIP_NUMERO),
                                pds::intero(anagrafica, dip::DIP_ANNO_FAMILIARI), familiari.data(),
                                tipoCalcolo) == 0) {
        const char* f = familiari.data();
        // A month with the child in the spouse's place counts in full: no percentage is applied to
        // it, unlike the months of the other children.
        if (pds::lettera(anagrafica, dip::DIP_FIGLIO_AL_POSTO_CONIUGE) == 'S')
            for (int m = 0; m < 12; ++m)
                if (pds::lettera(f, fc::FA_MESI_FIGLIO_CONIUGE, m) == 'S') totale += mensile;
        // Years before 2015 use the first 13 members of the record; the later ones are looked at
        // from 2015 on.
        const int membri = pds::intero(anagrafica, dip::DIP_ANNO) < 2015 ? 13 : fc::FAMILIARI;
        for (int k = 0; k < membri; ++k) {
            if (fnParentelaFamiliare(anagrafica, f, k) != 'F') continue;
            // Months and percentages lie in one flat array, twelve entries per member: member 2,
            // month 3 (both from zero) is entry 27. The percentage is read for the single month,
            // so a share that changes during the year is followed.
            for (int m = 0; m < 12; ++m)
                if (pds::lettera(f, fc::FA_MESI_FAMILIARE, 12 * k + m) == 'S')
                    totale += percento(mensile, pds::dec(f, fc::FA_PERCENTUALE, 12 * k + m));
        }
    }
    totale.salva(importo, 7);
}

// Computes the year's regional surcharge into the payslip: table record, amount by bands,
// deductions, then the reductions valid from 2022. The field is cleared first, so a missing
// archive or table leaves zero and not the figure of an earlier calculation.
void sbCalcolaAddizionaleRegionale(CalcoloBustaContext* ctx, int anno) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    pds::setDec(busta, bu::BU_ADDIZIONALE_REGIONALE, Dec{});
    const Dec reddito = pds::dec(busta, bu::BU_IMPONIBILE_ADDIZIONALI);
    int regione = pds::intero(busta, bu::BU_REGIONE);
    int tipo = pds::intero(busta, bu::BU_TIPO_CALCOLO_REGIONALE);
    // For the previous year the region and calculation type come from the employee's master, since
    // those on the payslip are for its own year.
    if (annoPrecedente(ctx)) {
        regione = regioneDi(anagrafica);
        tipo = pds::intero(anagrafica, dip::DIP_TIPO_CALCOLO_REGIONALE);
    }
    std::vector<char> t(static_cast<std::size_t>(ar::tracciato.lunghezza), 0);
    {
        isam::ArchivioAperto addreg(ARCHIVIO_ADDREG, 'r', 'm');
        if (!addreg) {
            sbErroreAperturaArchivio(ARCHIVIO_ADDREG, addreg.errore());
            return;
        }
        // The buffer serves as key and as result: currency, region, year and type must all be set
        // before the exact read, which then fills the rest.
        pds::setLettera(t.data(), ar::AR_VALUTA, valoriModulo().flagValuta != 0 ? 'E' : 'A');
        pds::setIntero(t.data(), ar::AR_REGIONE, regione);
        pds::setIntero(t.data(), ar::AR_ANNO, anno);
        pds::setIntero(t.data(), ar::AR_TIPO, tipo);
        if (addreg.leggiEsatto(t) != 0) {
            // The context remembers the warning, so a payslip recalculated several times in the
            // same context shows it once. Type 0 has its own text, as there the choice of type is
            // what is lacking.
            if (ctx->addizionaleComunale.tabellaRegionaleAvvisata == 0) {
                char testo[160];
                if (tipo == 0)
                    std::snprintf(testo, sizeof testo, "%s",
                                  "Non \xe8 stata specificata la Tipologia di Calcolo per "
                                  "l'addizionale regionale.");
                else
                    std::snprintf(testo, sizeof testo,
                                  "Per la regione: %04d\nnon \xe8 presente la Tabella Addiz. "
                                  "Regionale %d/%d.",
                                  regione, anno, tipo);
                fnMessaggioBusta(0, 0, 0, 12, testo);
                ctx->addizionaleComunale.tabellaRegionaleAvvisata = 1;
            }
            return;
        }
    }
    // Type 2 is taken when sbTabellaAddRegDisabili accepts, and the answer is kept in the context.
    // The table buffer is passed writable, so this must come before the bands are read. The type
    // is written to the payslip even when it stays the same.
    if (anno >= 2017 && pds::intero(anagrafica, dip::DIP_DISABILE) != 0 && tipo != 2) {
        if (labor::sbTabellaAddRegDisabili(t.data(), &ctx->addizionaleComunale.rispostaDisabili,
                                           fnMessaggioBusta))
            tipo = 2;
        pds::setIntero(busta, bu::BU_TIPO_CALCOLO_REGIONALE, tipo);
    }
    // Receives the table writable, with the year and the number of children, so it has to run
    // before perFasce and before the check on the rates below.
    labor::sbSpostaScaglioniAddReg(anno, t.data(), pds::intero(busta, bu::BU_NUMERO_FIGLI));
    Dec addizionale = perFasce(ctx, t.data(), tipo, reddito, anno);

    // If all ten rates are zero, the year is noted in the payslip's other data; a single rate is
    // enough to write 0 instead.
    bool senzaAliquote = true;
    for (int i = 0; i < 10; ++i)
        senzaAliquote = senzaAliquote && pds::dec(t.data(), ar::AR_ALIQUOTA, i).zero();
    char* altriDati = ctx->altriDatiBusta;
    if (altriDati != nullptr)
        pds::setIntero(altriDati, ab::AB_ANNO_SENZA_ALIQUOTE_REGIONALI, senzaAliquote ? anno : 0);

    const int regioneTabella = pds::intero(t.data(), ar::AR_REGIONE);
    if (anno < 2017) {
        // Up to 2016 the children deduction is for incomes up to the limit, limit included. It can
        // cancel the surcharge but not turn it into a credit.
        if (reddito <= pds::dec(t.data(), ar::AR_LIMITE_DETRAZIONE_FIGLI)) {
            char detrazione[7];
            pds::dec(t.data(), ar::AR_DETRAZIONE_FIGLI).salva(detrazione, 7);
            sbDetrazioneFigliAddizionaleRegionale(ctx, anagrafica, detrazione);
            addizionale -= Dec::carica(detrazione, 7);
            if (addizionale < Dec{}) addizionale = Dec{};
        }
    } else {
        Dec limite = pds::dec(t.data(), ar::AR_LIMITE_ALIQUOTA_RIDOTTA);
        bool regola9 = false;
        const Dec alternativo = pds::dec(t.data(), ar::AR_LIMITE_ALTERNATIVO);
        // For region 9 from 2018, types 1 and 2, the alternative limit replaces the ordinary one
        // when fnFigliNatiNellAnno answers non-zero and the income is within it. Both outcomes
        // matter later: `limite` goes to the deductions and `regola9` lets type 1 count as having
        // a reduced rate.
        if (regioneTabella == 9 && anno >= 2018 && (tipo == 1 || tipo == 2) &&
            !alternativo.zero() &&
            labor::fnFigliNatiNellAnno(fnFamigliaAddReg(anagrafica), t.data(), anno) != 0 &&
            reddito <= alternativo) {
            limite = alternativo;
            regola9 = true;
        }
        // A table with a reduced rate and its limit does have rates, though the bands are all
        // zero, so the mark written above is withdrawn.
        if (!pds::dec(t.data(), ar::AR_ALIQUOTA_RIDOTTA).zero() &&
            !pds::dec(t.data(), ar::AR_LIMITE_ALIQUOTA_RIDOTTA).zero() && (tipo == 2 || regola9) &&
            altriDati != nullptr)
            pds::setIntero(altriDati, ab::AB_ANNO_SENZA_ALIQUOTE_REGIONALI, 0);
        labor::sbDetrazioniAddReg(anno, fnFamigliaAddReg(anagrafica), t.data(), reddito,
                                  addizionale, pds::intero(busta, bu::BU_NUMERO_FIGLI),
                                  pds::intero(busta, bu::BU_NUMERO_CONIUGE) +
                                      pds::intero(busta, bu::BU_NUMERO_ALTRI_FAMILIARI),
                                  limite);
    }
    if (anno >= 2022) {
        const Dec da = pds::dec(t.data(), ar::AR_RIDUZIONE_DA),
                  a = pds::dec(t.data(), ar::AR_RIDUZIONE_A);
        const Dec riduzione = pds::dec(t.data(), ar::AR_RIDUZIONE);
        // The range is open below and closed above: from 15000 to 28000, an income of 15000 gets
        // no reduction and 28000 gets it. Three zero fields mean that the table provides none.
        if ((tipo == 1 || tipo == 2) && !(da.zero() && a.zero() && riduzione.zero()) &&
            da < reddito && reddito <= a) {
            addizionale -= riduzione;
            if (addizionale < Dec{}) addizionale = Dec{};
        }
        const Dec dDa = pds::dec(t.data(), ar::AR_DECALAGE_DA),
                  dA = pds::dec(t.data(), ar::AR_DECALAGE_A);
        const Dec massimo = pds::dec(t.data(), ar::AR_DECALAGE_MASSIMO);
        const Dec divisore = pds::dec(t.data(), ar::AR_DECALAGE_DIVISORE);
        if (tipo == 1 && !(dDa.zero() && dA.zero() && massimo.zero() && divisore.zero()) &&
            dDa < reddito && reddito <= dA) {
            // The reduction grows with the distance from the lower end: start 28000, divisor
            // 10000, maximum 200 and income 33000 give 0.5 x 200 = 100. Beyond a quotient of 1 the
            // maximum is the cap, and a divisor that is not positive gives no reduction.
            Dec r = divisore > Dec{} ? quoziente(reddito - dDa, divisore) : Dec{};
            r = r * massimo;
            if (r > massimo) r = massimo;
            addizionale -= r;
            if (addizionale < Dec{}) addizionale = Dec{};
        }
    }
    pds::setDec(busta, bu::BU_ADDIZIONALE_REGIONALE, arrotondato(addizionale));
}

// Every path returns 0, so the outcome has to be read from the payslip. `datiConguaglio` supplies
// the annual tax, deductions and balance. `altriDati` is passed on to the table check and to the
// municipal calculation.
int sbCalcolaAddizionaliConguaglio(CalcoloBustaContext* ctx, char* datiConguaglio,
                                   char* altriDati) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const Dec reddito = pds::dec(busta, bu::BU_IMPONIBILE_ADDIZIONALI);
    // Both fields must agree for the exclusion: 'S' alone is not enough. An excluded employee
    // keeps the surcharge fields as they are, and the call to accontoCessazione serves to remove
    // the advance rows.
    const bool escluso = pds::lettera(anagrafica, dip::DIP_ESCLUSO_ADDIZIONALI) == 'S' &&
                         pds::lettera(anagrafica, dip::DIP_ADDIZIONALI_DOVUTE) == 'N';
    if (escluso) {
        accontoCessazione(ctx, datiConguaglio, escluso);
        return 0;
    }
    const int tipo = ctx->tipoConguaglio;
    // Common ending of the paths that reach a result. An excess already withheld does not become a
    // negative amount to withhold: 300 due against 350 withheld is brought from -50 to 0. The
    // advance comes last because it reads the municipal surcharge just settled.
    auto chiudi = [&] {
        for (const pds::Campo* c : {&bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
                                    &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE})
            if (pds::dec(busta, *c) < Dec{}) pds::setDec(busta, *c, Dec{});
        accontoCessazione(ctx, datiConguaglio, escluso);
        return 0;
    };
    // When the deductions cover the gross tax there is no income tax, and the surcharges fall with
    // it; equality counts as covered. The suspended amounts are cleared here too, unlike in the
    // similar case further down.
    if (pds::dec(datiConguaglio, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE) >=
            pds::dec(datiConguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA) ||
        pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C') {
        azzera(busta,
               {&bu::BU_ADDIZIONALE_REGIONALE, &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
                &bu::BU_ADDIZIONALE_COMUNALE, &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE,
                &bu::BU_FISCALE_2055, &bu::BU_FISCALE_2080, &bu::BU_ADDIZIONALE_REGIONALE_SOSPESA,
                &bu::BU_ADDIZIONALE_COMUNALE_SOSPESA});
        return chiudi();
    }

    // The deduction table of the tax year (the year before for the deferred adjustment).
    std::vector<char> detraz(DIMENSIONE_RECORD, 0);
    const bool precedente = annoPrecedente(ctx);
    if (precedente) {
        // This call signals success with 1, while the table check in the other branch does so with
        // 0. If either fails, the function leaves without the common ending, so the payslip
        // amounts and the advance rows stay as they were.
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_ANNO_FISCALE) - 1, 0, 'I',
                                                "/usr/base/detraz", detraz.data(),
                                                fnIsBustaAggiornata(busta) == 0 ? 1 : 0) != 1)
            return 0;
    } else if (fnLeggiDetrazEControllaTabellaComunale(ctx, detraz.data(), altriDati, 1) != 0) {
        return 0;
    }

    const Dec limite = Dec::carica(ctx->fiscali.valoriTabella1[1], 7);
    // No net tax and a balance within the limit, limit included, mean no surcharges for the year.
    if (pds::dec(datiConguaglio, ab::AB_NC_IMPOSTA_NETTA_ANNUA).zero() &&
        pds::dec(datiConguaglio, ab::AB_NC_SALDO_CONGUAGLIO) <= limite) {
        azzera(busta, {&bu::BU_ADDIZIONALE_REGIONALE, &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
                       &bu::BU_FISCALE_2055, &bu::BU_ADDIZIONALE_COMUNALE,
                       &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE, &bu::BU_FISCALE_2080});
    } else {
        // The municipal surcharge of the employee's municipality.
        char comunale[7] = {};
        if (!vuoto(pds::testo(anagrafica, dip::DIP_NOME_COMUNE_RESIDENZA))) {
            std::vector<char> prima;
            const char* fonte = anagrafica;
            // The previous year is settled with the municipality the employee had then, so that
            // year's master is read. If it cannot be read, the code stays four blanks and the type
            // 0; today's municipality is not used in its place.
            if (precedente) {
                prima.assign(DIMENSIONE_RECORD, 0);
                fonte = labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                            prima.data(), pds::intero(busta, bu::BU_ANNO) - 1,
                            pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) == 0
                            ? prima.data()
                            : nullptr;
            }
            char codice[5] = "    ";
            int tipoComunale = 0;
            if (fonte != nullptr) {
                // Code and calculation type must come from the same pair of fields, because the
                // type belongs to that municipality. The first pair is used when its code is
                // filled in, otherwise the second.
                const bool fiscale = !vuoto(pds::testo(fonte, dip::DIP_COMUNE));
                // Copies the 4 characters of the code and leaves the fifth byte as the terminator
                // set above.
                std::memcpy(codice,
                            pds::posto(fonte, fiscale ? dip::DIP_COMUNE : dip::DIP_COMUNE_2), 4);
                tipoComunale =
                    pds::intero(fonte, fiscale ? dip::DIP_NUMERO_COMUNE : dip::DIP_NUMERO_COMUNE_2);
            }
            char esenzione = ' ';
            fnAddizionaleComunaleDelComune(ctx, codice, tipoComunale, comunale, &esenzione,
                                           pds::posto(busta, bu::BU_IMPONIBILE_ADDIZIONALI),
                                           altriDati, 0);
        }
        const int mese = pds::intero(busta, bu::BU_MESE);
        const int differito = pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO);
        // The result is stored in the company's adjustment month, in December when no month is
        // set, at the end of the employment, or for kinds 1, 4 and 5. In other months the
        // surcharge fields keep their values.
        if (mese == differito || (differito == 0 && mese == 12) ||
            (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' &&
             pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0) ||
            tipo == 1 || tipo == 4 || tipo == 5) {
            pds::setDec(busta, bu::BU_ADDIZIONALE_COMUNALE, Dec::carica(comunale, 7));
            const int annoTabella = pds::intero(detraz.data(), pds::detraz::DZ_ANNO);
            if (annoTabella >= 2002) {
                sbCalcolaAddizionaleRegionale(ctx, annoTabella);
            } else {
                // Before 2002 a single rate from the deduction table applies to the whole income.
                // From 1999 it is indexed by region; for earlier years entry 0 is used.
                const int regione = annoTabella >= 1999 ? regioneDi(anagrafica) : 0;
                pds::setDec(busta, bu::BU_ADDIZIONALE_REGIONALE,
                            arrotondato(percento(
                                reddito, pds::dec(detraz.data(),
                                                  pds::detraz::DZ_ALIQUOTA_ADDIZIONALE_REGIONALE,
                                                  regione))));
            }
            const Dec regionale = pds::dec(busta, bu::BU_ADDIZIONALE_REGIONALE);
            const Dec municipale = pds::dec(busta, bu::BU_ADDIZIONALE_COMUNALE);
            // Kinds 1 and 4 take the full surcharge as the amount to withhold. The others deduct
            // what was already withheld: 300 due and 120 withheld leave 180.
            if (tipo == 1 || tipo == 4) {
                pds::setDec(busta, bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE, regionale);
                pds::setDec(busta, bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE, municipale);
            } else {
                pds::setDec(busta, bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
                            regionale - pds::dec(busta, bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA));
                pds::setDec(busta, bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE,
                            municipale - pds::dec(busta, bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA));
            }
        }
    }

    // What the numeric sheet already withheld, for a termination adjustment recomputed (kind 1)
    // or computed in its own month (kind 4).
    auto sottrai = [&](const pds::Campo& campo, Dec importo) {
        if (!importo.zero()) pds::setDec(busta, campo, pds::dec(busta, campo) - importo);
    };
    // This follows the setting of the amounts to withhold, which therefore keep the full figure,
    // while the surcharge fields go down. accontoCessazione then compares the reduced municipal
    // surcharge with the references of the plan. If the sheet cannot be read, nothing is
    // subtracted.
    if (tipo == 1) {
        std::vector<char> numerica(DIMENSIONE_RECORD, 0);
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(
                numerica.data(), pds::intero(busta, bu::BU_ANNO),
                pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) == 0) {
            const Dec regionale =
                pds::dec(numerica.data(), pds::numerica::NU_ADDIZIONALE_REGIONALE_TRATTENUTA);
            const Dec municipale =
                pds::dec(numerica.data(), pds::numerica::NU_ADDIZIONALE_COMUNALE_TRATTENUTA);
            sottrai(bu::BU_ADDIZIONALE_REGIONALE, regionale);
            sottrai(bu::BU_ADDIZIONALE_COMUNALE, municipale);
            // Keeps the subtracted amounts on the payslip. Kind 4 takes its figures from these
            // same two fields and does not read the sheet.
            pds::setDec(busta, bu::BU_ADDIZIONALE_REGIONALE_RICALCOLO, regionale);
            pds::setDec(busta, bu::BU_ADDIZIONALE_COMUNALE_RICALCOLO, municipale);
        }
    } else if (tipo == 4) {
        sottrai(bu::BU_ADDIZIONALE_REGIONALE,
                pds::dec(busta, bu::BU_ADDIZIONALE_REGIONALE_RICALCOLO));
        sottrai(bu::BU_ADDIZIONALE_COMUNALE,
                pds::dec(busta, bu::BU_ADDIZIONALE_COMUNALE_RICALCOLO));
    }
    return chiudi();
}

}  // namespace kal::payslip
