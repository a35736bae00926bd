#include "platform/base/arrotondamento.hpp"

#include <string>

#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::base {

int KalArrot(char* campo, int unita, int decimali, int lunghezza, int precisione, int modo) {
    core::ModoArrotondamento m = core::ModoArrotondamento::Vicino;
    bool modoNoto = true;
    switch (modo) {
        case ARROTONDA_VICINO:
            m = core::ModoArrotondamento::Vicino;
            break;
        case ARROTONDA_ECCESSO:
            m = core::ModoArrotondamento::Eccesso;
            break;
        case ARROTONDA_DIFETTO:
            m = core::ModoArrotondamento::Difetto;
            break;
        default:
            modoNoto = false;
            break;
    }
    if (campo == nullptr || !modoNoto || unita < 0 || decimali < 0 || lunghezza < 1 ||
        lunghezza > 16) {
        segnalaDiagnostica("KalArrot: argomenti non previsti (unita' " + std::to_string(unita) +
                           ", decimali " + std::to_string(decimali) + ", lunghezza " +
                           std::to_string(lunghezza) + ", modo " + std::to_string(modo) + ")");
        return -1;
    }
    core::Dec v = core::Dec::carica(campo, lunghezza);
    core::Dec r =
        unita != 0 ? v.arrotondatoA(core::Dec::daIntero(unita), m) : v.arrotondato(decimali, m);
    if (r.salva(campo, lunghezza)) return 0;
    segnalaDiagnostica("KalArrot: valore " + r.testo(5) + " fuori dal campo di " +
                       std::to_string(lunghezza) + " byte: salvato il valore massimo");
    return 1;
}

}  // namespace kal::base
