#include "payslip_engine/contesto/messaggi_busta.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "payslip_engine/contesto/modalita_web.hpp"
#include "platform/base/messaggi.hpp"

namespace kal::payslip {

void sbErroreBusta(int codice, const char* testo) {
    if (fnModalitaWeb() != 0) {
        sbScriviRigaLogWeb(testo);
        return;
    }
    base::errdisp(codice, testo);
}

void sbErroreAperturaArchivio(const char* percorso, int errore) {
    const std::string testo = fmt::format("Errore <{}> in apertura archivio: {}", errore, percorso);
    sbErroreBusta(99, testo.c_str());
}

void sbErroreLetturaArchivio(const char* percorso, int errore) {
    const std::string testo = fmt::format(" Errore {} in lettura archivio : {}", errore, percorso);
    sbErroreBusta(99, testo.c_str());
}

int fnMessaggioBusta(int riga, int colonna, int riservato, int stile, const char* testo) {
    if (fnModalitaWeb() != 0) {
        sbScriviRigaLogWeb(testo);
        return 0;
    }
    return base::KalMessaggio(riga, colonna, riservato, stile, testo);
}

int fnMessaggioDispBusta(int riga, int colonna, int larghezza, int stile, int riservato,
                         const char* testo) {
    if (fnModalitaWeb() != 0) {
        sbScriviRigaLogWeb(testo);
        return 0;
    }
    return base::MessDisp(riga, colonna, larghezza, stile, riservato, testo);
}

std::string testoConNumero(const char* formato, int n) {
    const int lunghezza = std::snprintf(nullptr, 0, formato, n);
    if (lunghezza <= 0) return {};
    std::string t(static_cast<std::size_t>(lunghezza), '\0');
    std::snprintf(t.data(), t.size() + 1, formato, n);
    return t;
}

}  // namespace kal::payslip
