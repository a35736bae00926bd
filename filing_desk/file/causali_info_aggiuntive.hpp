#pragma once
// The kind of identifier that an additional-information row on a contribution causal ("KC")
// carries in the UniEmens file: a person's tax code ("CF_PERS_FIS") or a date ("DATA"), by the
// causal and, for some causals, by the row's reference month.

#include <optional>
#include <string>
#include <string_view>

namespace kal::desk {

// Causals whose identifier is a person's tax code; "L328" only from April 2023 (reference year
// and month of the row).
bool fnIsCausaleIdentCodiceFiscale(std::string_view causale, long annoRif, long meseRif);
// Causals whose identifier is a date.
bool fnIsCausaleIdentData(std::string_view causale);

// The identifier kind written with the row's identifier: always "CF_PERS_FIS" in the
// UniEmens-CIG flow; otherwise "L327" is "DATA" when the identifier's first four characters are
// digits and "CF_PERS_FIS" when they are not, and any other causal takes the kind of its table;
// nothing (the kind is left out) for a causal of neither table.
std::optional<std::string> fnTipoIdentMotivoUtilizzo(std::string_view causale,
                                                     std::string_view identificativo, long annoRif,
                                                     long meseRif, bool uniemensCig);

}  // namespace kal::desk
