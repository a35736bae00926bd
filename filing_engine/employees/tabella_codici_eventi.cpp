#include "filing_engine/employees/tabella_codici_eventi.hpp"

#include <cstring>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
namespace tr = pds::tele_r;
constexpr int LUNGHEZZA_RECORD = 2048;
// Layout of the tele_r record, whose empty form the work copy takes.
constexpr int LAYOUT_TELE_R = 5;

// A code is set when one of its characters is neither blank nor binary zero.
bool conCodice(const char* codice, int lunghezza) {
    for (int k = 0; k < lunghezza; ++k)
        if (codice[k] != ' ' && codice[k] != '\0') return true;
    return false;
}
}  // namespace

void sbCompattaTabellaCodici(char* record) {
    if (record == nullptr) return;
    std::vector<char> copia(LUNGHEZZA_RECORD, '\0');
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(copia.data(), LUNGHEZZA_RECORD, LAYOUT_TELE_R);
    const int voci = tr::TR_EVENTO_CODICE.ripetizioni;
    const int lunghezzaCodice = tr::TR_EVENTO_CODICE.lunghezza;
    const core::Dec minimo = *core::Dec::daTesto("0.01");
    int raccolte = 0;
    for (int i = 0; i < voci; ++i) {
        const char* codice = pds::posto(record, tr::TR_EVENTO_CODICE, i);
        const core::Dec importo = pds::dec(record, tr::TR_EVENTO_IMPORTO, i);
        if (!conCodice(codice, lunghezzaCodice) || importo < minimo) continue;
        int j = 0;
        while (j < raccolte && std::memcmp(pds::posto(copia.data(), tr::TR_EVENTO_CODICE, j),
                                           codice, static_cast<std::size_t>(lunghezzaCodice)) != 0)
            ++j;
        if (j == raccolte) {
            std::memcpy(pds::posto(copia.data(), tr::TR_EVENTO_CODICE, j), codice,
                        static_cast<std::size_t>(lunghezzaCodice));
            pds::setDec(copia.data(), tr::TR_EVENTO_IMPORTO, importo, j);
            pds::setIntero(copia.data(), tr::TR_EVENTO_NUMERO,
                           pds::intero(record, tr::TR_EVENTO_NUMERO, i), j);
            ++raccolte;
            continue;
        }
        pds::setDec(copia.data(), tr::TR_EVENTO_IMPORTO,
                    pds::dec(copia.data(), tr::TR_EVENTO_IMPORTO, j) + importo, j);
        pds::setIntero(copia.data(), tr::TR_EVENTO_NUMERO,
                       pds::intero(copia.data(), tr::TR_EVENTO_NUMERO, j) +
                           pds::intero(record, tr::TR_EVENTO_NUMERO, i),
                       j);
    }
    if (raccolte == 0) return;
    for (const pds::Campo* campo :
         {&tr::TR_EVENTO_CODICE, &tr::TR_EVENTO_IMPORTO, &tr::TR_EVENTO_NUMERO})
        std::memcpy(pds::posto(record, *campo), pds::posto(copia.data(), *campo),
                    static_cast<std::size_t>(campo->fine() - campo->offset));
}

int fnAzzeraIntervallo(int* tabella, int primo, int ultimo) {
    if (ultimo < primo) return primo;
    for (int i = primo; i <= ultimo; ++i)
        tabella[i] = 0;
    return 0;
}

int fnSegnaIntervallo(int* tabella, int primo, int ultimo) {
    if (ultimo < primo) return primo;
    for (int i = primo; i <= ultimo; ++i)
        tabella[i] = 1;
    return 1;
}

}  // namespace kal::filing
