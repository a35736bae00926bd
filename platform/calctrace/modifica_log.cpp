/*
 * Applies each logging call to the scratch area that the binding's handle leads to; the binding
 * comes by value, but the area is shared, so changes last between calls. Without an area the
 * answer is -1 and nothing happens. It is also -1 when the area finds no line to repeat or no open
 * group to close.
 */
#include "platform/calctrace/modifica_log.hpp"

#include "platform/calctrace/riga_passo.hpp"

namespace kal::calclog {

int cancella_log(LogCalcoliBinding binding) {
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return -1;
    area->svuota();
    // Set to 1, the flag limits a later carry to the sections touched from here on; without the
    // callback the area is still emptied.
    if (auto imposta = callbackLog<FnImpostaFlagLog>(binding.sbImpostaFlagLog)) imposta(1);
    return 0;
}

int cancella_campo_log(LogCalcoliBinding binding, int campo) {
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return -1;
    area->cancellaSezione(campo);
    return 0;
}

int riscrivi_ultimo_log(LogCalcoliBinding binding, int campo) {
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return -1;
    return area->riscriviUltima(campo) ? 0 : -1;
}

int scrivi_log(LogCalcoliBinding binding, int campo, const char* testo) {
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return -1;
    // A null text is recorded as an empty line, since a std::string cannot be built from null.
    area->aggiungi(campo, testo == nullptr ? std::string() : std::string(testo));
    return 0;
}

int begin_trans_log(LogCalcoliBinding binding, int campo) {
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return -1;
    area->apriGruppo(campo);
    return 0;
}

int commit_trans_log(LogCalcoliBinding binding, int campo) {
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return -1;
    return area->confermaGruppo(campo) ? 0 : -1;
}

int rollback_trans_log(LogCalcoliBinding binding, int campo) {
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr) return -1;
    return area->annullaGruppo(campo) ? 0 : -1;
}

}  // namespace kal::calclog
