#pragma once
// The event kinds of a leave or absence pay item: the class (personalisation) of the item's
// definition in "/usr/pag/base/causa" and, for the parental and other leaves of class "CONOR",
// its declaration code and category tell the week builders what a day of that item is. The
// kinds and their qualifiers are 64-bit sets of the day rows, held as a low and a high word.

#include <cstdint>

namespace kal::filing {

// Kind bits of the high word that the category-4 leave codes S123 to S126 set, and the low
// qualifier that marks them as category "4".
constexpr uint32_t TIPO_ALTO_S123 = 0x4000;
constexpr uint32_t TIPO_ALTO_S124 = 0x8000;
constexpr uint32_t TIPO_ALTO_S125 = 0x10000;
constexpr uint32_t TIPO_ALTO_S126 = 0x20000;
constexpr uint32_t QUALIFICATORE_CATEGORIA_4 = 0x200000;

// The kinds of the pay-item definition `causa` into `tipi` (low and high word) and its
// qualifiers into `qualificatori` (low and high word; only the low one is ever set); either may
// be null. Returns the low word of the kinds; 0 for a class that carries no event.
uint32_t fnClasseEventoCausale(const char* causa, uint32_t* tipi, uint32_t* qualificatori);

// 1 when the kinds and qualifiers are those of a category-4 item of code S123 (S124, S125, S126):
// its high kind bit and the category-4 qualifier both set; else 0.
int fnIsConorS123Categoria4(uint32_t tipiBassi, uint32_t tipiAlti, uint32_t qualificatoriBassi,
                            uint32_t qualificatoriAlti);
int fnIsConorS124Categoria4(uint32_t tipiBassi, uint32_t tipiAlti, uint32_t qualificatoriBassi,
                            uint32_t qualificatoriAlti);
int fnIsConorS125Categoria4(uint32_t tipiBassi, uint32_t tipiAlti, uint32_t qualificatoriBassi,
                            uint32_t qualificatoriAlti);
int fnIsConorS126Categoria4(uint32_t tipiBassi, uint32_t tipiAlti, uint32_t qualificatoriBassi,
                            uint32_t qualificatoriAlti);

// 1 when the first `lunghezza` characters of `testo` hold "SARS" or "COV2", in any letter case;
// else 0 (also for no text or a length below 1).
int fnContieneCodiceCovid(const char* testo, int lunghezza);

// 1 when the definition is a Covid leave item: class beginning "CONOR", category "4" and a
// description holding "SARS" or "COV2"; else 0.
int fnIsConorCovid(const char* causa);

}  // namespace kal::filing
