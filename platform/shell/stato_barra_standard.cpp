/*
 * Keeps the fixed table that gives each toolbar action its command name and label, and switches
 * single actions on or off in a form's mask.
 */
#include "platform/shell/stato_barra_standard.hpp"

namespace kal::shell {

namespace {

constexpr VoceBarra voci[] = {
    {AzioneBarra::Nuovo, "NEW", "Nuovo"},
    {AzioneBarra::Elimina, "DELETE", "Elimina"},
    {AzioneBarra::Salva, "SAVE", "Salva"},
    {AzioneBarra::Stampa, "PRINT", "Stampa"},
    {AzioneBarra::Anteprima, "PREVIEW", "Anteprima"},
    {AzioneBarra::Primo, "FIRST", "Primo"},
    {AzioneBarra::Precedente, "PREVIOUS", "Precedente"},
    {AzioneBarra::Successivo, "NEXT", "Successivo"},
    {AzioneBarra::Ultimo, "LAST", "Ultimo"},
    {AzioneBarra::Esci, "EXIT", "Esci"},
};

}  // namespace

std::span<const VoceBarra> vociBarraStandard() {
    return voci;
}

void StatoBarraStandard::Abilita(AzioneBarra azione, bool abilitata) {
    const auto bit = static_cast<uint32_t>(azione);
    // Only this action's bit changes: with Elimina (2) and Salva (4) on, disabling Elimina turns 6
    // into 4.
    maschera_ = abilitata ? (maschera_ | bit) : (maschera_ & ~bit);
}

}  // namespace kal::shell
