#include "filing_engine/declarants/tabella_importi_spettacolo.hpp"

#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

void sbAzzeraTabellaImportiSpettacolo(char* tabella, int voci) {
    for (int i = 0; i < voci; ++i) {
        char* voce = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        std::memset(voce, 0, 2);
        for (int offset = 2; offset <= 37; offset += 7)
            core::Dec().salva(voce + offset, 7);
        for (int offset : {45, 47, 50})
            core::salvaInt16(voce + offset, 0);
        for (int offset : {52, 56, 60, 64, 68})
            core::salvaInt32(voce + offset, 0);
        voce[44] = ' ';
        voce[49] = ' ';
    }
}

}  // namespace kal::filing
