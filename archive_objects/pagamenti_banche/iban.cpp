#include "archive_objects/pagamenti_banche/iban.hpp"

#include <charconv>

#include "platform/base/messaggi.hpp"

namespace kal::archivi {

namespace {

// The account the CIN is computed from, as the last computation of this thread left it.
struct ContoLavoro {
    std::string abi;
    std::string cab;
    std::string conto;
};
thread_local ContoLavoro contoLavoro;

constexpr std::string_view kAlfabetoCIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-. ";
constexpr std::string_view kLettere = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Value of each character index at the odd positions of the account (1, 3, ..., 21); at the even
// positions the value is the index itself.
constexpr std::array<int, 29> kValoriDispari = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21,
                                                2,  4,  18, 20, 11, 3,  6,  8,  12, 14,
                                                16, 10, 22, 25, 24, 23, 27, 28, 26};

constexpr char maiuscola(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

std::string_view senzaBlanchiEsterni(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = testo.find_last_not_of(' ');
    return testo.substr(inizio, fine - inizio + 1);
}

// Index of a character of the account in the CIN tables, -1 when it is not admitted.
int indiceCIN(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const auto posizione = kAlfabetoCIN.find(c);
    return posizione == std::string_view::npos ? -1 : static_cast<int>(posizione);
}

}  // namespace

std::string fnRiempiZeriSinistra(std::string_view testo, std::int16_t lunghezza) {
    if (lunghezza <= 0) return {};
    const auto len = static_cast<std::size_t>(lunghezza);
    std::string riempito(len, '0');
    riempito.append(senzaBlanchiEsterni(testo));
    return riempito.substr(riempito.size() - len);
}

std::string fnNumeroContoBBAN(std::string_view testo) {
    std::string senzaBlanchi;
    for (char c : testo)
        if (c != ' ') senzaBlanchi.push_back(c);
    return fnRiempiZeriSinistra(senzaBlanchi, 12);
}

std::string fnCalcolaCIN() {
    contoLavoro.abi = fnRiempiZeriSinistra(contoLavoro.abi, 5);
    contoLavoro.cab = fnRiempiZeriSinistra(contoLavoro.cab, 5);
    contoLavoro.conto = fnNumeroContoBBAN(contoLavoro.conto);
    const std::string nazionale = contoLavoro.abi + contoLavoro.cab + contoLavoro.conto;
    int somma = 0;
    for (std::size_t i = 0; i < nazionale.size(); ++i) {
        const int indice = indiceCIN(maiuscola(nazionale[i]));
        if (indice < 0) return {};
        // Positions are counted from 1: the index 0 is the first, odd, position.
        somma += i % 2 == 0 ? kValoriDispari[static_cast<std::size_t>(indice)] : indice;
    }
    return std::string(1, kLettere[static_cast<std::size_t>(somma % 26)]);
}

std::string fnComponiBBAN() {
    std::string bban = fnCalcolaCIN();
    bban += fnRiempiZeriSinistra(contoLavoro.abi, 5);
    bban += fnRiempiZeriSinistra(contoLavoro.cab, 5);
    bban += fnNumeroContoBBAN(contoLavoro.conto);
    return bban;
}

std::string fnCalcolaIBAN(std::string_view abi, std::string_view cab, std::string_view conto) {
    contoLavoro = {std::string(abi), std::string(cab), std::string(conto)};
    const std::string bban = fnSoloAlfanumerici(fnComponiBBAN());
    // A character the CIN rejected, or a hyphen, full stop or blank that counted in the CIN but
    // is dropped from the BBAN, leaves a BBAN short of 23 characters: such an account has no IBAN.
    constexpr std::size_t kLunghezzaBBAN = 23;
    if (bban.size() != kLunghezzaBBAN) return {};
    const auto divisione = fnDivisioneLunga(fnLettereInNumeri(bban + "IT00"), "97");
    int resto = 0;
    std::from_chars(divisione[1].data(), divisione[1].data() + divisione[1].size(), resto);
    const int check = 98 - resto;
    std::string iban = "IT";
    iban.push_back(static_cast<char>('0' + check / 10));
    iban.push_back(static_cast<char>('0' + check % 10));
    return iban + bban;
}

std::int16_t fnControllaIBAN(std::string_view iban, std::string_view checkDigit,
                             std::string_view cin, std::string_view abi, std::string_view cab,
                             std::string_view conto, bool mostraMessaggio) {
    std::string daControllare(iban);
    if (daControllare.empty()) {
        // The account is padded as the BBAN holds it, blanks removed before the zeros, so that
        // an account entered with an inner blank checks as the IBAN computed from it.
        daControllare = "IT" + std::string(checkDigit) + std::string(cin) +
                        fnRiempiZeriSinistra(abi, 5) + fnRiempiZeriSinistra(cab, 5) +
                        fnNumeroContoBBAN(conto);
    }
    const std::string pulito = fnSoloAlfanumerici(daControllare);
    if (!fnLunghezzaIBANCorretta(pulito)) {
        if (mostraMessaggio) {
            base::Messaggio messaggio;
            messaggio.genere = base::GenereMessaggio::Avviso;
            messaggio.testo = "Il Campo Codice IBAN deve avere lunghezza 27 caratteri";
            base::servizioMessaggi().mostra(messaggio);
        }
        return -1;
    }
    const std::string riordinato = pulito.substr(4) + pulito.substr(0, 4);
    const auto divisione = fnDivisioneLunga(fnLettereInNumeri(riordinato), "97");
    std::int16_t resto = 0;
    std::from_chars(divisione[1].data(), divisione[1].data() + divisione[1].size(), resto);
    return resto;
}

std::string fnSoloAlfanumerici(std::string_view testo) {
    std::string pulito;
    for (char c : testo) {
        const char m = maiuscola(c);
        if ((m >= 'A' && m <= 'Z') || (m >= '0' && m <= '9')) pulito.push_back(m);
    }
    return pulito;
}

bool fnLunghezzaIBANCorretta(std::string_view testo) {
    return testo.size() == 27;
}

std::string fnLettereInNumeri(std::string_view testo) {
    std::string cifre;
    for (char c : testo) {
        if (c >= 'A' && c <= 'Z') {
            const int numero = c - 'A' + 10;
            cifre.push_back(static_cast<char>('0' + numero / 10));
            cifre.push_back(static_cast<char>('0' + numero % 10));
        } else {
            cifre.push_back(c);
        }
    }
    return cifre;
}

std::array<std::string, 2> fnDivisioneLunga(std::string_view dividendo, std::string_view divisore) {
    long long d = 0;
    const auto [fine, errore] =
        std::from_chars(divisore.data(), divisore.data() + divisore.size(), d);
    // A divisor that is not a positive whole number would never end the subtraction: nothing is
    // divided by it.
    if (errore != std::errc{} || fine != divisore.data() + divisore.size() || d <= 0 ||
        d > 100000000000000000LL)
        return {"0", "0"};
    std::string quoziente;
    long long resto = 0;
    for (char c : dividendo) {
        if (c < '0' || c > '9') continue;
        long long x = resto * 10 + (c - '0');
        const long long k = x / d;
        x -= k * d;
        quoziente += std::to_string(k);
        resto = x;
    }
    const auto primaCifra = quoziente.find_first_not_of('0');
    quoziente = primaCifra == std::string::npos ? "0" : quoziente.substr(primaCifra);
    return {quoziente, std::to_string(resto)};
}

}  // namespace kal::archivi
