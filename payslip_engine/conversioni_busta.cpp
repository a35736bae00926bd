#include "payslip_engine/conversioni_busta.hpp"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "payslip_engine/campi_busta.hpp"
#include "payslip_engine/passi_busta.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace cb = campi_busta;

constexpr int LUNGHEZZA_INTERMEDIA = 11;

int cifreDi(int lunghezza) {
    switch (lunghezza) {
        case 7:
            return 12;
        case 9:
            return 15;
        case 11:
            return 18;
        default:
            return 0;
    }
}

bool zero(const char* campo, int lunghezza) {
    return base::TestCampo(campo, 0, lunghezza, base::TIPO_DECIMALE) == 0;
}

// The value of an intermediate field into a field of `lunghezza` bytes with `decimali` decimals,
// through its text (so the text's rounding applies).
void salvaConDecimali(const char* intermedio, char* campo, int lunghezza, int cifre, int decimali) {
    char testo[64];
    base::cfload(testo, intermedio, 0, LUNGHEZZA_INTERMEDIA, base::TIPO_DECIMALE, cifre + 2,
                 decimali);
    base::cfstore(testo, campo, 0, lunghezza, base::TIPO_DECIMALE, cifre + 2, decimali);
}

struct Coppia {
    int destinazione;
    int sorgente;
    int tipo;
};

// Previous-year totals: destination (payslip or new-adjustment data) <- other data.
constexpr Coppia coppieTotali[] = {
    {1097, 1039, 5}, {1034, 1046, 5}, {768, 1244, 5},  {1349, 1053, 5}, {1104, 1060, 5},
    {1139, 1067, 5}, {1146, 1074, 5}, {1160, 1088, 5}, {1153, 1081, 5}, {1546, 1102, 5},
    {1181, 1949, 5}, {1125, 1469, 5}, {1896, 1109, 5}, {496, 1116, 5},  {1903, 1637, 5},
    {503, 1630, 5},  {1174, 1123, 5}, {156, 1221, 1},  {1111, 1130, 5}, {489, 1137, 5},
    {1118, 1144, 5}, {1812, 1658, 5}, {1819, 1665, 5}, {831, 1251, 5},
};
// Then always into the payslip <- other data.
constexpr Coppia coppieBusta[] = {
    {1560, 1165, 5}, {1132, 1172, 5}, {202, 1186, 5},  {209, 1179, 5},  {176, 1193, 5},
    {398, 1200, 5},  {405, 1207, 5},  {1727, 1237, 5}, {2001, 1214, 5}, {1798, 1223, 5},
    {412, 1230, 5},  {1473, 1151, 5}, {1384, 269, 5},
};

}  // namespace

int fnConvertiImportoLireEuro(const char* sorgente, char* destinazione, int lunghezza,
                              const char* cambio, int lunghezzaCambio, char direzione,
                              char arrotondamento, char* differenza) {
    char testo[64];
    const int cifre = cifreDi(lunghezza);
    if (cifre == 0) {
        std::snprintf(testo, sizeof testo, "Lunghezza byte [%d] non prevista", lunghezza);
        base::errdisp(99, testo);
        return 0;
    }
    const char verso = static_cast<char>(std::toupper(static_cast<unsigned char>(direzione)));
    if (verso != 'L' && verso != 'E') {
        std::snprintf(testo, sizeof testo, "Conversione [%c] non prevista", direzione);
        base::errdisp(99, testo);
        return 0;
    }
    const char modo = static_cast<char>(std::toupper(static_cast<unsigned char>(arrotondamento)));
    if (modo != 'M' && modo != 'F') {
        std::snprintf(testo, sizeof testo, "Arrotondamento [%c] non previsto", arrotondamento);
        base::errdisp(99, testo);
        return 0;
    }

    char scarto[LUNGHEZZA_INTERMEDIA] = {};
    if (zero(sorgente, lunghezza)) {
        base::cfinit(destinazione, 0, lunghezza, base::TIPO_DECIMALE);
    } else if (verso == 'L') {
        char prodotto[LUNGHEZZA_INTERMEDIA], arrotondato[LUNGHEZZA_INTERMEDIA];
        base::NCalcola(2, sorgente, lunghezza, cambio, lunghezzaCambio, prodotto,
                       LUNGHEZZA_INTERMEDIA);
        std::memcpy(arrotondato, prodotto, LUNGHEZZA_INTERMEDIA);
        base::KalArrot(arrotondato, 1, 0, LUNGHEZZA_INTERMEDIA, 6, base::ARROTONDA_VICINO);
        salvaConDecimali(arrotondato, destinazione, lunghezza, cifre, 0);
        base::NCalcola(1, arrotondato, LUNGHEZZA_INTERMEDIA, prodotto, LUNGHEZZA_INTERMEDIA, scarto,
                       LUNGHEZZA_INTERMEDIA);
    } else {
        char quoziente[LUNGHEZZA_INTERMEDIA];
        base::NCalcola(3, sorgente, lunghezza, cambio, lunghezzaCambio, quoziente,
                       LUNGHEZZA_INTERMEDIA);
        salvaConDecimali(quoziente, destinazione, lunghezza, cifre, 2);
    }
    if (differenza != nullptr) {
        if (zero(scarto, LUNGHEZZA_INTERMEDIA)) {
            base::cfinit(differenza, 0, lunghezza, base::TIPO_DECIMALE);
        } else {
            salvaConDecimali(scarto, differenza, lunghezza, cifre, 5);
        }
    }
    return -1;
}

