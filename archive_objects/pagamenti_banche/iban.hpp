#pragma once
// Check digits of Italian bank accounts: the CIN letter of a national account (ABI, CAB and
// account number), the Italian BBAN, the two check digits of an IBAN by the mod-97 rule of
// ISO 13616, and the check of a given IBAN. Everything is done on texts: the numeric form of an
// IBAN has more than thirty digits and is never held as a number, its remainder modulo 97 comes
// from a long division over the digit string.
//
// The ABI code, the CAB code and the account number the CIN is computed from are working values
// of the calling thread: `fnCalcolaIBAN` sets them, `fnCalcolaCIN` pads them in place and
// `fnComponiBBAN` reads them as it left them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// The text without leading and trailing blanks, brought to exactly `lunghezza` characters: zeros
// on the left, or its leftmost characters dropped when it is longer.
std::string fnRiempiZeriSinistra(std::string_view testo, std::int16_t lunghezza);

// The account number as the BBAN holds it: every blank removed, zeros on the left to 12.
std::string fnNumeroContoBBAN(std::string_view testo);

// The CIN letter of the working ABI, CAB and account number (padded in place first); empty when
// one of their characters is neither a digit, a letter, a hyphen, a full stop nor a blank.
std::string fnCalcolaCIN();

// The BBAN of the working values: CIN, ABI, CAB and account number (22 characters when the CIN is
// empty; hyphens, full stops and inner blanks of ABI and CAB stay in it).
std::string fnComponiBBAN();

// The Italian IBAN of the account: "IT", the two check digits and the 23-character BBAN. An
// account whose characters do not all count in the CIN, or whose BBAN loses a hyphen, full stop
// or blank on cleaning, has no IBAN: the result is then empty, so that no 26-character IBAN is
// ever stored.
std::string fnCalcolaIBAN(std::string_view abi, std::string_view cab, std::string_view conto);

// The remainder modulo 97 of the rearranged IBAN (1 for a correct one), or -1 when the IBAN,
// cleaned of everything but letters and digits, is not 27 characters long (told to the user in a
// message box when `mostraMessaggio`). An empty IBAN is built from the parts given: "IT", the
// check digits, the CIN, ABI and CAB padded to 5 and the account number as the BBAN holds it.
std::int16_t fnControllaIBAN(std::string_view iban, std::string_view checkDigit,
                             std::string_view cin, std::string_view abi, std::string_view cab,
                             std::string_view conto, bool mostraMessaggio);

// The text in upper case, keeping only "A" to "Z" and "0" to "9".
std::string fnSoloAlfanumerici(std::string_view testo);

// True when the text is exactly 27 characters long, as an Italian IBAN.
bool fnLunghezzaIBANCorretta(std::string_view testo);

// Each letter "A" to "Z" written as its number 10 to 35, every other character kept.
std::string fnLettereInNumeri(std::string_view testo);

// Long division of a decimal digit string: element 0 the quotient (no leading zeros, "0" at
// least), element 1 the remainder.
std::array<std::string, 2> fnDivisioneLunga(std::string_view dividendo, std::string_view divisore);

}  // namespace kal::archivi
