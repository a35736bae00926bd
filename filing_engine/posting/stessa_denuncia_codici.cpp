/*
 * Answers small yes-or-no questions about codes, months and dates, and sets event bits, using
 * fixed tables and no stored state. Codes are compared by their first three or four bytes, so they
 * need no terminator but must have that many readable bytes.
 */
#include "filing_engine/posting/stessa_denuncia_codici.hpp"

#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/evcig.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

// Bits are numbered through both words of the flag: 29 is bit 29 of word 0, while 32 is bit 0 of
// word 1.
struct CodiceBit {
    const char* codice;
    int bit;
};
constexpr CodiceBit bitA[] = {{"MA0", 29}, {"PD0", 30}, {"PE0", 31}, {"PB0", 32},
                              {"TB0", 33}, {"PF1", 34}, {"PG0", 45}};
constexpr CodiceBit bitB[] = {{"RA1", 37}, {"XB3", 38}, {"QB5", 39}, {"TA1", 40},
                              {"MD1", 41}, {"MA3", 42}, {"MB4", 43}};

// Bits are only added, never cleared, so the caller must zero both words before the first code and
// can then gather several codes in them. The unsigned 1u matters for bit 31.
template <std::size_t N>
int impostaBit(const CodiceBit (&tabella)[N], const char* codice, uint32_t* flag) {
    for (const CodiceBit& c : tabella)
        if (std::memcmp(codice, c.codice, 3) == 0) flag[c.bit / 32] |= 1u << (c.bit % 32);
    return 0;
}

template <std::size_t N>
int tra(const char* const (&codici)[N], const char* codice) {
    for (const char* c : codici)
        if (std::memcmp(codice, c, 4) == 0) return 1;
    return 0;
}

// Numbers months consecutively so that periods compare across years: December 2022 gives 24276 and
// January 2023 gives 24277.
int mesi(int anno, int mese) {
    return anno * 12 + mese;
}

}  // namespace

int fnIsCodiceCongedoParentale(const char* codice) {
    static const char* const codici[] = {"L062", "L050", "L320", "L321", "L322", "L323",
                                         "L324", "L325", "L326", "L327", "L328", "M047"};
    return tra(codici, codice);
}

int fnIsCodiceLegge104(const char* codice) {
    static const char* const codici[] = {"L300", "L301", "L302", "L303", "L306", "L307", "L308"};
    return tra(codici, codice);
}

int fnFlagDaCodiceEventoA(const char* codice, uint32_t* flag) {
    return impostaBit(bitA, codice, flag);
}

int fnFlagDaCodiceEventoB(const char* codice, uint32_t* flag) {
    return impostaBit(bitB, codice, flag);
}

int fnIsDaMaggio2023(int mese, int anno) {
    return mesi(anno, mese) >= mesi(2023, 5) ? 1 : 0;
}

int fnIsTipoEvento15_18(const char* evento) {
    const int tipo = pds::intero(evento, pds::evcig::EC_TIPO);
    return tipo >= 15 && tipo <= 18 ? 1 : 0;
}

// Here 0 means inside the window, the reverse of the yes-or-no tests above. Both ends count, and a
// month inside the window does not make up for a date outside it.
int fnVerificaFinestra2022_2023(int mese, int anno, const char* data) {
    const bool meseDentro = mesi(anno, mese) >= mesi(2022, 7) && mesi(anno, mese) <= mesi(2023, 6);
    const int32_t giorno = core::caricaInt32(data);
    const bool dataDentro =
        giorno >= core::numeroGiorno(2022, 7, 1) && giorno <= core::numeroGiorno(2023, 6, 30);
    return meseDentro && dataDentro ? 0 : 1;
}

}  // namespace kal::filing
