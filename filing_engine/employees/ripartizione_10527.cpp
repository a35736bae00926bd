/*
 * Spreads the December 2023 amount of one pay item back over the earlier months of the year, as
 * variations of the worker's declaration. From November down, a month's payslips are read to sum
 * its benefit, the month takes as much of the remainder as that sum allows, and its share is split
 * at the cap into two named variations with their own rates. The loop stops when the remainder is
 * used up; what is left after January is not posted.
 */
#include "filing_engine/employees/ripartizione_10527.hpp"

#include <algorithm>
#include <tuple>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/fringe_benefit.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace cb = pds::cbuste;

constexpr int CAUSALE_BENEFIT_2023 = 10527;
constexpr int ANNO_RIPARTIZIONE = 2023;
constexpr int LD = 7;
// The month's share is rounded by the payroll's mode 1; the contributions to the currency.
constexpr int MODO_QUOTA = 1;

// The amount of item 10527 in the pay-item record; false when the item is not there.
bool importoCausale(const char* voci, Dec& importo) {
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const long codice = pds::intero(voci, cb::CB_CODICE, i);
        // Code 0 closes the list, and the first match wins, so a second entry of the item is not
        // added.
        if (codice == 0) break;
        if (codice != CAUSALE_BENEFIT_2023) continue;
        importo = pds::dec(voci, cb::CB_IMPORTO, i);
        return true;
    }
    return false;
}

}  // namespace

void sbRipartisciCausale10527(const char* parametri, const char* mtele, const char* /*teleR*/,
                              const char* dipendente, const char* voci) {
    if (parametri == nullptr || dipendente == nullptr || voci == nullptr) return;
    if (annoParametri(parametri) != ANNO_RIPARTIZIONE || meseParametri(parametri) != 12) return;
    Dec residuo;
    if (!importoCausale(voci, residuo) || residuo.zero()) return;
    if (residuo.segno() < 0) residuo = -residuo;
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const Dec cento = Dec::daIntero(100);
    // With 500 to spread and sums of 300 in November and 400 in October, the months take 300 and
    // 200 and the loop ends.
    for (int mese = 11; mese >= 1 && residuo > Dec(); --mese) {
        // A fresh accumulator per month; carried over, it would add one month's benefit to the
        // next.
        BenefitMese m;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(ANNO_RIPARTIZIONE, mese, numero, "AB", 0,
                                                           mese, ' ', 0, 0, fnSommaBenefitMese, &m);
        if (m.somma.zero()) continue;
        const Dec quota = arrotondatoValuta(std::min(m.somma, residuo), MODO_QUOTA);
        // Up to the month's cap the benefit is "FRBDIM"; beyond it, or all without a cap,
        // "FRIBEN".
        Dec entroMassimale, oltre = quota;
        // A share of 300 under a cap of 258 splits into 258 and 42; a cap of zero means none.
        if (!m.massimale.zero()) {
            entroMassimale = std::min(quota, m.massimale);
            oltre = quota - entroMassimale;
        }
        for (auto [nome, importo, aliquota] : {std::tuple{"FRIBEN", oltre, m.aliquota},
                                               std::tuple{"FRBDIM", entroMassimale, m.aliquota2}}) {
            if (importo.zero()) continue;
            char campoImporto[LD];
            char campoContributi[LD];
            importo.salva(campoImporto, LD);
            arrotondatoValuta(Dec::dividi(importo * aliquota, cento)).salva(campoContributi, LD);
            sbScriviVariazioneRetributiva(parametri, mtele, mtele, dipendente, nullptr, nullptr,
                                          mese, ANNO_RIPARTIZIONE, nome, campoImporto,
                                          campoContributi);
        }
        // The rounded share is deducted; should rounding bring it above the remainder, the result
        // is negative and ends the loop.
        residuo -= quota;
    }
}

}  // namespace kal::filing
