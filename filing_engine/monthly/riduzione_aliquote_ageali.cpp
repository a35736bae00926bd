/*
 * Adds one payslip's contributions to three running totals, after lowering them by the rates of a
 * reduction table and by an amount to deduct. Each of the three slots has a base and two
 * contributions in the pay-item record. The reduction is worked out slot by slot, then the
 * deduction is spread from the first slot onwards, and the totals are stored back in place, never
 * below zero.
 */
#include "filing_engine/monthly/riduzione_aliquote_ageali.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;

using core::Dec;
namespace ag = pds::ageali;

constexpr int LD = 7;
constexpr int SLOT = 3;
constexpr int VO_BASE = 1406, VO_CONTRIBUTO_B = 1427, VO_CONTRIBUTO_C = 1448;
constexpr int VO_GIA_DICHIARATO = 481;
constexpr int DIP_CODICE_RIDUZIONE = 1864;
constexpr char TIPO_AGEALI = 'A';

Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

}  // namespace

void sbRiduzioneAliquoteAgeali(char* totali, const char* dipendente, const char* /*busta*/,
                               const char* voci, const char* importo) {
    if (totali == nullptr || dipendente == nullptr || voci == nullptr) return;
    std::vector<char> tabella(ag::tracciato.lunghezza, ' ');
    std::memcpy(tabella.data() + ag::AG_CODICE.offset, dipendente + DIP_CODICE_RIDUZIONE,
                ag::AG_CODICE.lunghezza);
    // Without a table entry the rates below are decoded from a mostly blank buffer, but
    // `conRiduzione` keeps them from being used.
    const bool conRiduzione =
        labor::svc4::LeggiArchivioLire_Euro(0, 0, TIPO_AGEALI, "/usr/pag/base/ageali",
                                            tabella.data(), 1) == 1;
    const Dec aliquota1 = decimale(tabella.data(), ag::AG_ALIQUOTA_1.offset);
    const Dec aliquota2 = decimale(tabella.data(), ag::AG_ALIQUOTA_2.offset);
    const bool suiContributi = tabella[ag::AG_SUI_CONTRIBUTI.offset] == 'C';

    Dec d[SLOT], b[SLOT], c[SLOT];
    for (int i = 0; i < SLOT; ++i) {
        const Dec a = decimale(voci, VO_BASE + LD * i);
        b[i] = decimale(voci, VO_CONTRIBUTO_B + LD * i);
        c[i] = decimale(voci, VO_CONTRIBUTO_C + LD * i);
        // A slot without a base contributes zero to `d`, yet its `b` and `c` are loaded first
        // because the thresholds `f` and `g` need them.
        if (a.zero()) continue;
        d[i] = b[i] + c[i];
        if (!conRiduzione) continue;
        Dec x, y;
        if (suiContributi) {
            if (aliquota1 > Dec()) x = percentuale(c[i], aliquota1);
            if (aliquota2 > Dec()) y = percentuale(b[i], aliquota2);
        } else {
            // The rates apply to the base here, so each reduction is capped at the contribution it
            // lowers. The first rate works on `c`, the second on `b`.
            x = std::min(percentuale(a, aliquota1), c[i]);
            y = std::min(percentuale(a, aliquota2), b[i]);
        }
        d[i] -= x + y;
    }
    const Dec valore = importo != nullptr ? Dec::carica(importo, LD) : Dec();
    const Dec e = fnIsCausaleCessazione1A_6A(dipendente, DIP_CODICE_RIDUZIONE) == 1
                      ? valore
                      : decimale(voci, VO_GIA_DICHIARATO) + valore;
    const Dec f = b[0] + c[0];
    const Dec g = b[1] + c[1] + f;
    Dec nuovi[SLOT] = {d[0] - e, d[1], d[2]};
    // The thresholds use the contributions before reduction. With 100 in the first slot, 50 in the
    // second and `e` at 170, `f` is 100 and `g` 150: the second slot loses 70 and the third 20.
    if (e > f) nuovi[1] -= e - f;
    if (e > g) nuovi[2] -= e - g;
    for (int k = 0; k < SLOT; ++k) {
        Dec totale = Dec::carica(totali + LD * k, LD) + nuovi[k];
        // The floor is applied after the sum, so a negative slot can use up what earlier calls
        // stored: 30 with -20 becomes 10, with -40 it becomes 0.
        if (totale < Dec()) totale = Dec();
        totale.salva(totali + LD * k, LD);
    }
}

}  // namespace kal::filing
