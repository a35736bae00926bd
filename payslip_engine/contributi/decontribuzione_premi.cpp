/*
 * Works out the contribution relief on a payslip's eligible amounts and stores it in the payslip's
 * `sBuste` data. The relieved base comes first: the eligible total, capped at what is left of a
 * yearly limit. The pension-fund and rate steps read that base and stop when it is zero, so they
 * must run after it. The rate step also lowers employee contributions already held in the payslip
 * and writes a note line. The supplementary reduction stands apart and works on the payslip's
 * whole contribution base. The four calculations zero their result fields before any early exit,
 * so a zero there means nothing was granted.
 */
#include "payslip_engine/contributi/decontribuzione_premi.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/base/testi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
namespace tb = pds::tabae;
using core::Dec;

// Field numbers in the calculation log. A calculation clears its field before writing steps to it,
// so a recalculation does not pile up on the earlier trace.
constexpr int LOG_IMPONIBILE = 121;
constexpr int LOG_DIPENDENTE = 122;
constexpr int LOG_DITTA = 123;
constexpr int LOG_FONDO = 253;
constexpr int RIGHE_SETTORE = 12;

// Yearly ceiling of the relieved base, shared by the employee's payslips and the amounts used at
// other companies.
Dec limiteAnnuo() {
    return Dec::daIntero(800);
}
// Percentage points taken off the employer's rate, not a percentage of that rate: 29.20 becomes
// 9.20.
Dec riduzionePunti() {
    return Dec::daIntero(20);
}

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}
int valuta() {
    return valoriModulo().flagValuta != 0 ? 1 : 0;
}

// Multiplies before dividing and does not round to the currency; callers round the final amount.
// 2000 at 4.595 gives 91.90.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

// The buffer is resized and zeroed here, so callers can pass an empty vector; they must not use
// the record when the answer is false.
bool tabellaGenerale(std::vector<char>& r) {
    r.assign(DIMENSIONE_RECORD, '\0');
    return fnLeggiTabellaBusta(1, 0, '1', "/usr/pag/base/tabe", r.data(), 1) == 1;
}

// The first two characters of the qualification's pay code decide: "D2" takes the managers' rate,
// anything else the general one.
Dec aliquotaFondo(const CalcoloBustaContext* ctx, const std::vector<char>& tabe) {
    const bool dirigente = std::string_view(ctx->tabelle.codiceRetribuzioneQualifica, 2) == "D2";
    return pds::dec(tabe.data(), dirigente ? pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI
                                           : pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE);
}

// base x rate / 100 into the field, logged, then rounded to the cent (logged).
void percentualeLog(CalcoloBustaContext* ctx, int campo, char* risultato, const char* base,
                    const char* testoBase, Dec aliquota, const char* testoAliquota) {
    // The log functions take their operands as 7-byte decimal fields, so the rate is stored in one
    // first.
    char a[7] = {};
    aliquota.salva(a, 7);
    perc_dec_log(ctx, campo, "&", base, testoLog(testoBase), a, testoLog(testoAliquota), risultato,
                 testoLog(""));
    ArrotondLire_Euro_log(ctx, campo, "@", risultato, testoLog(""), 0, valuta());
}

Dec nonNegativo(Dec v) {
    return v < Dec{} ? Dec{} : v;
}

}  // namespace

// Callback of the payslip reading in sbImponibileDecontribuzionePremi: `totale` is that function's
// 7-byte accumulator. A payslip whose supplementary data cannot be read adds nothing, and the
// answer is 1 in either case.
int fnSommaImponibileDecontribuitoBusta(char* busta, void* totale) {
    std::vector<char> s(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, s.data(), 5, 0) == 0)
        valori::aggiungi(static_cast<char*>(totale),
                         pds::dec(s.data(), sb::SB_IMPONIBILE_SGRAVATO));
    return 1;
}

