#include "filing_engine/archives/aiuti_paghe.hpp"

#include <cctype>
#include <charconv>
#include <cstring>
#include <string>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

int dueCifre(const char* t) {
    if (!std::isdigit(static_cast<unsigned char>(t[0])) ||
        !std::isdigit(static_cast<unsigned char>(t[1])))
        return -1;
    return (t[0] - '0') * 10 + (t[1] - '0');
}

// The month of the fiscal code's month letter; 0 for a letter that names none.
int meseDaLettera(char lettera) {
    static constexpr char lettere[] = "ABCDEHLMPRST";
    const char* p = std::strchr(lettere, std::toupper(static_cast<unsigned char>(lettera)));
    return lettera != '\0' && p != nullptr ? static_cast<int>(p - lettere) + 1 : 0;
}

}  // namespace

int fnIsCodiceM7XX(const char* codice) {
    if (codice == nullptr || codice[0] != 'M' || codice[1] != '7') return 0;
    if (codice[2] == 'X' && codice[3] == 'X') return 1;
    const int n = dueCifre(codice + 2);
    return n >= 1 && n <= 99 ? 1 : 0;
}

int fnIsCausaleCIG(const char* codice) {
    if (codice == nullptr) return 0;
    static constexpr const char* causali[] = {"CIGOR", "CIGOS", "CIGST", "CIGSS", "CIGDE",
                                              "CIGFI", "CGSFI", "CGDFI", "ASSCI"};
    for (const char* c : causali)
        if (std::strncmp(codice, c, 5) == 0) return 1;
    return 0;
}

int sbDataNascitaDaCodiceFiscale(int annoRiferimento, const char* codiceFiscale, char* data) {
    if (data == nullptr) return -1;
    core::salvaInt32(data, 0);
    if (codiceFiscale == nullptr) return -1;
    int giorno = dueCifre(codiceFiscale + 9);
    const int mese = meseDaLettera(codiceFiscale[8]);
    const int anno2 = dueCifre(codiceFiscale + 6);
    if (giorno < 0 || mese == 0 || anno2 < 0) return -1;
    if (giorno > 40) giorno -= 40;
    const int anno = annoRiferimento < 2000 + anno2 ? 1900 + anno2 : 2000 + anno2;
    if (!core::dataValida(anno, mese, giorno)) return -1;
    core::salvaInt32(data, core::numeroGiorno(anno, mese, giorno));
    return 0;
}

int fnIsOttobre2023(int mese, int anno) {
    return mese == 10 && anno == 2023 ? 1 : 0;
}

int fnAbilitatoFondoTesoreriaDa201903(const char* dipendente, int mese, int anno) {
    if (dipendente == nullptr || pds::testo(dipendente, pds::dip::DIP_FONDO_TESORERIA) != "S")
        return 0;
    if (mese == 0 || anno == 0) return 1;
    return anno > 2019 || (anno == 2019 && mese >= 3) ? 1 : 0;
}

void sbSommaInteroDecimale(const char* decimale, int intero, char* risultato) {
    const core::Dec somma = core::Dec::carica(decimale, 7) + core::Dec::daIntero(intero);
    if (somma.entraIn(7)) somma.salva(risultato, 7);
}

double fnDecimaleInDouble(const char* decimale, int lunghezza, int decimali) {
    // Through the text with '.' as the separator, whatever the locale: from_chars ignores it.
    const std::string testo = core::Dec::carica(decimale, lunghezza).testo(decimali);
    double valore = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    return valore;
}

void sbAllTrim(char* testo) {
    if (testo == nullptr) return;
    std::size_t inizio = 0, fine = std::strlen(testo);
    while (inizio < fine && testo[inizio] == ' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == ' ')
        --fine;
    std::memmove(testo, testo + inizio, fine - inizio);
    testo[fine - inizio] = '\0';
}

int fnRTrim(char* testo) {
    if (testo == nullptr || testo[0] == '\0') return 0;
    int ultimo = static_cast<int>(std::strlen(testo)) - 1;
    while (ultimo >= 0 && testo[ultimo] == ' ')
        testo[ultimo--] = '\0';
    return ultimo;
}

void sbAzzeraTotaliMensili(TotaleMensile* totali) {
    for (int i = 0; i < NUMERO_TOTALI_MENSILI; ++i) {
        totali[i].mese = 0;
        core::Dec().salva(totali[i].importo, 7);
    }
}

void sbSommaTotaleMensile(TotaleMensile* totali, int mese, const char* importo) {
    if (mese < 1 || mese > NUMERO_TOTALI_MENSILI) return;
    TotaleMensile& voce = totali[mese - 1];
    voce.mese = mese;
    const core::Dec somma = core::Dec::carica(voce.importo, 7) + core::Dec::carica(importo, 7);
    if (somma.entraIn(7)) somma.salva(voce.importo, 7);
}

int fnLeggiPrimoOSuccessivo(int fd, char* record, int /*riservato*/, int successivo) {
    return successivo ? isam::isamrn(fd, record, 0) : isam::isamrg(fd, record, 0);
}

}  // namespace kal::filing
