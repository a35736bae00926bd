#pragma once
// The state of the host's standard toolbar (`StatoBarraStandard`), as a form publishes it: which
// of its actions are offered. A click on a button comes back to the form as `Execute` with the
// action's name.

#include <cstdint>
#include <span>
#include <string_view>

namespace kal::shell {

enum class AzioneBarra : uint32_t {
    Nuovo = 1u << 0,
    Elimina = 1u << 1,
    Salva = 1u << 2,
    Stampa = 1u << 3,
    Anteprima = 1u << 4,
    Primo = 1u << 5,
    Precedente = 1u << 6,
    Successivo = 1u << 7,
    Ultimo = 1u << 8,
    Esci = 1u << 9,
};

struct VoceBarra {
    AzioneBarra azione;
    std::string_view comando;  // the name handed to the form's Execute ("SAVE", ...)
    std::string_view etichetta;
};

// The toolbar's buttons, in the order the host shows them.
std::span<const VoceBarra> vociBarraStandard();

class StatoBarraStandard {
  public:
    StatoBarraStandard() = default;
    explicit StatoBarraStandard(uint32_t maschera) : maschera_(maschera) {}

    uint32_t Maschera() const { return maschera_; }
    bool Abilitata(AzioneBarra azione) const {
        return (maschera_ & static_cast<uint32_t>(azione)) != 0;
    }
    void Abilita(AzioneBarra azione, bool abilitata);

    friend bool operator==(const StatoBarraStandard&, const StatoBarraStandard&) = default;

  private:
    uint32_t maschera_ = 0;
};

}  // namespace kal::shell
