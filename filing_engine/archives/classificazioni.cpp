/*
 * Answers yes or no questions about worker categories and codes, comparing codes as two raw bytes,
 * and decides whether a worker fits an entertainment category. For that decision the category code
 * picks one row of a constant table, which gives the allowed worker types and a list of numbers.
 * Three one-letter fields of the worker's record are tested first, then the number in the record
 * under construction. Nothing is kept between calls, so they can come in any order.
 */
#include "filing_engine/archives/classificazioni.hpp"

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"

namespace kal::filing {

namespace {

// Reads exactly two bytes at `codice`, which may therefore point into the middle of a record and
// needs no terminator, but must not be null.
bool unoDi(const char* codice, std::initializer_list<const char*> codici) {
    for (const char* c : codici)
        if (std::memcmp(codice, c, 2) == 0) return true;
    return false;
}

// The numbers at 1282 of a worker of the entertainment categories.
constexpr int numeriSC[] = {26,  91,  92,  220, 221, 222, 223, 310, 311, 312, 313, 340, 341, 342,
                            343, 400, 401, 402, 403, 430, 431, 432, 433, 470, 471, 472, 473};
constexpr int numeriSY[] = {24,  220, 221, 222, 223, 310, 311, 312, 313, 340, 341, 342, 343,
                            400, 401, 402, 403, 430, 431, 432, 433, 470, 471, 472, 473};
constexpr int numeriSR[] = {2, 91, 92};
constexpr int numeriSI[] = {6, 11, 12, 13, 81, 83, 84};

// Element 0 counts the numbers after it, so the array is one longer: {2, 91, 92} gives 2 + 1 == 3.
// The asserts below stop the build when a number is added without raising the count, since
// fnValoreInElenco would never reach it.
constexpr bool elencoCompleto(const int* elenco, std::size_t dimensione) {
    return elenco[0] + 1 == static_cast<int>(dimensione);
}
static_assert(elencoCompleto(numeriSC, std::size(numeriSC)));
static_assert(elencoCompleto(numeriSY, std::size(numeriSY)));
static_assert(elencoCompleto(numeriSR, std::size(numeriSR)));
static_assert(elencoCompleto(numeriSI, std::size(numeriSI)));

struct Categoria {
    const char* codice;
    const char* tipiLavoratore;
    const int* numeri;
    bool numeriEsclusi;  // SC and SY: a number of the list is incompatible
};

// The SY list serves in both senses: 220 is refused for SY but accepted for ST and SZ.
constexpr Categoria categorie[] = {
    {"SC", "12QRWTVS", numeriSC, true}, {"SY", "12QTVS", numeriSY, true},
    {"SR", "2S", numeriSR, false},      {"SX", "2S", numeriSR, false},
    {"SI", "2QS", numeriSI, false},     {"ST", "U2Q", numeriSY, false},
    {"SZ", "U2Q", numeriSY, false},
};

// strchr also matches the terminator of `ammessi`, so without the first test a zero byte in a
// record would pass as an allowed letter.
bool carattereIn(char c, const char* ammessi) {
    return c != '\0' && std::strchr(ammessi, c) != nullptr;
}

}  // namespace

int fnIsCategoriaSpettacoloSC_SR_SI_ST(const char* codice) {
    return unoDi(codice, {"SC", "SR", "SI", "ST"});
}

int fnIsCategoriaSpettacoloSY_SX_SZ(const char* codice) {
    return unoDi(codice, {"SY", "SX", "SZ"});
}

int fnIsTipoLavoratoreSportSpettacolo(const char* recordMtele) {
    const char tipo = *pds::posto(recordMtele, pds::mtele::MT_SPORTIVO_SPETTACOLO);
    return tipo == 'D' || tipo == 'C';
}

int fnIsQualifica5CategoriaSP_SE_SF(const char* recordLavoratore, const char* codice) {
    return pds::inizia(recordLavoratore, pds::mtele::MT_TIPO_LAVORATORE, "5") &&
           unoDi(codice, {"SP", "SE", "SF"});
}

int fnIsTipoRetribuzioneRN_P1_P8(const char* codice) {
    return unoDi(codice, {"RN", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"});
}

int fnIsCausaleCessazione1A_6A(const char* record, int offset) {
    return unoDi(record + offset, {"1A", "2A", "3A", "4A", "5A", "6A"});
}

int fnValoreInElenco(const int* elenco, int valore) {
    for (int i = 1; i <= elenco[0]; ++i)
        if (elenco[i] == valore) return 1;
    return 0;
}

int fnIsCategoriaSpettacoloNonCompatibile(const char* recordLavoratore,
                                          const char* recordCostruzione, const char* categoria) {
    for (const Categoria& c : categorie) {
        if (std::memcmp(categoria, c.codice, 2) != 0) continue;
        namespace mt = pds::mtele;
        if (!carattereIn(*pds::posto(recordLavoratore, mt::MT_TIPO_LAVORATORE), c.tipiLavoratore))
            return 1;
        if (!carattereIn(*pds::posto(recordLavoratore, mt::MT_PART_TIME), "FPVM")) return 1;
        if (!carattereIn(*pds::posto(recordLavoratore, mt::MT_TEMPO_DETERMINATO), "IADTGS"))
            return 1;
        // The record under construction is the worker's tele_p record.
        const bool inElenco = fnValoreInElenco(
            c.numeri, static_cast<int>(pds::intero(recordCostruzione, pds::tele_p::TP_QUALIFICA)));
        // Equal flags mean a misfit. Number 91 is in the list of SC, whose numbers are excluded,
        // so the result is 1; under SR the same 91 gives 0, while 100 is not listed and gives 1.
        return inElenco == c.numeriEsclusi ? 1 : 0;
    }
    return 0;
}

}  // namespace kal::filing
