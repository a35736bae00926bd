#include "payslip_engine/familiari_busta.hpp"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "payslip_engine/archivi_lavoro.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::payslip {

namespace {

// A digit of the code: the tax office writes a homonym's digits as letters (L 0, M 1, ... V 9).
int cifra(char c) {
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    static constexpr char OMOCODIA[] = "LMNPQRSTUV";
    const char* p = std::strchr(OMOCODIA, std::toupper(static_cast<unsigned char>(c)));
    return p != nullptr && *p != '\0' ? static_cast<int>(p - OMOCODIA) : -1;
}

int cifre(const char* c) {
    const int decine = cifra(c[0]);
    const int unita = cifra(c[1]);
    return decine < 0 || unita < 0 ? -1 : decine * 10 + unita;
}

int meseDaLettera(char lettera) {
    static constexpr char MESI[] = "ABCDEHLMPRST";
    const char* p = std::strchr(MESI, std::toupper(static_cast<unsigned char>(lettera)));
    return p != nullptr && *p != '\0' ? static_cast<int>(p - MESI) + 1 : 0;
}

}  // namespace

void sbDataNascitaDaCodiceFiscale(int annoRiferimento, const char* codiceFiscale, char* data) {
    // Positions counted from 1: year 7-8, month 9, day 10-11.
    int giorno = cifre(codiceFiscale + 9);
    const int mese = meseDaLettera(codiceFiscale[8]);
    const int anno2 = cifre(codiceFiscale + 6);
    if (giorno > 40) giorno -= 40;
    int32_t numero = 0;
    if (giorno > 0 && mese > 0 && anno2 >= 0) {
        const int anno = 2000 + anno2 <= annoRiferimento ? 2000 + anno2 : 1900 + anno2;
        numero = core::numeroGiorno(anno, mese, giorno);
    }
    core::salvaInt32(data, numero);
}

void sbDetrFam_DaCodiceFiscale_RicavaDataNascitaW32(int annoRiferimento, const char* codiceFiscale,
                                                    char* data) {
    core::salvaInt32(data, 0);
    if (codiceFiscale == nullptr) return;
    bool vuoto = true;
    for (int i = 0; i < 16; ++i)
        if (codiceFiscale[i] != ' ' && codiceFiscale[i] != '\0') vuoto = false;
    if (vuoto) return;
    sbDataNascitaDaCodiceFiscale(annoRiferimento, codiceFiscale, data);
}

int fnPathArchivioDetrfam(int azienda, char* percorso, int area) {
    if (azienda <= 0 || area == 0) return fnPathArchivioLavoro(azienda, "detrfam", percorso);
    const int n = std::snprintf(percorso, LUNGHEZZA_PERCORSO, "/usr/sub/%04d/detrfam", azienda);
    return n > 0 && n < LUNGHEZZA_PERCORSO ? n : 0;
}

}  // namespace kal::payslip