// The base is the smaller of the eligible total and the unused part of the yearly limit. With 300
// used here, 100 elsewhere and 150 in payslips not yet posted, 550 is used and 250 left, so an
// eligible total of 400 gives 250.
void sbImponibileDecontribuzionePremi(CalcoloBustaContext* ctx, const char* anagrafica,
                                      const char* busta, char* sBuste, const char* totale) {
    pds::setDec(sBuste, sb::SB_IMPONIBILE_SGRAVATO, Dec{});
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_IMPONIBILE);
    const Dec eleggibili = Dec::carica(totale, 7);
    if (eleggibili.zero()) return;
    std::vector<char> s(2 * DIMENSIONE_RECORD, '\0');
    // A non-zero answer is a failed read. Without the amounts already used the limit cannot be
    // checked, so the base stays zero.
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
            s.data(), pds::intero(anagrafica, pds::dip::DIP_ANNO),
            pds::intero(anagrafica, pds::dip::DIP_NUMERO), 1, 1) != 0)
        return;
    // Must start at zero: the callback adds to it the relieved base of the payslips that the
    // reading passes on.
    char buste[7] = {};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), -1, fnSommaImponibileDecontribuitoBusta, buste);
    const Dec usato = pds::dec(s.data(), pds::dipa::DA_IMPONIBILE_DECONTRIBUITO_NUMERICA) +
                      pds::dec(s.data(), pds::dipa::DA_IMPONIBILE_DECONTRIBUITO_ALTRE_AZIENDE) +
                      Dec::carica(buste, 7);
    // Leaving at equality too guarantees that the remainder computed below is above zero.
    if (usato >= limiteAnnuo()) return;
    char u[7] = {};
    // `u` rebuilds the used total step by step only for the log; the calculation itself relies on
    // `usato`.
    movebyte_log(ctx, LOG_IMPONIBILE, "&", u, testoLog(""),
                 pds::posto(s.data(), pds::dipa::DA_IMPONIBILE_DECONTRIBUITO_NUMERICA),
                 testoLog("Imponibile numerica"), 7);
    piu_dec_log(ctx, LOG_IMPONIBILE, "&", u, testoLog(""),
                pds::posto(s.data(), pds::dipa::DA_IMPONIBILE_DECONTRIBUITO_ALTRE_AZIENDE),
                testoLog("Imponibile altre aziende"), u, testoLog(""));
    piu_dec_log(ctx, LOG_IMPONIBILE, "&", u, testoLog(""), buste,
                testoLog("Imponibile buste non aggiornate"), u, testoLog(""));
    const Dec residuo = limiteAnnuo() - usato;
    char base[7] = {};
    std::min(eleggibili, residuo).salva(base, 7);
    movebyte_log(ctx, LOG_IMPONIBILE, "@", pds::posto(sBuste, sb::SB_IMPONIBILE_SGRAVATO),
                 testoLog(""), base, testoLog("Imponibile causali"), 7);
    ArrotondLire_Euro_log(ctx, LOG_IMPONIBILE, "@", pds::posto(sBuste, sb::SB_IMPONIBILE_SGRAVATO),
                          testoLog(""), 1, valuta());
}

