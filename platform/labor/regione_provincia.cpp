#include "platform/labor/regione_provincia.hpp"

#include <string_view>

namespace kal::labor::svc5 {

namespace {

struct ProvinciaRegione {
    std::string_view sigla;
    int regione;
};

// ISTAT's provinces, grouped by region.
constexpr ProvinciaRegione PROVINCE[] = {
    {"AQ", 1},  {"CH", 1},  {"PE", 1},  {"TE", 1},              // Abruzzo
    {"MT", 2},  {"PZ", 2},                                      // Basilicata
    {"BZ", 3},                                                  // Bolzano
    {"CS", 4},  {"CZ", 4},  {"KR", 4},  {"RC", 4},  {"VV", 4},  // Calabria
    {"AV", 5},  {"BN", 5},  {"CE", 5},  {"NA", 5},  {"SA", 5},  // Campania
    {"BO", 6},  {"FC", 6},  {"FE", 6},  {"MO", 6},  {"PC", 6},  {"PR", 6},  {"RA", 6},
    {"RE", 6},  {"RN", 6},                                      // Emilia-R.
    {"GO", 7},  {"PN", 7},  {"TS", 7},  {"UD", 7},              // Friuli-V.G.
    {"FR", 8},  {"LT", 8},  {"RI", 8},  {"RM", 8},  {"VT", 8},  // Lazio
    {"GE", 9},  {"IM", 9},  {"SP", 9},  {"SV", 9},              // Liguria
    {"BG", 10}, {"BS", 10}, {"CO", 10}, {"CR", 10}, {"LC", 10}, {"LO", 10}, {"MB", 10},
    {"MI", 10}, {"MN", 10}, {"PV", 10}, {"SO", 10}, {"VA", 10},  // Lombardia
    {"AN", 11}, {"AP", 11}, {"FM", 11}, {"MC", 11}, {"PU", 11},  // Marche
    {"CB", 12}, {"IS", 12},                                      // Molise
    {"AL", 13}, {"AT", 13}, {"BI", 13}, {"CN", 13}, {"NO", 13}, {"TO", 13}, {"VB", 13},
    {"VC", 13},                                                              // Piemonte
    {"BA", 14}, {"BR", 14}, {"BT", 14}, {"FG", 14}, {"LE", 14}, {"TA", 14},  // Puglia
    {"CA", 15}, {"NU", 15}, {"OR", 15}, {"SS", 15}, {"SU", 15}, {"CI", 15}, {"VS", 15},
    {"OG", 15}, {"OT", 15},  // Sardegna
    {"AG", 16}, {"CL", 16}, {"CT", 16}, {"EN", 16}, {"ME", 16}, {"PA", 16}, {"RG", 16},
    {"SR", 16}, {"TP", 16},  // Sicilia
    {"AR", 17}, {"FI", 17}, {"GR", 17}, {"LI", 17}, {"LU", 17}, {"MS", 17}, {"PI", 17},
    {"PO", 17}, {"PT", 17}, {"SI", 17},  // Toscana
    {"TN", 18},                          // Trento
    {"PG", 19}, {"TR", 19},              // Umbria
    {"AO", 20},                          // Valle d'A.
    {"BL", 21}, {"PD", 21}, {"RO", 21}, {"TV", 21}, {"VE", 21}, {"VI", 21}, {"VR", 21},  // Veneto
};

}  // namespace

int fnRiportaCodiceRegioneW32(const char* provincia) {
    if (provincia == nullptr) return 0;
    const std::string_view sigla(provincia, 2);
    for (const ProvinciaRegione& p : PROVINCE)
        if (p.sigla == sigla) return p.regione;
    return 0;
}

}  // namespace kal::labor::svc5
