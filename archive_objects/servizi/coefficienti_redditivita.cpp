#include "archive_objects/servizi/coefficienti_redditivita.hpp"

#include <initializer_list>

#include "platform/core/decimale.hpp"

namespace kal::archivi {

namespace {

// The coefficient is a 7-byte decimal at the start of the caller's buffer.
constexpr int LUNGHEZZA_COEFFICIENTE = 7;

bool tra(int valore, std::initializer_list<std::pair<int, int>> intervalli) {
    for (const auto& [da, a] : intervalli)
        if (valore >= da && valore <= a) return true;
    return false;
}

}  // namespace

int coefficienteRedditivitaAteco(std::string_view codiceAttivita) {
    std::string cifre;
    for (const char c : codiceAttivita) {
        if (c >= '0' && c <= '9')
            cifre += c;
        else if (c != '.' && c != ' ')
            return 0;
    }
    if (cifre.size() < 2) return 0;
    const int divisione = std::stoi(cifre.substr(0, 2));
    // Group (3 digits) and class (4 digits), where the code gives them.
    const int gruppo = cifre.size() >= 3 ? std::stoi(cifre.substr(0, 3)) : -1;
    const int classe = cifre.size() >= 4 ? std::stoi(cifre.substr(0, 4)) : -1;

    // Food and drink industries; accommodation and restaurants.
    if (tra(divisione, {{10, 11}, {55, 56}})) return 40;
    // Wholesale and retail trade: 45, 46.2 to 46.9, 47.1 to 47.7, 47.9; commercial agents 46.1;
    // street trade of food 47.81 and of other goods 47.82 to 47.89.
    if (divisione == 45) return 40;
    if (divisione == 46) {
        if (gruppo == 461) return 62;
        return tra(gruppo, {{462, 469}}) ? 40 : 0;
    }
    if (divisione == 47) {
        if (tra(gruppo, {{471, 477}, {479, 479}})) return 40;
        if (classe == 4781) return 40;
        return tra(classe, {{4782, 4789}}) ? 54 : 0;
    }
    // Construction and real estate.
    if (tra(divisione, {{41, 43}, {68, 68}})) return 86;
    // Professional, scientific, technical, health, education, financial and insurance services.
    if (tra(divisione, {{64, 66}, {69, 75}, {85, 88}})) return 78;
    // Every other economic activity of the annex.
    if (tra(divisione,
            {{1, 3}, {5, 9}, {12, 33}, {35, 39}, {49, 53}, {58, 63}, {77, 82}, {84, 84}, {90, 99}}))
        return 67;
    return 0;
}

int coefficienteRedditivita(std::string& codiceAttivita, std::string& buffer) {
    const int coefficiente = coefficienteRedditivitaAteco(codiceAttivita);
    if (coefficiente == 0) return 0;
    if (buffer.size() < static_cast<std::size_t>(LUNGHEZZA_COEFFICIENTE))
        buffer.resize(LUNGHEZZA_COEFFICIENTE, ' ');
    core::Dec::daIntero(coefficiente).salva(buffer.data(), LUNGHEZZA_COEFFICIENTE);
    return 1;
}

}  // namespace kal::archivi
