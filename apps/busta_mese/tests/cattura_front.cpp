#include "apps/busta_mese/tests/cattura_front.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kal::app::prova {

namespace {

std::string leggiTutto(std::FILE* f) {
    std::rewind(f);
    std::string testo;
    char blocco[4096];
    while (const std::size_t n = std::fread(blocco, 1, sizeof blocco, f))
        testo.append(blocco, n);
    return testo;
}

}  // namespace

Esecuzione eseguiCatturando(const std::function<int()>& operazione) {
    Esecuzione e;
    std::fflush(stdout);
    std::FILE* cattura = std::tmpfile();
    if (cattura == nullptr) return e;
    const int salvato = ::dup(::fileno(stdout));
    ::dup2(::fileno(cattura), ::fileno(stdout));
    ::setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
    e.esito = operazione();
    std::fflush(stdout);
    ::unsetenv("KAL_KALWEBMODE");
    ::dup2(salvato, ::fileno(stdout));
    ::close(salvato);
    e.testo = leggiTutto(cattura);
    std::fclose(cattura);
    return e;
}

}  // namespace kal::app::prova
