/*
 * Works out, from an INPS position record, whether a month falls in its window, which months of
 * arrears precede it and what monthly quota its amount gives. Months are compared as a single
 * running count, so year ends need no special case. The quota step rounds the totals, takes their
 * base, limits the quota and writes it into the totals; the copy into another record therefore
 * belongs after it.
 */
#include "filing_engine/monthly/voci_l238_l239.hpp"

#include <cstring>

#include "filing_engine/company/totali_codice_aziendale.hpp"
#include "filing_engine/monthly/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DEC = 7;

// Position record.
constexpr int PI_IMPORTO = 26;
constexpr int PI_MESE_ARRETRATI = 201;
constexpr int PI_ANNO_ARRETRATI = 203;
constexpr int PI_MESE_FINE = 205;
constexpr int PI_ANNO_FINE = 207;
constexpr int PI_MESE_INIZIO = 209;
constexpr int PI_ANNO_INIZIO = 211;
constexpr int PI_LIMITE_UNO_PER_CENTO = 268;

// Totals record of the item.
constexpr int TC_IMPONIBILI = 247;  // four amounts
constexpr int TC_QUOTA = 282;
constexpr int TC_LIMITE = 296;
// The quota at 282 and the cap at 296 are not in this list: the quota step writes them after this
// rounding.
constexpr int TC_ARROTONDATI[] = {317, 310, 275};
constexpr int TC_COPIATI[] = {317, 310, 275, 303, 282, 289, 296};

int intero(const char* r, int o) {
    return core::caricaInt16(r + o);
}
int periodo(int anno, int mese) {
    // December 2023 gives 24287 and January 2024 gives 24288, so consecutive months always differ
    // by one.
    return anno * 12 + (mese - 1);
}

void arrotonda(char* campo) {
    // The rounding depends on the shared calculation state as well as on the field, so that state
    // must be set before any function here that rounds.
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
}

bool arretratiPieni(const char* p) {
    return intero(p, PI_MESE_ARRETRATI) != 0 && intero(p, PI_ANNO_ARRETRATI) != 0;
}

}  // namespace

int fnPeriodoInFinestraPosizione(const char* posizione, int mese, int anno) {
    const int mi = intero(posizione, PI_MESE_INIZIO), ai = intero(posizione, PI_ANNO_INIZIO);
    const int mf = intero(posizione, PI_MESE_FINE), af = intero(posizione, PI_ANNO_FINE);
    if (mi == 0 || ai == 0 || mf == 0 || af == 0) return 0;
    const int p = periodo(anno, mese);
    return p >= periodo(ai, mi) && p <= periodo(af, mf) ? 1 : 0;
}

int fnPeriodoInizioFinestraConArretrati(const char* posizione, int mese, int anno) {
    const int mi = intero(posizione, PI_MESE_INIZIO), ai = intero(posizione, PI_ANNO_INIZIO);
    if (mi != mese || ai != anno || !arretratiPieni(posizione)) return 0;
    // The comparison is strict: arrears that start in the window's own first month give 0.
    return periodo(intero(posizione, PI_ANNO_ARRETRATI), intero(posizione, PI_MESE_ARRETRATI)) <
                   periodo(ai, mi)
               ? 1
               : 0;
}

std::vector<std::pair<int, int>> fnMesiArretratiPosizione(const char* posizione) {
    std::vector<std::pair<int, int>> mesi;
    const int mi = intero(posizione, PI_MESE_INIZIO), ai = intero(posizione, PI_ANNO_INIZIO);
    // Passing the window's own start makes the month test hold, so only the arrears conditions
    // decide.
    if (fnPeriodoInizioFinestraConArretrati(posizione, mi, ai) == 0) return mesi;
    const int ma = intero(posizione, PI_MESE_ARRETRATI), aa = intero(posizione, PI_ANNO_ARRETRATI);
    for (int anno = aa; anno <= ai; ++anno) {
        const int da = anno == aa ? ma : 1;
        // Arrears from November 2023 with a window from February 2024 give (2023, 11), (2023, 12)
        // and (2024, 1). For a window starting in January the upper bound is 0, and that year adds
        // no month.
        const int a = anno == ai ? mi - 1 : 12;
        for (int mese = da; mese <= a; ++mese)
            mesi.emplace_back(anno, mese);
    }
    return mesi;
}

