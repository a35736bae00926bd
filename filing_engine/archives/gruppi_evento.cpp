#include "filing_engine/archives/gruppi_evento.hpp"

#include <algorithm>
#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"

namespace kal::filing {

namespace {

namespace tp = pds::tele_p;

// One field of one group: a field of its own, or an occurrence of a field repeated per group.
struct PostoGruppo {
    const pds::Campo* campo;
    int ripetizione;
};
struct CampoGruppo {
    PostoGruppo posto[NUMERO_GRUPPI_EVENTO];
};

constexpr CampoGruppo ripetuto(const pds::Campo& campo) {
    return {{{&campo, 0}, {&campo, 1}, {&campo, 2}}};
}
constexpr CampoGruppo separati(const pds::Campo& primo, const pds::Campo& secondo,
                               const pds::Campo& terzo) {
    return {{{&primo, 0}, {&secondo, 0}, {&terzo, 0}}};
}

// Fields of the three event groups of tele_p, in the order: code, three amounts, start and end
// date, four integers.
constexpr CampoGruppo campiGruppo[] = {
    ripetuto(tp::TP_EVENTO_ANNO),
    separati(tp::TP_EVENTO_IMPORTO, tp::TP_EVENTO_IMPORTO_1, tp::TP_EVENTO_IMPORTO_2),
    ripetuto(tp::TP_EVENTO_IMPORTO_PARTE),
    ripetuto(tp::TP_EVENTO_IMPORTO_TERZO),
    separati(tp::TP_EVENTO_INIZIO, tp::TP_EVENTO_INIZIO_1, tp::TP_EVENTO_INIZIO_2),
    separati(tp::TP_EVENTO_FINE, tp::TP_EVENTO_FINE_1, tp::TP_EVENTO_FINE_2),
    separati(tp::TP_EVENTO_SETTIMANE, tp::TP_EVENTO_SETTIMANE_1, tp::TP_EVENTO_SETTIMANE_2),
    ripetuto(tp::TP_EVENTO_GIORNI),
    separati(tp::TP_EVENTO_CODICE_ORE, tp::TP_EVENTO_CODICE_ORE_1, tp::TP_EVENTO_CODICE_ORE_2),
    ripetuto(tp::TP_EVENTO_CODICE_ORE_SPETTACOLO),
};
// Code and amounts: what the clearing of the dates keeps.
constexpr int CAMPI_CONSERVATI = 4;

bool gruppoValido(int n) {
    return n >= 0 && n < NUMERO_GRUPPI_EVENTO;
}

char* posto(char* record, const CampoGruppo& c, int n) {
    return pds::posto(record, *c.posto[n].campo, c.posto[n].ripetizione);
}
const char* posto(const char* record, const CampoGruppo& c, int n) {
    return pds::posto(record, *c.posto[n].campo, c.posto[n].ripetizione);
}
std::size_t lunghezza(const CampoGruppo& c, int n) {
    return c.posto[n].campo->lunghezza;
}

// Offsets of the event amounts of the worker's tele_r work record, by event group index 1-12:
// five amounts and a sixth field.
constexpr int offsetImportiEvento[12][6] = {
    {1511, 1518, 1525, 1532, 1539, 1757}, {1546, 1553, 1560, 1567, 1574, 1764},
    {1694, 1701, 1708, 1715, 1722, 1771}, {1785, 1792, 1799, 1806, 1813, 1820},
    {1828, 1835, 1842, 1849, 1856, 1729}, {1870, 1877, 1884, 1891, 1898, 1736},
    {1912, 1919, 1926, 1933, 1940, 1743}, {1947, 1954, 1961, 1968, 1975, 1863},
    {40, 47, 54, 61, 68, 1905},           {1982, 1989, 1996, 2003, 2010, 2036},
    {2168, 2175, 2182, 2189, 2196, 2238}, {2203, 2210, 2217, 2224, 2231, 2245},
};

int offsetImporto(int indice, int campo) {
    if (indice < 1 || indice > 12) return -1;
    return offsetImportiEvento[indice - 1][campo];
}

}  // namespace

void sbAzzeraGruppoEvento(char* record, int n) {
    if (!gruppoValido(n)) return;
    for (const CampoGruppo& c : campiGruppo)
        std::memset(posto(record, c, n), 0, lunghezza(c, n));
}

void sbAzzeraGruppiEvento(char* record) {
    for (int n = 0; n < NUMERO_GRUPPI_EVENTO; ++n)
        sbAzzeraGruppoEvento(record, n);
}

void sbAzzeraDateGruppiEvento(char* record) {
    for (int n = 0; n < NUMERO_GRUPPI_EVENTO; ++n) {
        char conservati[CAMPI_CONSERVATI][7];
        for (int k = 0; k < CAMPI_CONSERVATI; ++k)
            std::memcpy(conservati[k], posto(record, campiGruppo[k], n),
                        lunghezza(campiGruppo[k], n));
        sbAzzeraGruppoEvento(record, n);
        for (int k = 0; k < CAMPI_CONSERVATI; ++k)
            std::memcpy(posto(record, campiGruppo[k], n), conservati[k],
                        lunghezza(campiGruppo[k], n));
    }
}

int fnHaDatiGruppoEvento(const char* record, int n) {
    if (!gruppoValido(n)) return 0;
    for (const CampoGruppo& c : campiGruppo) {
        const char* p = posto(record, c, n);
        if (std::any_of(p, p + lunghezza(c, n), [](char b) { return b != '\0'; })) return 1;
    }
    return 0;
}

int fnHaDatiGruppiEvento(const char* record) {
    for (int n = 0; n < NUMERO_GRUPPI_EVENTO; ++n)
        if (fnHaDatiGruppoEvento(record, n)) return 1;
    return 0;
}

int fnOffsetImportoEvento1(int indice) {
    return offsetImporto(indice, 0);
}
int fnOffsetImportoEvento2(int indice) {
    return offsetImporto(indice, 1);
}
int fnOffsetImportoEvento3(int indice) {
    return offsetImporto(indice, 2);
}
int fnOffsetImportoEvento4(int indice) {
    return offsetImporto(indice, 3);
}
int fnOffsetImportoEvento5(int indice) {
    return offsetImporto(indice, 4);
}
int fnOffsetImportoEvento6(int indice) {
    return offsetImporto(indice, 5);
}

}  // namespace kal::filing
