#include "platform/base/codici_fiscali.hpp"

#include <array>

namespace kal::base {

namespace {

bool lettera(char c) {
    return c >= 'A' && c <= 'Z';
}

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// The digit a homonym letter stands for, or the digit itself; -1 for any other character.
int valoreCifra(char c) {
    if (cifra(c)) return c - '0';
    constexpr std::string_view omocodia = "LMNPQRSTUV";
    const auto i = omocodia.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

// Where a person's tax code holds digits (from 0): year, day and the town's number.
constexpr std::array<bool, 15> posizioneCifra = {false, false, false, false, false,
                                                 false, true,  true,  false, true,
                                                 true,  false, true,  true,  true};

// The weights of the characters in odd places (first, third, ...): digits 0 to 9 weigh as the
// letters A to J.
constexpr std::array<int, 26> pesoDispari = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                             20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

// Position of a character in its table: a digit as its value, a letter from A as 0.
int indice(char c) {
    return cifra(c) ? c - '0' : c - 'A';
}

// What is out of place in the first 15 characters of a person's code (empty when nothing is), and
// the check letter they give when nothing is.
std::string difettoPrimi15(std::string_view primi15, char& controllo) {
    for (std::size_t i = 0; i < primi15.size(); ++i) {
        const char c = primi15[i];
        if (posizioneCifra[i] ? valoreCifra(c) < 0 : !lettera(c))
            return "carattere " + std::to_string(i + 1) + " '" + std::string(1, c) +
                   (posizioneCifra[i] ? "': attesa una cifra" : "': attesa una lettera");
    }
    constexpr std::string_view mesi = "ABCDEHLMPRST";
    if (mesi.find(primi15[8]) == std::string_view::npos)
        return "mese di nascita '" + std::string(1, primi15[8]) + "' inesistente";
    const int giorno = valoreCifra(primi15[9]) * 10 + valoreCifra(primi15[10]);
    if (!((giorno >= 1 && giorno <= 31) || (giorno >= 41 && giorno <= 71)))
        return "giorno di nascita " + std::to_string(giorno) +
               " inesistente (da 1 a 31, da 41 a 71 per una donna)";

    int somma = 0;
    for (std::size_t i = 0; i < primi15.size(); ++i) {
        const int k = indice(primi15[i]);
        somma += i % 2 == 0 ? pesoDispari[static_cast<std::size_t>(k)] : k;
    }
    controllo = static_cast<char>('A' + somma % 26);
    return {};
}

}  // namespace

std::optional<char> carattereControlloCodiceFiscale(std::string_view primi15) {
    if (primi15.size() != 15) return std::nullopt;
    char controllo = 0;
    if (!difettoPrimi15(primi15, controllo).empty()) return std::nullopt;
    return controllo;
}

std::optional<char> cifraControlloPartitaIva(std::string_view prime10) {
    if (prime10.size() != 10) return std::nullopt;
    int somma = 0;
    for (std::size_t i = 0; i < prime10.size(); ++i) {
        if (!cifra(prime10[i])) return std::nullopt;
        int d = prime10[i] - '0';
        // Digits in even places count twice, the digits of the double added up.
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9) d -= 9;
        }
        somma += d;
    }
    return static_cast<char>('0' + (10 - somma % 10) % 10);
}

std::string completaCodiceFiscale(std::string_view primi15) {
    const auto c = carattereControlloCodiceFiscale(primi15);
    return c ? std::string(primi15) + *c : std::string();
}

std::string completaPartitaIva(std::string_view prime10) {
    const auto c = cifraControlloPartitaIva(prime10);
    return c ? std::string(prime10) + *c : std::string();
}

bool partitaIvaValida(std::string_view codice) {
    if (codice.size() != 11) return false;
    const auto c = cifraControlloPartitaIva(codice.substr(0, 10));
    return c && *c == codice[10];
}

bool codiceFiscaleProvvisorioValido(std::string_view codice) {
    return partitaIvaValida(codice);
}

bool codiceFiscaleValido(std::string_view codice) {
    return !codice.empty() && difettoCodiceFiscale(codice).empty();
}

std::string difettoCodiceFiscale(std::string_view codice) {
    if (codice.empty()) return "codice mancante";
    for (const char c : codice) {
        if (c == ' ') return "contiene spazi";
        if (c >= 'a' && c <= 'z') return "contiene lettere minuscole";
        if (!lettera(c) && !cifra(c)) return "contiene caratteri che nessun codice ha";
    }
    if (codice.size() == 11) {
        for (const char c : codice)
            if (!cifra(c)) return "di 11 caratteri ma non di sole cifre";
        const char attesa = *cifraControlloPartitaIva(codice.substr(0, 10));
        if (codice[10] != attesa) return std::string("cifra di controllo errata: attesa ") + attesa;
        return {};
    }
    if (codice.size() != 16)
        return "di " + std::to_string(codice.size()) + " caratteri: un codice ne ha 16, o 11 cifre";
    char atteso = 0;
    std::string difetto = difettoPrimi15(codice.substr(0, 15), atteso);
    if (!difetto.empty()) return difetto;
    if (codice[15] != atteso) return std::string("carattere di controllo errato: atteso ") + atteso;
    return {};
}

std::string messaggioCodiceFiscaleErrato(std::string_view campo, std::string_view codice) {
    const std::string difetto = difettoCodiceFiscale(codice);
    if (difetto.empty()) return {};
    return std::string(campo) + ": valore non valido \"" + std::string(codice) + "\" (" + difetto +
           ")";
}

}  // namespace kal::base
