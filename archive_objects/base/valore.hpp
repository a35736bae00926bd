#pragma once
// The values the archive classes pass to and take from record fields: nothing, a whole number
// (also a day number for date fields), an amount, or a text (the record's own single-byte
// characters). Key members take their values in this form, so that one member writes a key of
// texts and numbers alike.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/decimale.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::archivi {

using Valore = std::variant<std::monostate, int32_t, core::Dec, std::string>;

inline Valore testo(std::string_view t) {
    return Valore{std::string(t)};
}

// The field's value in the form of its kind: a text without trailing blanks, an integer, an
// amount.
Valore leggiValore(const toolbox::RecordField& campo);
// Stores the value in the field's own form: a text longer than a text field is cut at its
// length; nothing empties the field; a number into a text field is written in decimal digits.
// An amount that does not fit a number field raises ErroreArchivio(ERR_DATI_NON_VALIDI).
void scriviValore(toolbox::RecordField& campo, const Valore& valore);

// Compares two values as the key filters do: numbers with numbers by value, texts with texts by
// their bytes; nothing counts as the empty text or zero, and a number with a text is compared by
// the number's decimal digits. Negative, 0 or positive.
int confrontaValori(const Valore& a, const Valore& b);

// The value written as the item keys write it: numbers in plain decimal, amounts without
// trailing zeros of their decimals, texts as they are.
std::string testoValore(const Valore& v);
// A day number as dd/mm/yyyy; "00:00:00" for no date, as a date without a day shows.
std::string testoData(int32_t giorno);

bool valoreVuoto(const Valore& v);

}  // namespace kal::archivi
