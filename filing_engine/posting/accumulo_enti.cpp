#include "filing_engine/posting/accumulo_enti.hpp"

#include <cstring>

#include "filing_engine/cig/cig_contributi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

namespace {

using core::Dec;
constexpr int LUNGHEZZA_DECIMALE = 7;

Dec decimale(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}
bool senzaCodice(const char* voce) {
    for (int i = 0; i < 4; ++i)
        if (voce[VE_CODICE + i] != ' ' && voce[VE_CODICE + i] != '\0') return false;
    return true;
}

}  // namespace

void sbAzzeraAccumuloEnti(char* accumulo, int n) {
    for (int k = 0; k < n; ++k) {
        char* voce = accumulo + k * LUNGHEZZA_VOCE_ENTE;
        std::memset(voce + VE_CODICE, ' ', 4);
        for (int offset : {VE_IMPONIBILE, VE_PRIMA_PARTE, VE_SECONDA_PARTE})
            Dec().salva(voce + offset, LUNGHEZZA_DECIMALE);
    }
}

void sbAccumulaVoceEnte(char* accumulo, int n, char indicatore, const char* codice,
                        const char* imponibile, const char* importo, const char* importoExtra) {
    char* scelta = nullptr;
    for (int k = 0; k < n && scelta == nullptr; ++k) {
        char* voce = accumulo + k * LUNGHEZZA_VOCE_ENTE;
        if (std::memcmp(voce + VE_CODICE, codice, 4) == 0) scelta = voce;
    }
    for (int k = 0; k < n && scelta == nullptr; ++k) {
        char* voce = accumulo + k * LUNGHEZZA_VOCE_ENTE;
        if (senzaCodice(voce)) scelta = voce;
    }
    if (scelta == nullptr) return;
    std::memcpy(scelta + VE_IMPONIBILE, imponibile, LUNGHEZZA_DECIMALE);
    Dec valore = decimale(importo);
    if (senzaCodice(scelta) && std::memcmp(codice, "EBNA", 4) == 0 && importoExtra != nullptr)
        valore += decimale(importoExtra);
    char* parte = scelta + (indicatore == 'I' ? VE_PRIMA_PARTE : VE_SECONDA_PARTE);
    (decimale(parte) + valore).salva(parte, LUNGHEZZA_DECIMALE);
    std::memcpy(scelta + VE_CODICE, codice, 4);
}

void sbPostaAccumuloEnti9003(const char* accumulo, int n, const char* parametri, const char* mtele,
                             int mese, int anno) {
    for (int k = 0; k < n; ++k) {
        const char* voce = accumulo + k * LUNGHEZZA_VOCE_ENTE;
        if (senzaCodice(voce)) continue;
        const Dec prima = decimale(voce + VE_PRIMA_PARTE);
        const Dec seconda = decimale(voce + VE_SECONDA_PARTE);
        if (prima.zero() && seconda.zero()) continue;
        char riferimento[LUNGHEZZA_DECIMALE];
        (prima + seconda).salva(riferimento, LUNGHEZZA_DECIMALE);
        sbPostaVoceSenzaQuadratura(parametri, mtele, mese, anno, "9003", voce + VE_CODICE,
                                   riferimento, voce + VE_IMPONIBILE, voce + VE_SECONDA_PARTE,
                                   voce + VE_PRIMA_PARTE);
    }
}

}  // namespace kal::filing
