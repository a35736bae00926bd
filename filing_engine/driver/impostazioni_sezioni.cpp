#include "filing_engine/driver/impostazioni_sezioni.hpp"

namespace kal::filing {

namespace {

constexpr int SEZIONE_EX_INPDAP = 4;
constexpr int SEZIONE_EX_ENPALS = 5;

struct RigaLettera {
    char lettera;
    int primaCancellata, ultimaCancellata;  // 0: none
    int primaPersone, ultimaPersone;        // 0: none
    bool percipienti, exInpdap, exEnpals, exDmag;
};

// exEnpals of letter T holds only with a mask bit.
constexpr RigaLettera righe[] = {
    {'D', 1, 1, 1, 1, false, false, false, false}, {'C', 2, 2, 2, 2, false, false, false, false},
    {'T', 1, 6, 1, 2, true, true, true, true},     {'P', 3, 3, 0, 0, true, false, false, false},
    {'I', 0, 0, 0, 0, false, true, false, false},  {'E', 5, 5, 0, 0, false, false, true, false},
    {'M', 6, 6, 0, 0, false, false, false, true},
};

}  // namespace

ImpostazioniSezioni fnImpostazioniSezioni(char lettera, int mascheraModuli) {
    ImpostazioniSezioni imp;
    const bool bitEnpals = (mascheraModuli & (MASCHERA_EX_ENPALS_1 | MASCHERA_EX_ENPALS_2)) != 0;
    for (const RigaLettera& r : righe) {
        if (r.lettera != lettera) continue;
        for (int s = r.primaCancellata; s != 0 && s <= r.ultimaCancellata; ++s) {
            if (s == SEZIONE_EX_INPDAP) continue;
            if (s == SEZIONE_EX_ENPALS && !bitEnpals) continue;
            imp.sezioniCancellate.push_back(s);
        }
        for (int s = r.primaPersone; s != 0 && s <= r.ultimaPersone; ++s)
            imp.sezioniPersone.push_back(s);
        imp.percipienti = r.percipienti;
        imp.exInpdap = r.exInpdap;
        imp.exEnpals = r.exEnpals && (lettera != 'T' || bitEnpals);
        imp.exDmag = r.exDmag;
    }
    return imp;
}

}  // namespace kal::filing
