#pragma once
// The EBNA payment of a company: whether the INPS section of its unified payment form holds the
// bilateral body's contribution (code "EBNA") for a declaration month, and the amount paid.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::desk {

// The month in which the contributions of a declaration month are paid, by the company's timing
// flag: "1" the same month, "2" the next one, "3" the next one within the year; any other flag
// gives year 0 and month 0, a month no line has.
struct MeseVersamento {
    int16_t anno = 0;
    int16_t mese = 0;
    bool operator==(const MeseVersamento&) const = default;
};
MeseVersamento fnMeseVersamento(char tempistica, int16_t anno, int16_t mese);

// True when the company's unified payment lines of the payment month hold an "EBNA" line of the
// INPS section, of the office and INPS number given (an empty text matches any). The first such
// line in element order counts; its amount goes into `importo` when it is not empty, otherwise
// `importo` keeps its value. False also when the payroll company record or the archive cannot
// be read. Shows no message.
bool fnEsisteVersamentoEbna(int16_t azienda, int16_t anno, int16_t mese,
                            std::string_view codiceSede, std::string_view matricolaInps,
                            std::optional<core::Dec>& importo);

}  // namespace kal::desk
