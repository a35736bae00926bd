#pragma once
// The recomputation of a company declaration's reconciliation totals after the editor changed
// it: the worker in the editor from its own records, every other worker of the period and
// position from the declaration archives, and the company items.

#include <cstdint>

namespace kal::filing {

// Adds to the debit and credit totals (7-byte decimals) the amounts of one source: the given
// tele_r or tele_p record, the worker's items by key (worker flag) or the company's items of the
// period (company flag). Company, year, month, position, worker code, progressive (-1 any),
// second key integer (-1 any), tele_r record, tele_p record, company flag, worker flag, debit,
// credit, read-only flag.
using CalcoloTotaliQuadratura = int (*)(int azienda, int anno, int mese, const char* posizione,
                                        const char* lavoratore, int progressivo, int secondo,
                                        const char* recordTeleR, const char* recordTeleP,
                                        int vociAzienda, int vociLavoratore, char* dare,
                                        char* avere, int solaLettura);

// The archives of the company the caller already holds open (a negative handle: opened and
// closed here) and the worker in the editor (null records when none).
struct LavoratoreInModifica {
    const char* lavoratore;   // 16-character worker code, or null
    const char* recordTeleR;  // the worker's tele_r record, or null
    const char* recordTeleP;  // the worker's tele_p record, or null
};
struct ArchiviRicalcolo {
    int mtele = -1, teleR = -1, teleP = -1;
};

// Recomputes the two totals of the atele company record in place (first at 146 and 173, second
// at 153 and 180). Nothing changes when the company has no company record, the totals are frozen
// ("S" at 172) or an archive cannot be opened (shown).
void sbQuadratura_Ricalcolo(int azienda, int anno, int mese, const char* posizione,
                            const LavoratoreInModifica& inModifica, char* recordAtele,
                            const ArchiviRicalcolo& archivi, CalcoloTotaliQuadratura calcola);

}  // namespace kal::filing
