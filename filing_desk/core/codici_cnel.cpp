/*
 * Tests contract codes purely on their text, with no archive and no state.
 */
#include "filing_desk/core/codici_cnel.hpp"

#include <algorithm>
#include <cctype>

namespace kal::desk {

bool fnIsCodiceCnelM7XX(std::string_view codice) {
    return !codice.empty() && codice == "M7XX";
}

bool fnIsCodiceCnelM7Cifra(std::string_view codice) {
    if (codice.size() < 3 || codice.substr(0, 2) != "M7") return false;
    // substr stops at the end of the text, so "M71" gives "1"; "M709" gives "09", value 9, and
    // passes.
    const std::string_view cifre = codice.substr(2, 2);
    if (!std::all_of(cifre.begin(), cifre.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return false;
    int valore = 0;
    for (char c : cifre)
        valore = valore * 10 + (c - '0');
    return valore >= 1 && valore <= 9;
}

}  // namespace kal::desk
