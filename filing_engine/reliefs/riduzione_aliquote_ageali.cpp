#include "filing_engine/reliefs/riduzione_aliquote_ageali.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/classificazioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace ag = pds::ageali;

constexpr int LD = 7;
namespace cb = pds::cbuste;
constexpr int SLOT = cb::CB_AGEALI_BASE.ripetizioni;
constexpr char TIPO_AGEALI = 'A';

Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

}  // namespace

void sbRiduzioneAliquoteAgeali(char* totali, const char* dipendente, const char* /*busta*/,
                               const char* voci, const char* importo) {
    if (totali == nullptr || dipendente == nullptr || voci == nullptr) return;
    std::vector<char> tabella(ag::tracciato.lunghezza, ' ');
    static_assert(ag::AG_CODICE.lunghezza == pds::dip::DIP_CODICE_RIDUZIONE.lunghezza);
    std::memcpy(pds::posto(tabella.data(), ag::AG_CODICE),
                pds::posto(dipendente, pds::dip::DIP_CODICE_RIDUZIONE), ag::AG_CODICE.lunghezza);
    const bool conRiduzione =
        labor::svc4::LeggiArchivioLire_Euro(0, 0, TIPO_AGEALI, "/usr/pag/base/ageali",
                                            tabella.data(), 1) == 1;
    const Dec aliquota1 = pds::dec(tabella.data(), ag::AG_ALIQUOTA_1);
    const Dec aliquota2 = pds::dec(tabella.data(), ag::AG_ALIQUOTA_2);
    const bool suiContributi = pds::inizia(tabella.data(), ag::AG_SUI_CONTRIBUTI, "C");

    Dec d[SLOT], b[SLOT], c[SLOT];
    for (int i = 0; i < SLOT; ++i) {
        const Dec a = pds::dec(voci, cb::CB_AGEALI_BASE, i);
        b[i] = pds::dec(voci, cb::CB_AGEALI_CONTRIBUTO_B, i);
        c[i] = pds::dec(voci, cb::CB_AGEALI_CONTRIBUTO_C, i);
        if (a.zero()) continue;
        d[i] = b[i] + c[i];
        if (!conRiduzione) continue;
        Dec x, y;
        if (suiContributi) {
            if (aliquota1 > Dec()) x = percentuale(c[i], aliquota1);
            if (aliquota2 > Dec()) y = percentuale(b[i], aliquota2);
        } else {
            x = std::min(percentuale(a, aliquota1), c[i]);
            y = std::min(percentuale(a, aliquota2), b[i]);
        }
        d[i] -= x + y;
    }
    const Dec valore = importo != nullptr ? Dec::carica(importo, LD) : Dec();
    const Dec e =
        fnIsCausaleCessazione1A_6A(dipendente, pds::dip::DIP_CAUSALE_CESSAZIONE.offset) == 1
            ? valore
            : pds::dec(voci, cb::CB_GIA_DICHIARATO) + valore;
    const Dec f = b[0] + c[0];
    const Dec g = b[1] + c[1] + f;
    Dec nuovi[SLOT] = {d[0] - e, d[1], d[2]};
    if (e > f) nuovi[1] -= e - f;
    if (e > g) nuovi[2] -= e - g;
    for (int k = 0; k < SLOT; ++k) {
        Dec totale = Dec::carica(totali + LD * k, LD) + nuovi[k];
        if (totale < Dec()) totale = Dec();
        totale.salva(totali + LD * k, LD);
    }
}

}  // namespace kal::filing
