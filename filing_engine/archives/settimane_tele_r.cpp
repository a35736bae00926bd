#include "filing_engine/archives/settimane_tele_r.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_r;

// A week group: its number, coverage type and event codes, one group after the other.
constexpr int LUNGHEZZA_SETTIMANA = tr::TR_SETTIMANA_NUMERO.passo;

// Group indexes outside the six groups are refused: nothing is read or written past them.
bool settimanaValida(int n) {
    return n >= 0 && n < NUMERO_SETTIMANE_TELE_R;
}
bool eventoValido(int i) {
    return i >= 0 && i < NUMERO_CODICI_EVENTO;
}

char* settimana(char* record, int n) {
    return pds::posto(record, tr::TR_SETTIMANA_NUMERO, n);
}
int numeroSettimana(const char* record, int n) {
    return static_cast<int>(pds::intero(record, tr::TR_SETTIMANA_NUMERO, n));
}

bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

bool haCodice(const char* record, int i) {
    return !vuoto(pds::posto(record, tr::TR_EVENTO_CODICE, i), tr::TR_EVENTO_CODICE.lunghezza);
}
bool haImporto(const char* record, int i) {
    const char* importo = pds::posto(record, tr::TR_EVENTO_IMPORTO, i);
    return std::any_of(importo, importo + tr::TR_EVENTO_IMPORTO.lunghezza,
                       [](char c) { return c != '\0'; });
}

// One entry's bytes: code, amount and integer, one after the other.
constexpr const pds::Campo* CAMPI_VOCE[] = {&tr::TR_EVENTO_CODICE, &tr::TR_EVENTO_IMPORTO,
                                            &tr::TR_EVENTO_NUMERO};
using VoceEvento =
    std::array<char, tr::TR_EVENTO_CODICE.lunghezza + tr::TR_EVENTO_IMPORTO.lunghezza +
                         tr::TR_EVENTO_NUMERO.lunghezza>;
VoceEvento leggiVoce(const char* record, int i) {
    VoceEvento v{};
    char* p = v.data();
    for (const pds::Campo* campo : CAMPI_VOCE) {
        std::memcpy(p, pds::posto(record, *campo, i), campo->lunghezza);
        p += campo->lunghezza;
    }
    return v;
}
void scriviVoce(char* record, int i, const VoceEvento& v) {
    const char* p = v.data();
    for (const pds::Campo* campo : CAMPI_VOCE) {
        std::memcpy(pds::posto(record, *campo, i), p, campo->lunghezza);
        p += campo->lunghezza;
    }
}

}  // namespace

void sbAzzeraSettimana(char* record, int n) {
    if (!settimanaValida(n)) return;
    pds::setIntero(record, tr::TR_SETTIMANA_NUMERO, 0, n);
    pds::setTesto(record, tr::TR_SETTIMANA_TIPO, "", n);
    pds::setTesto(record, tr::TR_SETTIMANA_EVENTI, "", n);
}

void sbAzzeraSettimaneRecord(char* record) {
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
        sbAzzeraSettimana(record, n);
}

void sbScambiaSettimane(char* record, int i, int j) {
    if (!settimanaValida(i) || !settimanaValida(j) || i == j) return;
    std::swap_ranges(settimana(record, i), settimana(record, i) + LUNGHEZZA_SETTIMANA,
                     settimana(record, j));
}

void sbInserisciSettimana(char* record, int n) {
    for (int k = NUMERO_SETTIMANE_TELE_R - 1; k > n && k > 0; --k)
        if (numeroSettimana(record, k) != 0 || numeroSettimana(record, k - 1) != 0)
            sbScambiaSettimane(record, k, k - 1);
}

void sbTogliSettimana(char* record, int n) {
    if (n < 0 || n > 4) return;
    int portata = n;
    for (int k = n + 1; k < NUMERO_SETTIMANE_TELE_R; ++k) {
        if (numeroSettimana(record, k) == 0) continue;
        sbScambiaSettimane(record, portata, k);
        portata = k;
    }
}

void sbCompattaSettimane(char* record, int n) {
    if (!settimanaValida(n)) return;
    std::memmove(settimana(record, n), settimana(record, n + 1),
                 static_cast<std::size_t>(LUNGHEZZA_SETTIMANA * (NUMERO_SETTIMANE_TELE_R - 1 - n)));
    sbAzzeraSettimana(record, NUMERO_SETTIMANE_TELE_R - 1);
}

int fnHaCodiciEventoDa(const char* record, int da, int limite) {
    for (int i = std::max(da, 0); i < std::min(limite, NUMERO_CODICI_EVENTO); ++i)
        if (haCodice(record, i)) return 1;
    return 0;
}

int fnHaCodiciEventoSettimana(const char* record) {
    return fnHaCodiciEventoDa(record, 0, NUMERO_CODICI_EVENTO);
}

void sbScambiaCodiceEvento(char* record, int i, int j) {
    if (!eventoValido(i) || !eventoValido(j) || i == j) return;
    const VoceEvento a = leggiVoce(record, i), b = leggiVoce(record, j);
    scriviVoce(record, i, b);
    scriviVoce(record, j, a);
}

void sbCompattaCodiciEvento(char* record) {
    std::vector<VoceEvento> complete, incomplete;
    for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i)
        (haCodice(record, i) && haImporto(record, i) ? complete : incomplete)
            .push_back(leggiVoce(record, i));
    int i = 0;
    for (const auto& v : complete)
        scriviVoce(record, i++, v);
    for (const auto& v : incomplete)
        scriviVoce(record, i++, v);
}

}  // namespace kal::filing
