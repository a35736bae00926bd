#include "platform/labor/ambito_letture.hpp"

namespace kal::labor {

namespace {

int profondita = 0;
std::uint64_t ultimoNumero = 0;
std::uint64_t numeroCorrente = 0;

}  // namespace

AmbitoLettureBusta::AmbitoLettureBusta() {
    if (profondita++ == 0) numeroCorrente = ++ultimoNumero;
}

AmbitoLettureBusta::~AmbitoLettureBusta() {
    if (--profondita == 0) numeroCorrente = 0;
}

std::uint64_t numeroAmbitoLetture() {
    return numeroCorrente;
}

}  // namespace kal::labor
