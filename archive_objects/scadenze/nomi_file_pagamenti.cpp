/*
 * Builds the fixed-width names of bank payment files and sends user notices through one
 * process-wide callback, falling back to standard error while none is installed.
 */
#include "archive_objects/scadenze/nomi_file_pagamenti.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kal::archivi::scadenze {

namespace {

// The value's digits filled with zeros to `cifre`, after the minus sign of a negative value.
std::string riempito(int32_t valore, std::size_t cifre) {
    // Widened first because the most negative int32 has no positive counterpart in 32 bits.
    const long long assoluto = std::llabs(static_cast<long long>(valore));
    std::string t = std::to_string(assoluto);
    if (t.size() < cifre) t.insert(0, cifre - t.size(), '0');
    return valore < 0 ? "-" + t : t;
}

ServizioAvviso& servizio() {
    // Built on first use, so installing a service does not depend on static initialisation order.
    static ServizioAvviso s;
    return s;
}

}  // namespace

// "Riba", year 2024, number 15 and account 3 give "Riba000000320240000015".
std::string nomeFilePagamenti(std::string_view prefisso, int32_t anno, int32_t numero,
                              int32_t progressivoCCAzienda) {
    constexpr std::size_t CIFRE_CONTO = 7, CIFRE_ANNO = 4, CIFRE_NUMERO = 7;
    return std::string(prefisso) + riempito(progressivoCCAzienda, CIFRE_CONTO) +
           riempito(anno, CIFRE_ANNO) + riempito(numero, CIFRE_NUMERO);
}

void impostaServizioAvviso(ServizioAvviso s) {
    servizio() = std::move(s);
}

void mostraAvviso(const std::string& testo) {
    if (servizio()) {
        servizio()(testo);
        return;
    }
    std::fprintf(stderr, "%s\n", testo.c_str());
}

}  // namespace kal::archivi::scadenze
