#include "filing_engine/archives/gruppi_evento.hpp"

#include <algorithm>
#include <cstring>

namespace kal::filing {

namespace {

struct CampoGruppo {
    int offset[NUMERO_GRUPPI_EVENTO];
    int lunghezza;
};

// Fields of the three event groups of tele_p, in the order: code, three amounts, start and end
// date, four integers.
constexpr CampoGruppo campiGruppo[] = {
    {{1301, 1303, 1305}, 2}, {{48, 975, 982}, 7},     {{989, 1003, 1017}, 7},
    {{996, 1010, 1024}, 7},  {{38, 1307, 1311}, 4},   {{42, 1315, 1319}, 4},
    {{46, 1323, 1325}, 2},   {{1327, 1329, 1331}, 2}, {{180, 1333, 1335}, 2},
    {{1337, 1339, 1341}, 2},
};
// Code and amounts: what the clearing of the dates keeps.
constexpr int CAMPI_CONSERVATI = 4;

bool gruppoValido(int n) {
    return n >= 0 && n < NUMERO_GRUPPI_EVENTO;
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
        std::memset(record + c.offset[n], 0, static_cast<std::size_t>(c.lunghezza));
}

void sbAzzeraGruppiEvento(char* record) {
    for (int n = 0; n < NUMERO_GRUPPI_EVENTO; ++n)
        sbAzzeraGruppoEvento(record, n);
}

void sbAzzeraDateGruppiEvento(char* record) {
    for (int n = 0; n < NUMERO_GRUPPI_EVENTO; ++n) {
        char conservati[CAMPI_CONSERVATI][7];
        for (int k = 0; k < CAMPI_CONSERVATI; ++k)
            std::memcpy(conservati[k], record + campiGruppo[k].offset[n],
                        static_cast<std::size_t>(campiGruppo[k].lunghezza));
        sbAzzeraGruppoEvento(record, n);
        for (int k = 0; k < CAMPI_CONSERVATI; ++k)
            std::memcpy(record + campiGruppo[k].offset[n], conservati[k],
                        static_cast<std::size_t>(campiGruppo[k].lunghezza));
    }
}

int fnHaDatiGruppoEvento(const char* record, int n) {
    if (!gruppoValido(n)) return 0;
    for (const CampoGruppo& c : campiGruppo) {
        const char* p = record + c.offset[n];
        if (std::any_of(p, p + c.lunghezza, [](char b) { return b != '\0'; })) return 1;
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