// Applies the part of the fund rate not covered by the qualification's percentage to the relieved
// base. With a rate of 0.50 and a percentage of 60, the rate used is 0.50 x 40 / 100 = 0.20, so a
// base of 250 gives 0.50.
void sbFondoPensioneDecontribuzione(CalcoloBustaContext* ctx, const char* anagrafica,
                                    const char* supplementari, const char* busta, char* sBuste,
                                    const char* totale) {
    (void)anagrafica;
    pds::setDec(sBuste, sb::SB_FONDO_PENSIONE_SGRAVATO, Dec{});
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_FONDO);
    if (Dec::carica(totale, 7).zero() || pds::dec(sBuste, sb::SB_IMPONIBILE_SGRAVATO).zero())
        return;
    const Dec q = Dec::carica(ctx->tabelle.percentualeQualifica, 7);
    // At 100 the remaining share is zero, so the table need not be read.
    if (q == Dec::daIntero(100)) return;
    std::vector<char> tabe;
    if (!tabellaGenerale(tabe)) return;
    const bool dirigente = std::string_view(ctx->tabelle.codiceRetribuzioneQualifica, 2) == "D2";
    const Dec aliquota = percento(aliquotaFondo(ctx, tabe), Dec::daIntero(100) - q);
    char a[7] = {};
    aliquota.salva(a, 7);
    char* fondo = pds::posto(sBuste, sb::SB_FONDO_PENSIONE_SGRAVATO);
    perc_dec_log(ctx, LOG_FONDO, "&", pds::posto(sBuste, sb::SB_IMPONIBILE_SGRAVATO), testoLog(""),
                 a, testoLog(dirigente ? "% Fondo pensione Dirigenti" : "% Fondo pensione"), fondo,
                 testoLog(""));
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseFine = pds::intero(supplementari, pds::dipa::DA_MESE_FINE_LUGLIO_2013);
    const int annoFine = pds::intero(supplementari, pds::dipa::DA_ANNO_FINE_LUGLIO_2013);
    const bool dal2013 = anno > 2013 || (anno == 2013 && mese >= 7);
    // Month and year both zero mean no end date. Otherwise the end month still counts: with an end
    // of 6/2015, June 2015 is inside and July 2015 outside.
    const bool entroLimite = (meseFine == 0 && annoFine == 0) || anno < annoFine ||
                             (anno == annoFine && mese <= meseFine);
    if (dal2013 && pds::lettera(supplementari, pds::dipa::DA_RECUPERO_FONDO) == 'S' &&
        entroLimite) {
        // Halves the amount in place, before the rounding below, so that the result is rounded
        // only once.
        char due[7] = {};
        Dec::daIntero(2).salva(due, 7);
        div_buf_log(ctx, LOG_FONDO, "&", fondo, testoLog(""), due,
                    testoLog("per Incentivo assunzioni art.1 D.L.76/2013"), fondo, testoLog(""));
    }
    ArrotondLire_Euro_log(ctx, LOG_FONDO, "@", fondo, testoLog(""), 0, valuta());
}

// Puts the relieved base in the first free note line of the payslip. When no line is free, nothing
// is written.
void sbMessaggioContributiNonCalcolati(CalcoloBustaContext* ctx, const char* sBuste) {
    char numero[20];
    std::snprintf(numero, sizeof numero, "%12s",
                  pds::dec(sBuste, sb::SB_IMPONIBILE_SGRAVATO).testo(2).c_str());
    base::FormatStr(numero, 5, 12, 2);
    std::string base(numero);
    // The `min` covers a string of blanks only: the search then finds nothing, and erasing the
    // full length leaves an empty string instead of failing.
    base.erase(0, std::min(base.find_first_not_of(' '), base.size()));
    base.erase(base.find_last_not_of(' ') + 1);
    char testo[host::LUNGHEZZA_RIGA_NOTE + 1];
    std::snprintf(testo, sizeof testo, "Su %s euro non sono stati calcolati contributi c/dip.",
                  base.c_str());
    for (auto& riga : ctx->righeNote) {
        const std::string_view r(riga, sizeof riga);
        // The length 2 is needed to make the NUL part of the set; a line counts as free when it
        // holds only blanks and NULs.
        if (r.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos) continue;
        // Note lines have a fixed width and no terminator: the blanks fill what the text does not
        // cover, and the copy is cut at the line's size.
        std::memset(riga, ' ', sizeof riga);
        std::memcpy(riga, testo, std::min(std::strlen(testo), sizeof riga));
        return;
    }
}

