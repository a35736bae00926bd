#include <cstring>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ca = pds::calenda;
constexpr int DOMENICA = 7;
constexpr int SABATO = 6;
constexpr int LAYOUT_CALENDARIO = 10;
constexpr int GIORNI_STANDARD = 26;

struct Giorno {
    int mese;
    int giorno;
};

constexpr Giorno festeNazionali[] = {{1, 1},  {1, 6},  {4, 25}, {5, 1},   {6, 2},
                                     {8, 15}, {11, 1}, {12, 8}, {12, 25}, {12, 26}};

// Easter Sunday by Gauss's rule for the Gregorian years 1900 to 2099 (constants 24 and 5).
Giorno pasqua(int anno) {
    const int d = (19 * (anno % 19) + 24) % 30;
    const int e = (2 * (anno % 4) + 4 * (anno % 7) + 6 * d + 5) % 7;
    if (d + e <= 9) return {3, 22 + d + e};
    int giorno = d + e - 9;
    if (giorno == 26) giorno = 19;
    if (giorno == 25 && d == 28) giorno = 18;
    return {4, giorno};
}

// The class of a day: `numero` is its day number and `nome` its weekday (1 Monday .. 7 Sunday),
// `pasquetta` the day number of the year's Easter Monday.
char classeGiorno(int anno, int mese, int giorno, int32_t numero, int nome, int32_t pasquetta,
                  int codice, int meseSanto, int giornoSanto) {
    bool festa = numero == pasquetta ||
                 (meseSanto != 0 && giornoSanto != 0 && mese == meseSanto && giorno == giornoSanto);
    for (const Giorno& f : festeNazionali)
        if (f.mese == mese && f.giorno == giorno) festa = true;
    if (festa) return nome == DOMENICA ? GIORNO_FESTIVO_DOMENICA : GIORNO_FESTIVO;
    // The 150th anniversary of the unification, a holiday of 2011 only, when 4 November was a
    // working day instead.
    if (anno == 2011 && mese == 3 && giorno == 17) return GIORNO_FESTIVO;
    if (mese == 11 && giorno == 4) {
        if (anno == 2011) return GIORNO_LAVORATIVO;
        return nome == DOMENICA ? GIORNO_FESTIVO_DOMENICA : GIORNO_4_NOVEMBRE;
    }
    if (nome == DOMENICA) return GIORNO_DOMENICA;
    if (nome == SABATO && codice == 1) return GIORNO_SABATO_LIBERO;
    return GIORNO_LAVORATIVO;
}

}  // namespace

void sbCreaCalendarioPredefinito(int anno, int codice, int meseSantoPatrono, int giornoSantoPatrono,
                                 char* record) {
    pds::setIntero(record, ca::CA_CODICE, codice);
    pds::setIntero(record, ca::CA_ANNO, anno);
    const Giorno p = pasqua(anno);
    const int32_t pasquetta = core::numeroGiorno(anno, p.mese, p.giorno) + 1;
    for (int mese = 1; mese <= 12; ++mese) {
        char* griglia = pds::posto(record, ca::CA_GRIGLIA, mese - 1);
        std::memset(griglia, GIORNO_NESSUNO, ca::CELLE_MESE);
        const int32_t primo = core::numeroGiorno(anno, mese, 1);
        const int primaCella = core::giornoSettimana(primo) - 1;
        const int giorni = core::giorniNelMese(anno, mese);
        for (int g = 1; g <= giorni; ++g) {
            const int cella = primaCella + g - 1;
            griglia[cella] = classeGiorno(anno, mese, g, primo + g - 1, cella % 7 + 1, pasquetta,
                                          codice, meseSantoPatrono, giornoSantoPatrono);
        }
        int lavorativi = 0, festivi = 0, novembre = 0, sabati = 0;
        for (int c = 0; c < ca::CELLE_MESE; ++c) {
            lavorativi += griglia[c] == GIORNO_LAVORATIVO;
            festivi += griglia[c] == GIORNO_FESTIVO;
            novembre += griglia[c] == GIORNO_4_NOVEMBRE;
            sabati += c % 7 == SABATO - 1 && griglia[c] != GIORNO_NESSUNO;
        }
        const int m = mese - 1;
        pds::setIntero(record, ca::CA_LAVORATIVI, lavorativi, m);
        pds::setIntero(record, ca::CA_GIORNI_STANDARD, GIORNI_STANDARD, m);
        pds::setIntero(record, ca::CA_FESTIVI, festivi, m);
        pds::setIntero(record, ca::CA_4_NOVEMBRE, novembre, m);
        pds::setIntero(record, ca::CA_SABATI, sabati, m);
    }
}

int fnCalendarioPredefinito(int anno, int codice, char* record) {
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record, LUNGHEZZA_CALENDARIO,
                                                   LAYOUT_CALENDARIO) != 0)
        return 1;
    sbCreaCalendarioPredefinito(anno, codice, 0, 0, record);
    return 0;
}

}  // namespace kal::filing
