#include "filing_engine/archives/gruppi_evento.hpp"

#include <algorithm>
#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r_lavoro.hpp"

namespace kal::filing {

namespace {

namespace tp = pds::tele_p;
namespace trl = pds::tele_r_lavoro;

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

// The event groups 1-12 of the worker's tele_r work record: five amounts and a further one.
struct GruppoImporti {
    const pds::Campo* importi;
    const pds::Campo* ulteriore;
};
constexpr GruppoImporti gruppiImporti[12] = {
    {&trl::TRL_IMPORTI_GRUPPO_1, &trl::TRL_ULTERIORE_GRUPPO_1},
    {&trl::TRL_IMPORTI_GRUPPO_2, &trl::TRL_ULTERIORE_GRUPPO_2},
    {&trl::TRL_IMPORTI_GRUPPO_3, &trl::TRL_ULTERIORE_GRUPPO_3},
    {&trl::TRL_IMPORTI_GRUPPO_4, &trl::TRL_ULTERIORE_GRUPPO_4},
    {&trl::TRL_IMPORTI_GRUPPO_5, &trl::TRL_ULTERIORE_GRUPPO_5},
    {&trl::TRL_IMPORTI_GRUPPO_6, &trl::TRL_ULTERIORE_GRUPPO_6},
    {&trl::TRL_IMPORTI_GRUPPO_7, &trl::TRL_ULTERIORE_GRUPPO_7},
    {&trl::TRL_IMPORTI_GRUPPO_8, &trl::TRL_ULTERIORE_GRUPPO_8},
    {&trl::TRL_IMPORTI_GRUPPO_9, &trl::TRL_ULTERIORE_GRUPPO_9},
    {&trl::TRL_IMPORTI_GRUPPO_10, &trl::TRL_ULTERIORE_GRUPPO_10},
    {&trl::TRL_IMPORTI_GRUPPO_11, &trl::TRL_ULTERIORE_GRUPPO_11},
    {&trl::TRL_IMPORTI_GRUPPO_12, &trl::TRL_ULTERIORE_GRUPPO_12},
};

// The offset of amount `campo` (0-4) of group `indice`, or of its further amount (5).
int offsetImporto(int indice, int campo) {
    if (indice < 1 || indice > 12) return -1;
    const GruppoImporti& g = gruppiImporti[indice - 1];
    return campo < 5 ? g.importi->offsetDi(campo) : g.ulteriore->offset;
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
