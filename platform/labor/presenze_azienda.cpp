#include "platform/labor/presenze_azienda.hpp"

#include <cstdio>

#include "platform/base/file.hpp"

namespace kal::labor::svc5 {

namespace {

bool esisteArchivio(int azienda, const char* nome) {
    if (azienda <= 0 || azienda > 9999) return false;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/%s.dat", azienda, nome);
    return base::Exists(percorso) != 0;
}

}  // namespace

int CheckModPresenze_Azi(int azienda, int) {
    return esisteArchivio(azienda, "pres") ? 1 : 0;
}

int fnIsPresenzeSenzaRiportiW32(int azienda) {
    return !esisteArchivio(azienda, "pres") && esisteArchivio(azienda, "ripres") ? 1 : 0;
}

}  // namespace kal::labor::svc5
