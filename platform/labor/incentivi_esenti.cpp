/*
 * Looks a one-character code up in a fixed table, copying out its description when the year allows
 * and returning its number.
 */
#include "platform/labor/incentivi_esenti.hpp"

#include <cstring>

namespace kal::labor {

namespace {

struct Incentivo {
    char codice;
    const char* descrizione;
    int esito;
    int primoAnno;  // the first tax year the description is given for
};

// Descriptions must stay within 39 characters, since the copy below checks no length against the
// caller's 40.
constexpr Incentivo INCENTIVI[] = {
    {'1', "Incentivo D.L.185/2008", 0, 0},
    {'2', "Incentivo L.238/2010", 1, 0},
    {'5', "Inc.D.lgs.147/15 art.16", 4, 0},
    {'9', "Incentivo non soggetto ad imposta", 8, 0},
    {'A', "Inc.D.lgs.147/15 art.16 c.1", 16, 0},
    {'B', "Inc.D.lgs.147/15 art.16 c.5-bis", 17, 0},
    {'C', "Inc.D.lgs.147/15 art.16 c.5-quater", 18, 0},
    {'D', "Provv.Dir. AdE 3 marzo 2021 (50%)", 19, 2021},
    {'E', "Provv.Dir. AdE 3 marzo 2021 (90%)", 20, 2021},
};

}  // namespace

int fnDescrizioneCodiceIncentivo(char codice, int anno, char* descrizione) {
    if (descrizione != nullptr) descrizione[0] = '\0';
    if (codice == ' ' || codice == '\0') return 0;
    for (const Incentivo& i : INCENTIVI) {
        if (i.codice != codice) continue;
        // The year gates only the text: 'D' for 2020 leaves the description empty yet still
        // returns 19.
        if (descrizione != nullptr && anno >= i.primoAnno) std::strcpy(descrizione, i.descrizione);
        return i.esito;
    }
    // In ASCII the table's numbers follow this same distance ('A' is 65 - 49 = 16), so an unlisted
    // '3' gives 2 without clashing.
    return codice - '1';
}

}  // namespace kal::labor
