#pragma once
// The code converters of the archive classes: a coded field holds a letter (or a short code) that
// a table maps to an enumeration value, often a power of two, and to a full and a short
// description. One generic converter serves every table; each family of tables is data in its
// own file. The comparisons are exact (no trimming, no change of case) and never fail: a code
// outside the table reads as 0, a value outside it writes the empty text and describes as empty.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kal::archivi {

struct VoceCodice {
    std::string_view codice;
    int32_t valore;
    std::string_view testo;       // full description
    std::string_view breve = {};  // short description (the full one when empty)
    std::string_view plurale = {};
};

class TabellaCodici {
  public:
    constexpr explicit TabellaCodici(std::span<const VoceCodice> voci) : voci_(voci) {}

    // The value of the first row whose code is exactly `codice`; 0 when none.
    int32_t enumDaValore(std::string_view codice) const;
    // The code of the first row with that value; empty when none.
    std::string valoreDaEnum(int32_t valore) const;
    // The full (or short) description of the value; empty when none.
    std::string descrizione(int32_t valore, bool abbreviata = false, bool plurale = false) const;
    std::span<const VoceCodice> voci() const { return voci_; }

  private:
    std::span<const VoceCodice> voci_;
};

// Upper and lower case of a description, accented letters included.
std::string maiuscolo(std::string_view testo);
std::string minuscolo(std::string_view testo);
// The descriptions' casing rule: lower case with `minuscolo`, otherwise upper case with
// `maiuscolo`, otherwise as it is.
std::string conCasing(std::string testo, bool minuscolo, bool maiuscolo);

}  // namespace kal::archivi