void sbCopiaOSommaCampo(int modo, char* destinazione, const char* sorgente, int tipo) {
    if (tipo == base::TIPO_INTERO) {
        if (modo == 1) {
            base::piu_int(destinazione, sorgente, destinazione);
        } else {
            std::memcpy(destinazione, sorgente, 2);
        }
        return;
    }
    if (modo == 1) {
        base::piu_dec(destinazione, sorgente, destinazione);
    } else {
        std::memcpy(destinazione, sorgente, 7);
    }
}

void sbAggiungiTotaliFiscaliAnnoPrecedente(int modo, int meseElaborazione, char* busta,
                                           char* altriDatiBusta, char* datiNuovoConguaglio,
                                           char* datiSBuste) {
    if (meseElaborazione != 1 && meseElaborazione != 2) return;
    if (meseElaborazione != core::caricaInt16(busta + cb::MESE)) return;
    if (busta[cb::SEGNO_CESSAZIONE] != 'S') return;

    // The employee master's byte 1730, when the master can be read.
    char byte1730 = ' ';
    if (auto leggi = passiBusta().fnLAVAccessoAnagraficaDipendentiW32) {
        char anagrafica[2048] = {};
        if (leggi(anagrafica, core::caricaInt16(busta + cb::ANNO),
                  core::caricaInt16(busta + cb::DIPENDENTE), 1, 1) == 0) {
            byte1730 = anagrafica[1730];
        }
    }

    auto passo = [modo](char* d, int od, const char* s, int os, int tipo = 5) {
        sbCopiaOSommaCampo(modo, d + od, s + os, tipo);
    };
    const bool nuovoConguaglio = busta[1480] == '1';
    char* destinazione = nuovoConguaglio ? datiNuovoConguaglio : busta;
    if (nuovoConguaglio) {
        passo(datiSBuste, 335, datiSBuste, 342);
        passo(datiSBuste, 349, datiSBuste, 356);
    }
    for (const Coppia& c : coppieTotali)
        passo(destinazione, c.destinazione, altriDatiBusta, c.sorgente, c.tipo);
    passo(datiSBuste, 656, datiSBuste, 663);
    if (nuovoConguaglio) {
        for (int i = 0; i < 4; ++i)
            passo(datiSBuste, 377 + 14 * i, datiSBuste, 384 + 14 * i);
        passo(datiNuovoConguaglio, 62, altriDatiBusta, 500);
        passo(datiNuovoConguaglio, 398, datiNuovoConguaglio, 405);
    } else {
        passo(busta, 398, busta, 405);
    }

    if (byte1730 == 'S' || base::TestCampo(altriDatiBusta, 1158, 7, base::TIPO_DECIMALE) < 0)
        passo(busta, 1125, altriDatiBusta, 1158);
    for (const Coppia& c : coppieBusta)
        passo(busta, c.destinazione, altriDatiBusta, c.sorgente, c.tipo);
}

int fnIsCodiceM7(const char* codice) {
    if (codice[0] != 'M' || codice[1] != '7') return 0;
    if (codice[2] == 'X' && codice[3] == 'X') return 1;
    if (!std::isdigit(static_cast<unsigned char>(codice[2])) ||
        !std::isdigit(static_cast<unsigned char>(codice[3])))
        return 0;
    const int numero = (codice[2] - '0') * 10 + (codice[3] - '0');
    return numero >= 1 && numero <= 99 ? 1 : 0;
}

int fnDaMarzo2022(int mese, int anno) {
    return anno > 2022 || (anno == 2022 && mese >= 3) ? 1 : 0;
}

