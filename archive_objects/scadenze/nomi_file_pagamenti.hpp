#pragma once
// The names of the electronic files that carry collections and payments to the bank: a prefix
// ("Riba", "Rid", "Bon"), the progressive of the company's current account in 7 digits, the year
// in 4 and the number in 7, each filled with zeros on the left and never cut (a negative value is
// a minus sign and its digits filled to the width). No folder, no extension: the caller places the
// file.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kal::archivi::scadenze {

std::string nomeFilePagamenti(std::string_view prefisso, int32_t anno, int32_t numero,
                              int32_t progressivoCCAzienda);

// How a notice to the user is shown (a program with a screen installs its own); without one the
// notice goes to the standard error.
using ServizioAvviso = std::function<void(const std::string& testo)>;
void impostaServizioAvviso(ServizioAvviso servizio);
void mostraAvviso(const std::string& testo);

}  // namespace kal::archivi::scadenze
