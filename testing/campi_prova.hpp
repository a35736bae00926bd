#pragma once
// Fields of the fixtures' record images held in strings: a text or decimal field read as a string
// to compare and print, a decimal field set from the text the operator would type, a date field
// set from a calendar date.

#include <string>
#include <string_view>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::testing {

// The text of field `campo` (its `ripetizione`-th occurrence) of a record image, blanks and all.
inline std::string testo(const std::string& record, const pds::Campo& campo, int ripetizione = 0) {
    return std::string(pds::testo(record.data(), campo, ripetizione));
}

// A decimal field of a record image as text with two decimals, for comparisons in messages.
inline std::string importo(const std::string& record, const pds::Campo& campo,
                           int ripetizione = 0) {
    return importo(record.data(), campo, ripetizione);
}

// Sets decimal field `campo` (its `ripetizione`-th occurrence) of a record image to the decimal
// of a text; a text that is not a decimal fails the test.
inline void impostaDecimale(std::string& record, const pds::Campo& campo, std::string_view valore,
                            int ripetizione = 0) {
    pds::setDec(record.data(), campo, dec(valore), ripetizione);
}

// Sets date field `campo` of a record image to a calendar date.
inline void impostaData(std::string& record, const pds::Campo& campo, int anno, int mese, int g) {
    pds::setData(record.data(), campo, core::numeroGiorno(anno, mese, g));
}

}  // namespace kal::testing
