/*
 * Classifies 4-character item codes by exact lists and by letter-plus-number ranges. The family
 * tests are thin wrappers over two helpers that accept null, and the last function combines many
 * of them into one exclusion test, so a code added to one of those families also changes that
 * answer. The tests keep no state and can be called in any order.
 */
#include "filing_engine/posting/famiglie_codici_dm10.hpp"

#include <cstring>
#include <initializer_list>

#include "filing_engine/posting/codice_incentivo_info_agg.hpp"
#include "filing_engine/posting/esposizione_anf.hpp"

namespace kal::filing {

namespace {

// Compares exactly four bytes with no terminator needed, so `codice` may point straight into a
// record field, but four bytes must be readable there.
int inElenco(const char* codice, std::initializer_list<const char*> elenco) {
    if (codice == nullptr) return 0;
    for (const char* c : elenco)
        if (std::memcmp(codice, c, 4) == 0) return 1;
    return 0;
}

// A code of `lettera` followed by three digits numbered from `da` to `a`.
int inIntervallo(const char* codice, char lettera, int da, int a) {
    if (codice == nullptr || codice[0] != lettera) return 0;
    int numero = 0;
    for (int i = 1; i < 4; ++i) {
        // A blank or letter in the three number places rejects the code, so "L94 " is not taken
        // for L094.
        if (codice[i] < '0' || codice[i] > '9') return 0;
        // For "L097" the number grows 0, 9, 97, which lies within 94 to 100.
        numero = numero * 10 + (codice[i] - '0');
    }
    return numero >= da && numero <= a ? 1 : 0;
}

}  // namespace

int fnIsCodiceANF_DL79(const char* codice) {
    return inElenco(codice, {"0036", "L035", "F111"});
}

int fnIsCodiceRiduzioneAliquotaIVSDipendente(const char* codice) {
    return inElenco(codice, {"L024", "L025", "L026"}) || inIntervallo(codice, 'L', 94, 100) ? 1 : 0;
}

int fnIsCodiceBonusArt31_DL50_2022(const char* codice) {
    return inElenco(codice, {"L031"});
}

int fnIsCodiceL033(const char* codice) {
    return inElenco(codice, {"L033"});
}

int fnIsCodiceRecupero_CIG_CIGS_Apprendisti(const char* codice) {
    return inElenco(codice, {"M026", "M027", "M032", "L027", "L028", "L029"});
}

int fnIsCodiceListaL029M051(const char* codice) {
    return inElenco(codice, {"L029", "L030", "M029", "M030", "M031", "M033", "M034", "M036", "M037",
                             "M045", "M046", "M051"});
}

int fnIsCodiceListaM042M043(const char* codice) {
    return inElenco(codice, {"M042", "M043"});
}

int fnIsCodiceListaL062M047(const char* codice) {
    return inElenco(codice, {"L062", "L050", "M047"}) || inIntervallo(codice, 'L', 320, 328) ? 1
                                                                                             : 0;
}

int fnIsCodiceListaL300L308(const char* codice) {
    return inElenco(codice, {"L300", "L301", "L302", "L303", "L306", "L307", "L308"});
}

int fnIsCodiceN966_N980(const char* codice) {
    return inIntervallo(codice, 'N', 966, 980);
}

int fnIsCodiceDM_NoMappatura_SiQuadratura(const char* codice) {
    return inIntervallo(codice, 'S', 116, 126) && !inElenco(codice, {"S120"}) ? 1 : 0;
}

int fnIsCodiceInformazioniAggiuntivePerQuadratura(const char* codice) {
    // Null counts as an ordinary code here, while the family tests answer 0 for it. The check must
    // stay ahead of the table because fnIsCodiceNuovoANF compares without testing for null.
    if (codice == nullptr) return 1;
    using Famiglia = int (*)(const char*);
    static constexpr Famiglia famiglie[] = {fnIsCodiceNuovoANF,
                                            fnIsCodiceANF_DL79,
                                            fnIsCodiceDM_NoMappatura_SiQuadratura,
                                            fnIsCodiceRiduzioneAliquotaIVSDipendente,
                                            fnIsCodiceBonusArt31_DL50_2022,
                                            fnIsCodiceL033,
                                            fnIsCodiceRecupero_CIG_CIGS_Apprendisti,
                                            fnIsCodiceListaL029M051,
                                            fnIsCodiceIncentivoInfoAgg,
                                            fnIsCodiceListaM042M043,
                                            fnIsCodiceListaL062M047,
                                            fnIsCodiceListaL300L308};
    // One match is enough, so the order of the table does not affect the answer and overlaps are
    // harmless: L029 is in two of these families.
    for (Famiglia f : famiglie)
        if (f(codice) != 0) return 0;
    if (inElenco(codice, {"L570", "M044", "M048", "M049", "M050", "M074", "M075"})) return 0;
    return 1;
}

}  // namespace kal::filing
