#include "platform/labor/calendario_nazionale.hpp"

#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"

namespace kal::labor {

namespace {

namespace cal = pds::calenda;

constexpr int DOMENICA = 7;
constexpr int SABATO = 6;
constexpr int GIORNI_STANDARD = 26;

bool festivitaNazionale(int anno, int mese, int giorno, int32_t lunediPasqua, int meseSanto,
                        int giornoSanto) {
    static constexpr int FISSE[][2] = {{1, 1},  {1, 6},  {4, 25}, {5, 1},   {6, 2},
                                       {8, 15}, {11, 1}, {12, 8}, {12, 25}, {12, 26}};
    for (const auto& f : FISSE)
        if (f[0] == mese && f[1] == giorno) return true;
    if (core::numeroGiorno(anno, mese, giorno) == lunediPasqua) return true;
    return meseSanto != 0 && giornoSanto != 0 && mese == meseSanto && giorno == giornoSanto;
}

char tipoGiorno(int anno, int mese, int giorno, int giornoSettimana, int codice,
                int32_t lunediPasqua, int meseSanto, int giornoSanto) {
    if (festivitaNazionale(anno, mese, giorno, lunediPasqua, meseSanto, giornoSanto))
        return giornoSettimana == DOMENICA ? 'E' : 'F';
    // The 150th anniversary of the unification, a holiday of 2011 only, when 4 November was a
    // working day instead.
    if (anno == 2011 && mese == 3 && giorno == 17) return 'F';
    if (mese == 11 && giorno == 4) {
        if (anno == 2011) return 'L';
        return giornoSettimana == DOMENICA ? 'E' : 'C';
    }
    if (giornoSettimana == DOMENICA) return 'D';
    if (giornoSettimana == SABATO && codice == 1) return 'S';
    return 'L';
}

}  // namespace

int32_t fnDataPasqua(int anno) {
    const int d = (19 * (anno % 19) + 24) % 30;
    const int e = (2 * (anno % 4) + 4 * (anno % 7) + 6 * d + 5) % 7;
    if (d + e <= 9) return core::numeroGiorno(anno, 3, 22 + d + e);
    int giorno = d + e - 9;
    if (giorno == 26) giorno = 19;
    if (giorno == 25 && d == 28) giorno = 18;
    return core::numeroGiorno(anno, 4, giorno);
}

void sbContaGiorniMeseCalendario(char* record, int mese) {
    const char* celle = pds::posto(record, cal::CA_GRIGLIA, mese - 1);
    int l = 0, f = 0, c = 0, sabati = 0;
    for (int i = 0; i < cal::CELLE_MESE; ++i) {
        l += celle[i] == 'L';
        f += celle[i] == 'F';
        c += celle[i] == 'C';
        sabati += i % 7 == SABATO - 1 && celle[i] != 'N';
    }
    pds::setIntero(record, cal::CA_LAVORATIVI, l, mese - 1);
    pds::setIntero(record, cal::CA_GIORNI_STANDARD, GIORNI_STANDARD, mese - 1);
    pds::setIntero(record, cal::CA_FESTIVI, f, mese - 1);
    pds::setIntero(record, cal::CA_4_NOVEMBRE, c, mese - 1);
    pds::setIntero(record, cal::CA_SABATI, sabati, mese - 1);
}

void sbRiempiCalendarioNazionale(char* record, int anno, int codice, int meseSanto,
                                 int giornoSanto) {
    pds::setIntero(record, cal::CA_CODICE, codice);
    pds::setIntero(record, cal::CA_ANNO, anno);
    const int32_t lunediPasqua = fnDataPasqua(anno) + 1;
    for (int mese = 1; mese <= 12; ++mese) {
        char* celle = pds::posto(record, cal::CA_GRIGLIA, mese - 1);
        std::memset(celle, 'N', cal::CELLE_MESE);
        const int primaCella = core::giornoSettimana(core::numeroGiorno(anno, mese, 1)) - 1;
        const int giorni = core::giorniNelMese(anno, mese);
        for (int g = 1; g <= giorni; ++g) {
            const int cella = primaCella + g - 1;
            celle[cella] = tipoGiorno(anno, mese, g, cella % 7 + 1, codice, lunediPasqua, meseSanto,
                                      giornoSanto);
        }
        sbContaGiorniMeseCalendario(record, mese);
    }
}

}  // namespace kal::labor