int fnIsOttobre2023(int mese, int anno) {
    return mese == 10 && anno == 2023 ? 1 : 0;
}

int fnFlagAttivoDaMarzo2019(const char* record, int mese, int anno) {
    if (record[cb::FLAG_MARZO_2019] != 'S') return 0;
    if (mese > 0 && anno > 0) return anno > 2019 || (anno == 2019 && mese >= 3) ? 1 : 0;
    return 1;
}

int fnCercaBustaBase(int azienda, const char* busta, char* recordOut) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    const int fd = isam::isamoo(percorso, 'r', 'm');
    if (fd < 0) return 0;
    const int anno = core::caricaInt16(busta + cb::ANNO);
    const int dipendente = core::caricaInt16(busta + cb::DIPENDENTE);
    const int mese = core::caricaInt16(busta + cb::MESE);
    int trovate = 0;
    char record[2048];
    // The year before from January, then the payslip's year up to its month: each year is one
    // run of the key (letter, year, employee, month, ...).
    for (int a = anno - 1; a <= anno; ++a) {
        std::memset(record, 0, sizeof record);
        record[0] = 'B';
        core::salvaInt16(record + cb::ANNO, static_cast<int16_t>(a));
        core::salvaInt16(record + cb::DIPENDENTE, static_cast<int16_t>(dipendente));
        core::salvaInt16(record + cb::MESE, 1);
        int esito = isam::isamrg(fd, record, 0);
        while (esito == 0 && record[0] == 'B' && core::caricaInt16(record + cb::ANNO) == a &&
               core::caricaInt16(record + cb::DIPENDENTE) == dipendente &&
               (a < anno || core::caricaInt16(record + cb::MESE) <= mese)) {
            if (record[cb::TIPO] == 'B') {
                ++trovate;
                std::memcpy(recordOut, record, sizeof record);
            }
            esito = isam::isamrn(fd, record, 0);
        }
    }
    isam::isamcl(fd);
    return trovate;
}

void sbRipartisciSuMassimali(const char* a, const char* b, const char* limiti, char* risultato,
                             int modo) {
    const char* p = limiti + 220;
    const char* q = limiti + 286;
    auto minore = [](const char* x, const char* y) {
        return base::cfcmp(x, y, base::TIPO_DECIMALE, 7) <= 0 ? x : y;
    };
    const bool aZero = base::TestCampo(a, 0, 7, base::TIPO_DECIMALE) == 0;
    const bool bZero = base::TestCampo(b, 0, 7, base::TIPO_DECIMALE) == 0;
    if (modo == 0 || modo == 1) {
        const char* primo = modo == 0 ? a : b;
        const char* massimale = modo == 0 ? p : q;
        const bool primoZero = modo == 0 ? aZero : bZero;
        const bool secondoZero = modo == 0 ? bZero : aZero;
        if (primoZero) {
            base::cfinit(risultato, 0, 7, base::TIPO_DECIMALE);
            return;
        }
        if (secondoZero) {
            std::memmove(risultato, minore(primo, massimale), 7);
            return;
        }
    }
    if (aZero || bZero) return;
    char s[7], t[7], somma[7];
    std::memcpy(s, minore(a, p), 7);
    std::memcpy(t, minore(b, q), 7);
    base::piu_dec(s, t, somma);
    if (base::cfcmp(somma, q, base::TIPO_DECIMALE, 7) > 0) base::meno_dec(q, t, s);
    std::memcpy(risultato, modo == 1 ? t : s, 7);
}

int sbAllTrim(char* testo) {
    if (testo == nullptr || *testo == '\0') return 0;
    sbTrimSinistra(testo);
    fnTrimDestra(testo);
    return static_cast<int>(std::strlen(testo));
}

void sbTrimSinistra(char* testo) {
    if (testo == nullptr) return;
    size_t inizio = 0;
    while (testo[inizio] == ' ')
        ++inizio;
    if (inizio > 0) std::memmove(testo, testo + inizio, std::strlen(testo + inizio) + 1);
}

char* fnTrimDestra(char* testo) {
    if (testo == nullptr) return testo;
    size_t n = std::strlen(testo);
    while (n > 0 && testo[n - 1] == ' ')
        testo[--n] = '\0';
    return testo;
}

int fnLeggiPrimoOSuccessivo(int fd, char* record, int modo, int successivo) {
    return successivo != 0 ? isam::isamrn(fd, record, modo) : isam::isamrg(fd, record, modo);
}

int fnCopiaPrimoRecord(const char* record, char* destinazione) {
    std::memcpy(destinazione, record, 2048);
    return 2;
}

}  // namespace kal::payslip