void sbQuotaMensilePosizione(const char* posizione, char* risultato) {
    // Zero is stored first so that every early return leaves a valid decimal in `risultato`.
    Dec::daIntero(0).salva(risultato, LUNGHEZZA_DEC);
    const Dec importo = Dec::carica(posizione + PI_IMPORTO, LUNGHEZZA_DEC);
    const int ma = intero(posizione, PI_MESE_ARRETRATI), aa = intero(posizione, PI_ANNO_ARRETRATI);
    const int mf = intero(posizione, PI_MESE_FINE), af = intero(posizione, PI_ANNO_FINE);
    if (importo.zero() || ma == 0 || aa == 0 || mf == 0 || af == 0) return;
    // The +1 counts both ends: November 2023 to February 2024 is 4 months, so an amount of 1000
    // gives 250. An end before the start gives zero or less and leaves the quota at zero.
    const int mesi = periodo(af, mf) - periodo(aa, ma) + 1;
    if (mesi <= 0) return;
    Dec::dividi(importo, Dec::daIntero(mesi)).salva(risultato, LUNGHEZZA_DEC);
    arrotonda(risultato);
}

int fnQuotaTotaliCodicePosizione(char* totali, const char* posizione, char* quota) {
    // Rounding comes before the base is taken, so that the base rests on rounded amounts. The
    // totals are changed in place even when the base turns out to be zero.
    sbArrotondaTotaliCodice(totali);
    char campo[LUNGHEZZA_DEC];
    sbBaseTotaliCodice(totali, campo);
    const Dec base = Dec::carica(campo, LUNGHEZZA_DEC);
    Dec valore;
    if (!base.zero()) {
        sbQuotaMensilePosizione(posizione, campo);
        valore = Dec::carica(campo, LUNGHEZZA_DEC);
        // A base of 1234.56 gives a cap of 12.34, so a quota of 20 becomes 12.34. The cap is
        // stored even when the quota is already below it; without 'S' the field at 296 is not
        // touched.
        if (posizione[PI_LIMITE_UNO_PER_CENTO] == 'S') {
            // The cap is taken to the cent below: rounded up it would let the quota pass 1 %.
            const Dec limite =
                Dec::daScalato(core::dividiArrotondando(base.scalato(), 100,
                                                        core::ModoArrotondamento::Difetto))
                    .arrotondato(2, core::ModoArrotondamento::Difetto);
            limite.salva(totali + TC_LIMITE, LUNGHEZZA_DEC);
            if (valore > limite) valore = limite;
        }
        if (valore > base) valore = base;
    }
    // With a zero base `valore` is still zero, so a quota left from an earlier use is overwritten
    // in both places.
    valore.salva(totali + TC_QUOTA, LUNGHEZZA_DEC);
    valore.salva(quota, LUNGHEZZA_DEC);
    return base.zero() ? 0 : 1;
}

void sbArrotondaTotaliCodice(char* totali) {
    for (int k = 0; k < 4; ++k)
        arrotonda(totali + TC_IMPONIBILI + LUNGHEZZA_DEC * k);
    for (int offset : TC_ARROTONDATI)
        arrotonda(totali + offset);
}

void sbCopiaTotaliCodice(const char* totali, char* record) {
    // The four amounts of 7 bytes are contiguous from 247 and end just before 275. Both records
    // use the same offsets, and they must not overlap in memory because `memcpy` does not allow
    // it.
    std::memcpy(record + TC_IMPONIBILI, totali + TC_IMPONIBILI, 4 * LUNGHEZZA_DEC);
    for (int offset : TC_COPIATI)
        std::memcpy(record + offset, totali + offset, LUNGHEZZA_DEC);
}

}  // namespace kal::filing
