#include "archive_objects/fatture_elettroniche/progressivo_invio.hpp"

#include <stdexcept>

namespace kal::archivi {

namespace {

constexpr std::size_t kLunghezzaProgressivo = 5;

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// The number the text's leading digits form (0 when it begins with none).
unsigned long long numeroIniziale(std::string_view testo) {
    unsigned long long n = 0;
    for (char c : testo) {
        if (!cifra(c)) break;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n;
}

std::string conZeri(unsigned long long numero, std::size_t cifre) {
    std::string testo = std::to_string(numero);
    if (testo.size() < cifre) testo.insert(0, cifre - testo.size(), '0');
    return testo;
}

// Compared on character codes, as the register stores the codes.
bool precede(std::string_view a, std::string_view b) {
    return a.compare(b) < 0;
}

}  // namespace

std::string GetNextProgressivoInvio(std::string_view p) {
    if (precede(p, "99999")) return conZeri(numeroIniziale(p) + 1, kLunghezzaProgressivo);
    if (!precede(p, "zzzz9")) return {};
    if (p == "ZZZZ9") return "a0000";
    const bool maiuscole = static_cast<unsigned char>(p.front()) <= static_cast<unsigned char>('Z');
    const char primaLettera = maiuscole ? 'A' : 'a';
    const char ultimaLettera = maiuscole ? 'Z' : 'z';
    // Position (from 1) of the first digit: the letters before it, the digit run after.
    std::size_t d = 0;
    for (std::size_t i = 0; i < kLunghezzaProgressivo && i < p.size(); ++i) {
        if (cifra(p[i])) {
            d = i + 1;
            break;
        }
    }
    if (d == 0)
        throw std::invalid_argument("sending progressive without digits: " + std::string(p));
    const std::size_t n = kLunghezzaProgressivo + 1 - d;
    const std::string_view coda = p.size() > n ? p.substr(p.size() - n) : p;
    const unsigned long long v = numeroIniziale(coda);
    unsigned long long massimo = 0;
    for (std::size_t i = 0; i < n; ++i)
        massimo = massimo * 10 + 9;
    const std::string lettere(p.substr(0, d - 1));
    if (v < massimo) return lettere + conZeri(v + 1, n);
    if (d == kLunghezzaProgressivo) {
        // Four letters and a used-up digit: the rightmost letter that can still grow grows, and
        // everything after it starts again from zero digits.
        for (std::size_t posizione = 4; posizione >= 1; --posizione) {
            const char c = p[posizione - 1];
            if (static_cast<unsigned char>(c) < static_cast<unsigned char>(ultimaLettera)) {
                return std::string(p.substr(0, posizione - 1)) + static_cast<char>(c + 1) +
                       std::string(kLunghezzaProgressivo - posizione, '0');
            }
        }
        return {};
    }
    // The digits are used up: one more letter, one digit less.
    return lettere + primaLettera + std::string(n - 1, '0');
}

}  // namespace kal::archivi
