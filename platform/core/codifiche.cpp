/*
 * Converts between calendar dates, day numbers and date texts. Everything passes through
 * giorniCivili and its inverse civileDaGiorni, which count days from 1970-01-01; kGiornoZero
 * shifts that count so that 1900-01-01 becomes day 1. Texts are split into year, month and day and
 * handed to numeroGiorno, where dataValida rejects impossible dates, so a bad input ends as 0, the
 * value for no date.
 */
#include "platform/core/codifiche.hpp"

#include <cstdio>
#include <limits>
#include <string>

namespace kal::core {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (400-year era arithmetic).
long giorniCivili(int a, int m, int g) {
    // Years are counted from March, which puts 29 February at the very end; January and February
    // therefore belong to the year before.
    a -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to land in the era
    // below.
    const long era = (a >= 0 ? a : a - 399) / 400;
    const unsigned aoe = static_cast<unsigned>(a - era * 400);
    // March becomes month 0 and February month 11. (153 x month + 2) / 5 gives the days before it:
    // 31 for April, 61 for May.
    const unsigned doy = (153u * (m + (m > 2 ? -3 : 9)) + 2) / 5 + g - 1;
    const unsigned doe = aoe * 365 + aoe / 4 - aoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

DataCivile civileDaGiorni(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365. Day 1460 of an era, a 29 February, would
    // otherwise give year 4; with one day removed, 1459 / 365 stays in year 3.
    const unsigned aoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long a = static_cast<long>(aoe) + era * 400;
    const unsigned doy = doe - (365 * aoe + aoe / 4 - aoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned g = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(a + (m <= 2)), static_cast<int>(m), static_cast<int>(g)};
}

// 1899-12-31 is day 0, so 1900-01-01 is day 1.
const long kGiornoZero = giorniCivili(1899, 12, 31);

}  // namespace

int giorniNelMese(int anno, int mese) {
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 0 days for an impossible month makes dataValida refuse whatever day comes with it, and keeps
    // the table index in range.
    if (mese < 1 || mese > 12) return 0;
    if (mese == 2 && ((anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0)) return 29;
    return giorni[mese - 1];
}

bool dataValida(int anno, int mese, int giorno) {
    return anno >= 1900 && anno <= 9999 && giorno >= 1 && giorno <= giorniNelMese(anno, mese);
}

int32_t numeroGiorno(int anno, int mese, int giorno) {
    if (!dataValida(anno, mese, giorno)) return 0;
    return static_cast<int32_t>(giorniCivili(anno, mese, giorno) - kGiornoZero);
}

DataCivile dataDaNumero(int32_t numero) {
    if (numero <= 0) return {};
    return civileDaGiorni(kGiornoZero + numero);
}

int giornoSettimana(int32_t numero) {
    if (numero <= 0) return 0;
    // Day 1, 1900-01-01, was a Monday.
    return (numero - 1) % 7 + 1;
}

int32_t sabatoDaGiorno(int32_t numero) {
    constexpr int SABATO = 6;
    if (numero <= 0) return SABATO;
    // A number of the last days a day number holds (a damaged field) gives the last Saturday it
    // holds rather than wrapping round to a negative number.
    const int64_t sabato = int64_t{numero} + (SABATO + 7 - giornoSettimana(numero)) % 7;
    constexpr int64_t massimo = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(sabato <= massimo ? sabato : sabato - 7);
}

int32_t numeroGiornoDaTesto(const char* t) {
    int v[8];
    for (int i = 0; i < 8; ++i) {
        // Stops at the first character that is no digit, so a shorter terminated text is not read
        // past its terminator.
        if (t[i] < '0' || t[i] > '9') return 0;
        v[i] = t[i] - '0';
    }
    int anno = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
    int mese = v[4] * 10 + v[5];
    int giorno = v[6] * 10 + v[7];
    return numeroGiorno(anno, mese, giorno);
}

void testoDaNumeroGiorno(int32_t numero, char* t) {
    DataCivile d = dataDaNumero(numero);
    int campi[3] = {d.anno, d.mese, d.giorno};
    int larghezze[3] = {4, 2, 2};
    int pos = 0;
    for (int c = 0; c < 3; ++c) {
        int v = campi[c];
        for (int i = larghezze[c] - 1; i >= 0; --i) {
            t[pos + i] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        pos += larghezze[c];
    }
}

int32_t numeroGiornoDaTestoDigitato(std::string_view scritto) {
    const std::string testo(scritto);
    int g = 0, m = 0, a = 0;
    // Receives a character found after the year. sscanf then counts four fields instead of three
    // and the text is refused, as with "1/2/2024x".
    char resto = 0;
    if (testo.size() == 8 && testo.find_first_not_of("0123456789") == std::string::npos) {
        g = std::stoi(testo.substr(0, 2));
        m = std::stoi(testo.substr(2, 2));
        a = std::stoi(testo.substr(4, 4));
    } else if (std::sscanf(testo.c_str(), "%2d/%2d/%4d%c", &g, &m, &a, &resto) != 3 ||
               testo.size() < 8) {
        return 0;
    }
    return numeroGiorno(a, m, g);
}

}  // namespace kal::core
