#pragma once
// The yearly exemption limit of fringe benefits, for both payrolls. Benefits in kind stay free of
// income tax and contributions only while the worker's total of the year stays within the limit
// the law sets for that year; past it the whole amount is taxed, not only the excess. The
// payslip engines gather the year's benefits (their own payslips, the figures paid elsewhere and
// the earlier employments of the year) into one block of totals; the limit of the year, the
// earlier employments' share and the year-end settlement of the totals are worked out here.

#include <string>
#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::labor {

// The block of totals the benefit visitors add to. The check of an ordinary payslip gathers the
// earlier payslips' exempt benefits and benefits in kind (`benefit`, `tassati`) and the
// same-employer previous employments' three amounts (`sx`, `pe`, `sc`). The year-end step
// gathers: exempt benefits (`ex`), taxed benefits in kind (`tx`), previous-employment benefits
// for FRBEAZ (`pe`), the fuel bonus's exempt and taxed parts (`be`, `bt`), the same employer's
// exempt and taxed amounts (`sx`, `sc`), the amounts of previous employments that alone passed
// the limit (`da`, `db`, `dc`), FRBECO already paid (`co`), FRBEAZ already paid (`az`) and the
// give-back corrections (`ng`).
struct TotaliBenefit {
    const char* anagrafica = nullptr;     // the worker's master
    std::string_view codiceFiscaleDitta;  // the employer's tax code (16 characters)
    core::Dec limite;
    bool riaperta = false;  // the year worked again (calculation mode 1)
    core::Dec benefit, tassati;
    core::Dec ex, tx, pe, be, bt, sx, sc, da, db, dc, co, az, ng;
};

// The previous-employment visitors of the check and of the year-end step: each adds one dipprec
// record to the block of totals (a `TotaliBenefit`) and answers 1 (go on). A record kept for the
// certification only or a direct transfer is left out; the check also leaves out the records of
// another employer.
int fnSommaBenefitRapportoPrecedenteControllo(char* rapporto, void* totali);
int fnSommaBenefitRapportoPrecedente(char* rapporto, void* totali);

// The exemption limit of a year: 516.46 in 2020 and 2021, 3,000.00 in 2022, 258.23 otherwise;
// from 2023 the deduction table's limit of the year ("/usr/base/detraz") for workers without or
// with dependent children, when the table holds one. `scelta` is the worker's own choice ('2'
// with children, '3' without); any other value lets the family archive "detrfam" of the current
// company decide (a child, or a member in a child's place, dependent in any month of the year).
core::Dec fnLimiteFringeBenefitAnno(int anno, char scelta, int dipendente);

// What the year-end settlement of the year's benefits writes.
struct EsitoBenefitAnno {
    enum class Esito {
        Conguaglio,    // the benefits exempted so far are taxed: `conguaglio`, `conguaglioAzienda`
        Restituzione,  // within the limit: the tax on the benefits taxed in the year given back
    };
    Esito esito = Esito::Conguaglio;
    core::Dec esentiAnno;          // the year's exempt benefits, the same employer's included
    core::Dec rapportiPrecedenti;  // the benefits of the earlier employments
    core::Dec tassatiAnno;         // the year's taxed benefits in kind
    core::Dec conguaglio;          // the exempt benefits to tax now (0: no FRBECO '+')
    core::Dec conguaglioAzienda;   // the earlier employments' benefits to tax now (0: no FRBEAZ)
    core::Dec restituzione;        // the give-back (0 or less: none written)
};

// The year-end settlement of the totals gathered in `t` against `t.limite`: the fuel bonus counts
// beyond 200.00 only; `regolato` is the amount already settled outside the payslips. Past the
// limit the year's exempt benefits are taxed, less what was taxed already and what earlier
// employments taxed on their own; within it the taxed benefits are given back when there are
// any, otherwise nothing is to be taxed.
EsitoBenefitAnno fnEsitoBenefitAnno(TotaliBenefit& t, core::Dec regolato);

// The warning shown when a payslip's benefits pass the limit of the year.
std::string fnTestoLimiteBenefitSuperato(core::Dec limite);

}  // namespace kal::labor
