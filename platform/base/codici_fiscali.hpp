#pragma once
// Check characters of Italian tax codes and VAT numbers.
//
// A person's tax code has 16 characters: surname (3 letters), name (3 letters), year of birth (2
// digits), month of birth (one of the letters A B C D E H L M P R S T), day of birth (2 digits,
// plus 40 for a woman), town of birth (a letter and 3 digits), check letter. When two people would
// share a code, the tax office replaces digits from the right with letters (0 L, 1 M, 2 N, 3 P,
// 4 Q, 5 R, 6 S, 7 T, 8 U, 9 V), and the check letter is that of the code so changed.
//
// A VAT number, and the tax code of a company, has 11 digits, the last the check digit of the
// first ten. The provisional code the tax office gives a person until the 16-character one is
// issued has the same 11-digit form and check digit. Codes are taken as written: upper case, no
// blanks.

#include <optional>
#include <string>
#include <string_view>

namespace kal::base {

// The check letter of a person's tax code from its first 15 characters; none when they are not
// 15 or a character is out of place (a digit where a letter goes, a letter other than a homonym
// letter where a digit goes, a month letter or day that no date has).
std::optional<char> carattereControlloCodiceFiscale(std::string_view primi15);

// The check digit of a VAT number from its first 10 digits; none when they are not 10 digits.
std::optional<char> cifraControlloPartitaIva(std::string_view prime10);

// The whole code: the first part followed by its check character. Empty when the first part is
// refused.
std::string completaCodiceFiscale(std::string_view primi15);
std::string completaPartitaIva(std::string_view prime10);

// Whether a whole code is well formed and ends with its check character.
bool partitaIvaValida(std::string_view codice);
// A person's provisional 11-digit code.
bool codiceFiscaleProvvisorioValido(std::string_view codice);
// A person's 16-character code, or an 11-digit one (a company's, or a person's provisional code).
bool codiceFiscaleValido(std::string_view codice);

// What is wrong with a tax code of either form, in the words of the messages that refuse it
// ("carattere di controllo errato: atteso L"); empty when the code is right.
std::string difettoCodiceFiscale(std::string_view codice);

// The message that refuses the tax code a field holds: the field's name, the value as written and
// what is wrong with it; empty when the code is right.
std::string messaggioCodiceFiscaleErrato(std::string_view campo, std::string_view codice);

}  // namespace kal::base
