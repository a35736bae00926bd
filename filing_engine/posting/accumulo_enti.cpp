/*
 * Gathers amounts per body code in a small caller-owned table and then posts one item for each
 * code. The table must be cleared first, then filled by any number of additions, then posted;
 * posting does not clear it. An entry is in use when its code is not blank, and that single test
 * drives both the search for a free entry and the posting.
 */
#include "filing_engine/posting/accumulo_enti.hpp"

#include <cstring>

#include "filing_engine/posting/cig_contributi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace ve = pds::voce_ente;
constexpr int LUNGHEZZA_DECIMALE = 7;

Dec decimale(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}
// Zero bytes count as blanks here, so an entry filled with zeros is also free.
bool senzaCodice(const char* voce) {
    for (const char c : pds::testo(voce, ve::VE_CODICE))
        if (c != ' ' && c != '\0') return false;
    return true;
}

}  // namespace

void sbAzzeraAccumuloEnti(char* accumulo, int n) {
    for (int k = 0; k < n; ++k) {
        char* voce = accumulo + k * LUNGHEZZA_VOCE_ENTE;
        pds::setTesto(voce, ve::VE_CODICE, "");
        for (const pds::Campo* campo :
             {&ve::VE_IMPONIBILE, &ve::VE_PRIMA_PARTE, &ve::VE_SECONDA_PARTE})
            pds::setDec(voce, *campo, Dec());
    }
}

void sbAccumulaVoceEnte(char* accumulo, int n, char indicatore, const char* codice,
                        const char* imponibile, const char* importo, const char* importoExtra) {
    char* scelta = nullptr;
    // All entries are searched for the code before a free one is taken, so a body does not get a
    // second entry.
    for (int k = 0; k < n && scelta == nullptr; ++k) {
        char* voce = accumulo + k * LUNGHEZZA_VOCE_ENTE;
        if (std::memcmp(pds::posto(voce, ve::VE_CODICE), codice, ve::VE_CODICE.lunghezza) == 0)
            scelta = voce;
    }
    for (int k = 0; k < n && scelta == nullptr; ++k) {
        char* voce = accumulo + k * LUNGHEZZA_VOCE_ENTE;
        if (senzaCodice(voce)) scelta = voce;
    }
    if (scelta == nullptr) return;
    // The base is overwritten by the latest call, while the parts below are summed.
    std::memcpy(pds::posto(scelta, ve::VE_IMPONIBILE), imponibile, ve::VE_IMPONIBILE.lunghezza);
    Dec valore = decimale(importo);
    // This test works only while the code is not yet stored, which is why the code is copied last.
    // For "EBNA" with amount 10 and extra 2, the first call stores 12 and a second call with the
    // same values brings it to 22.
    if (senzaCodice(scelta) && std::memcmp(codice, "EBNA", 4) == 0 && importoExtra != nullptr)
        valore += decimale(importoExtra);
    const pds::Campo& parte = indicatore == 'I' ? ve::VE_PRIMA_PARTE : ve::VE_SECONDA_PARTE;
    pds::setDec(scelta, parte, pds::dec(scelta, parte) + valore);
    std::memcpy(pds::posto(scelta, ve::VE_CODICE), codice, ve::VE_CODICE.lunghezza);
}

void sbPostaAccumuloEnti9003(const char* accumulo, int n, const char* parametri, const char* mtele,
                             int mese, int anno) {
    for (int k = 0; k < n; ++k) {
        const char* voce = accumulo + k * LUNGHEZZA_VOCE_ENTE;
        if (senzaCodice(voce)) continue;
        const Dec prima = pds::dec(voce, ve::VE_PRIMA_PARTE);
        const Dec seconda = pds::dec(voce, ve::VE_SECONDA_PARTE);
        // The parts are tested one by one, so 5 and -5 are still posted, with a reference amount
        // of 0.
        if (prima.zero() && seconda.zero()) continue;
        char riferimento[LUNGHEZZA_DECIMALE];
        (prima + seconda).salva(riferimento, LUNGHEZZA_DECIMALE);
        sbPostaVoceSenzaQuadratura(
            parametri, mtele, mese, anno, "9003", pds::posto(voce, ve::VE_CODICE), riferimento,
            pds::posto(voce, ve::VE_IMPONIBILE), pds::posto(voce, ve::VE_SECONDA_PARTE),
            pds::posto(voce, ve::VE_PRIMA_PARTE));
    }
}

}  // namespace kal::filing
