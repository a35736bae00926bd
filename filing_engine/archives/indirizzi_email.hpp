#pragma once
// The check of the workers' e-mail addresses before they go into the declaration.

#include <string>
#include <string_view>

namespace kal::filing {

bool fnIndirizzoEmailValido(std::string_view indirizzo);
// The first valid address of a ';'-separated list; empty when none.
int fnPrimoIndirizzoEmailValido(std::string_view elenco, std::string& indirizzo);

}  // namespace kal::filing
