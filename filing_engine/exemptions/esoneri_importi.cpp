#include "filing_engine/exemptions/esoneri_importi.hpp"

#include "platform/core/decimale.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int ARROTONDAMENTO_CENTESIMI = 0;
}  // namespace

int fnLimitaEsoneroTipo27(int tipo, char* importo) {
    if (tipo != 27 || importo == nullptr) return 0;
    const core::Dec limite = core::Dec::daIntero(350);
    if (core::Dec::carica(importo, LUNGHEZZA_DECIMALE) <= limite) return 0;
    limite.salva(importo, LUNGHEZZA_DECIMALE);
    return 1;
}

int fnProporzioneArrotondata(char* importo, const char* divisore, const char* moltiplicatore) {
    if (importo == nullptr || divisore == nullptr || moltiplicatore == nullptr) return 0;
    const core::Dec d = core::Dec::carica(divisore, LUNGHEZZA_DECIMALE);
    if (d.zero()) return 0;
    const core::Dec valore = core::Dec::dividi(core::Dec::carica(importo, LUNGHEZZA_DECIMALE), d) *
                             core::Dec::carica(moltiplicatore, LUNGHEZZA_DECIMALE);
    valore.salva(importo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(importo, ARROTONDAMENTO_CENTESIMI, 1);
    return 1;
}

}  // namespace kal::filing