// Derives the employee's rate `e` and the employer's rate `d` left after the reduction, applies
// both to the relieved base, then takes the employee's amount off the contributions already
// computed. Those fields are lowered in place and not reset here, so they must hold freshly
// computed figures on entry.
void sbAliquoteDecontribuzionePremi(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                                    char* altriDati, const char* nuovoConguaglio, char* sBuste,
                                    const char* totale) {
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    pds::setDec(sBuste, sb::SB_CONTRIBUTO_DIPENDENTE_SGRAVATO, Dec{});
    pds::setDec(sBuste, sb::SB_CONTRIBUTO_SGRAVATO, Dec{});
    calclog::cancella_campo_log(binding, LOG_DIPENDENTE);
    calclog::cancella_campo_log(binding, LOG_DITTA);
    if (Dec::carica(totale, 7).zero() || pds::dec(sBuste, sb::SB_IMPONIBILE_SGRAVATO).zero())
        return;
    const Dec r = riduzionePunti();
    Dec e =
        pds::dec(busta, bu::BU_ALIQUOTA) - pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
    // Total less employee rate gives the employer's, and the new-adjustment rates are taken out
    // the same way. With 40 and 9.49 on the payslip and 1.61 and 0.30 in the adjustment, `d` is
    // 30.51 - 1.31 = 29.20 and `e` is 9.19.
    Dec d = pds::dec(busta, bu::BU_ALIQUOTA_2) - pds::dec(busta, bu::BU_ALIQUOTA);
    d -= pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) -
         pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
    // -1 means no such row. A found index is used again below to pick the same institution's slot
    // in `altriDati`.
    int rigaEnpals = -1, rigaInpdap = -1;
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    std::vector<char> t(DIMENSIONE_RECORD, '\0');
    if (settore != 0 &&
        fnLeggiTabellaBusta(settore, 0, 'A', "/usr/pag/base/tabae", t.data(), 1) == 1) {
        for (int k = 0; k < RIGHE_SETTORE; ++k) {
            char codice[4];
            labor::svc5::fnRimappaCodiceEnteW32(pds::posto(t.data(), tb::TB_CODICE_ENTE_MAPPATO, k),
                                                codice);
            // The remapped code is four characters without a terminator, hence the explicit
            // length.
            const std::string_view c(codice, 4);
            const Dec totaleRiga = pds::dec(t.data(), tb::TB_ALIQUOTA_ENTE, k);
            const Dec dipendenteRiga = pds::dec(t.data(), tb::TB_ALIQUOTA_LAVORATORE, k);
            // Code "0001" counts only for a worker flagged 'S' in DIP_SPETTACOLO, and for both
            // codes only the first matching row is used.
            const bool enpals = c == "0001" &&
                                pds::lettera(anagrafica, pds::dip::DIP_SPETTACOLO) == 'S' &&
                                rigaEnpals < 0;
            const bool inpdap = c == "0003" && rigaInpdap < 0;
            if (!enpals && !inpdap) continue;
            d += totaleRiga - dipendenteRiga;
            e += dipendenteRiga;
            // The reduction cannot exceed the row's own employer share. A row of 33 with 9.19 for
            // the employee has a share of 23.81, so `d` gains 3.81; a share of 15 would add
            // nothing.
            d -= std::min(totaleRiga - dipendenteRiga, r);
            (enpals ? rigaEnpals : rigaInpdap) = k;
        }
    }
    // With no institution row, the reduction is limited by the employer's part of the sector's IVS
    // rates: a part of 15 takes off 15 points, not 20. If no sector entry is found for the date,
    // the full 20 points apply.
    if (rigaEnpals < 0 && rigaInpdap < 0) {
        std::vector<char> el(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        Dec x = r;
        if (labor::files::fnLAVTrovaDecorrenzaW32(pds::intero(nuovoConguaglio, ab::AB_NC_SETTORE),
                                                  pds::intero(nuovoConguaglio, ab::AB_NC_FASCIA),
                                                  pds::posto(busta, bu::BU_DATA), el.data()) >= 0)
            x = std::min(pds::dec(el.data(), pds::idsett::IS_ALIQUOTA_IVS) +
                             pds::dec(el.data(), pds::idsett::IS_ALIQUOTA_174) -
                             pds::dec(el.data(), pds::idsett::IS_ALIQUOTA_IVS_DIPENDENTE),
                         r);
        d -= x;
    }
    // Floored before the amounts are computed, so neither contribution can come from a negative
    // rate.
    e = nonNegativo(e);
    d = nonNegativo(d);
    const char* base = pds::posto(sBuste, sb::SB_IMPONIBILE_SGRAVATO);
    percentualeLog(ctx, LOG_DIPENDENTE, pds::posto(sBuste, sb::SB_CONTRIBUTO_DIPENDENTE_SGRAVATO),
                   base, "Imponibile decontribuito", e, "% c/dipendente");
    percentualeLog(ctx, LOG_DITTA, pds::posto(sBuste, sb::SB_CONTRIBUTO_SGRAVATO), base,
                   "Imponibile decontribuito", d, "Decontribuzione 20 punti percentuale");
    // Read back after percentualeLog has rounded it, so what is subtracted below equals the stored
    // figure.
    const Dec dip = pds::dec(sBuste, sb::SB_CONTRIBUTO_DIPENDENTE_SGRAVATO);
    // The relief goes where the employee's contribution was booked: an institution's slot if a row
    // matched, otherwise the INPS deduction. Row "0001" comes first and also lowers the worker's
    // contribution total. Results stop at zero.
    if (rigaEnpals >= 0) {
        pds::setDec(altriDati, ab::AB_CONTRIBUTI_LAVORATORE,
                    nonNegativo(pds::dec(altriDati, ab::AB_CONTRIBUTI_LAVORATORE) - dip));
        pds::setDec(altriDati, ab::AB_CONTRIBUTI_ENTI_1,
                    nonNegativo(pds::dec(altriDati, ab::AB_CONTRIBUTI_ENTI_1, rigaEnpals) - dip),
                    rigaEnpals);
    } else if (rigaInpdap >= 0) {
        pds::setDec(altriDati, ab::AB_CONTRIBUTI_ENTI_1,
                    nonNegativo(pds::dec(altriDati, ab::AB_CONTRIBUTI_ENTI_1, rigaInpdap) - dip),
                    rigaInpdap);
    } else {
        pds::setDec(busta, bu::BU_RITENUTE_INPS,
                    nonNegativo(pds::dec(busta, bu::BU_RITENUTE_INPS) - dip));
    }
    sbMessaggioContributiNonCalcolati(ctx, sBuste);
}

