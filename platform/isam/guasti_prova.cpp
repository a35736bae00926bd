#include "platform/isam/guasti_prova.hpp"

#if KAL_GUASTI_PROVA

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kal::isam {

bool guastiProvaAttivi = false;

namespace {

struct GuastiProva {
    long limite = 0;
    bool persistente = false;
    int errore = EIO;
    long punti = 0;
    long iniettati = 0;
};
GuastiProva guastiProva;

const char* nomePunto(PuntoGuasto p) {
    switch (p) {
        case PuntoGuasto::Scrittura:
            return "scrittura di un record";
        case PuntoGuasto::Consegna:
            return "consegna di una transazione";
        case PuntoGuasto::Blocco:
            return "blocco sul file indice";
        case PuntoGuasto::Indice:
            return "scrittura del file indice";
        case PuntoGuasto::Creazione:
            return "creazione di un archivio";
        case PuntoGuasto::Marca:
            return "segnale di calcolo incompleto";
    }
    return "?";
}

void riferisciGuasti() {
    std::fprintf(stderr, "KAL_PROVA_GUASTO_A: %ld punti, guasti iniettati %ld\n", guastiProva.punti,
                 guastiProva.iniettati);
}

// Read once as the library is loaded, before any archive is opened.
[[maybe_unused]] const bool letti = [] {
    const char* a = std::getenv("KAL_PROVA_GUASTO_A");
    if (a == nullptr || *a == '\0') return false;
    guastiProva.limite = std::atol(a);
    const char* p = std::getenv("KAL_PROVA_GUASTO_PERSISTENTE");
    guastiProva.persistente = p != nullptr && std::strcmp(p, "1") == 0;
    const char* e = std::getenv("KAL_PROVA_GUASTO_ERRORE");
    guastiProva.errore = e != nullptr && std::strcmp(e, "pieno") == 0 ? ENOSPC : EIO;
    guastiProvaAttivi = true;
    std::atexit(riferisciGuasti);
    return true;
}();

}  // namespace

int passaPuntoGuasto(PuntoGuasto p) {
    const long n = ++guastiProva.punti;
    if (guastiProva.limite <= 0 || n < guastiProva.limite) return 0;
    if (n > guastiProva.limite && !guastiProva.persistente) return 0;
    // A full disk refuses what takes room, never a lock.
    if (guastiProva.errore == ENOSPC && p == PuntoGuasto::Blocco) return 0;
    if (guastiProva.iniettati++ == 0)
        std::fprintf(stderr, "KAL_PROVA_GUASTO_A: guasto iniettato al punto %ld (%s)\n", n,
                     nomePunto(p));
    return guastiProva.errore;
}

bool armaGuastiProva(long dopo) {
    guastiProva.limite = guastiProva.punti + (dopo < 1 ? 1 : dopo);
    guastiProva.persistente = true;
    guastiProva.errore = EIO;
    guastiProvaAttivi = true;
    return true;
}

void disarmaGuastiProva() {
    guastiProva.limite = 0;
    guastiProvaAttivi = letti;
}

long puntiGuastoProva() {
    return guastiProva.punti;
}

}  // namespace kal::isam

#else

namespace kal::isam {

bool armaGuastiProva(long) {
    return false;
}

void disarmaGuastiProva() {}

long puntiGuastoProva() {
    return 0;
}

}  // namespace kal::isam

#endif