// Computes two amounts on the payslip's full contribution base, without the yearly limit: a
// percentage of the employee's contribution rate, then the same percentage of the pension-fund
// rate. With a base of 2000, rates of 9.19 and 0.50 and a percentage of 50, they are 91.90 and
// 5.00.
void sbImportiRiduzioneSupplementare(CalcoloBustaContext* ctx, const char* anagrafica,
                                     const char* supplementari, const char* busta,
                                     const char* nuovoConguaglio, char* sBuste) {
    (void)anagrafica;
    pds::setDec(sBuste, sb::SB_IMPORTO_1, Dec{});
    pds::setDec(sBuste, sb::SB_IMPORTO_2, Dec{});
    const Dec percentuale = pds::dec(supplementari, pds::dipa::DA_PERCENTUALE_RIDUZIONE);
    if (fnFlagAttivoDaMarzo2019(supplementari, pds::intero(busta, bu::BU_MESE),
                                pds::intero(busta, bu::BU_ANNO)) == 0 ||
        percentuale.zero())
        return;
    std::vector<char> tabe;
    if (!tabellaGenerale(tabe)) return;
    const Dec imponibile = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    // The reduced rate is left unrounded; only the final amount is rounded. 9.19 at 50 stays
    // 4.595.
    const Dec a = percento(
        pds::dec(busta, bu::BU_ALIQUOTA) - pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE),
        percentuale);
    pds::setDec(sBuste, sb::SB_IMPORTO_1, valori::arrotonda(percento(imponibile, a), 0));
    const Dec b = percento(aliquotaFondo(ctx, tabe), percentuale);
    pds::setDec(sBuste, sb::SB_IMPORTO_2, valori::arrotonda(percento(imponibile, b), 0));
}

}  // namespace kal::payslip
