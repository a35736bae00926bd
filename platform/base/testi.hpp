#pragma once
// Text fields and number texts for messages and prints, and the one conversion of the texts a
// person reads.

#include <string>
#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::base {

// An amount as the consultant reads it in the windows, as the prints show it: "." between
// thousands, "," as the decimal point, `decimali` decimals rounded half away from zero:
// 4211.467 with 2 decimals is "4.211,47", -1500 is "-1.500,00".
std::string importoVisualizzato(core::Dec valore, int decimali);

// The text as a person reads it, in UTF-8. The suite's own texts (records, messages) are code
// page 1252; a text already turned into UTF-8 on its way (a window's, a file name) keeps its
// characters. Each well-formed UTF-8 sequence is kept as it is, and every other byte is read as
// code page 1252: an Italian text in code page 1252 never forms such a sequence, since an accented
// letter is followed by a letter, a blank or a punctuation mark, none of them continuation bytes.
// Converting twice gives the same text.
std::string testoUtf8(std::string_view testo);

// true when the text is well-formed UTF-8 throughout.
bool utf8Valido(std::string_view testo);

// true when the command line of a front asks for its help ("--help" or "-h" anywhere): the help
// text, one line of meaning for each option, has then been printed on the standard output.
bool aiutoRichiesto(int argc, char** argv, const char* aiuto);

// Sends the process's standard output and standard error, for printf and std::cout alike, through
// testoUtf8 on their way to the terminal or file they stand for: the output line by line, the
// error unbuffered, so that their lines keep their order in a file or a pipe too. A front calls
// it first thing in main; calling it again does nothing. The descriptors 1 and 2 stay where they
// were, so that a redirection of them still reaches the output.
void usciteStandardUtf8();

// Joins the text fields a (la characters) and b (lb characters), each without its leading and
// trailing blanks, with one blank between them (none when either is empty), into the field `out`
// of `lo` characters: cut or blank-padded, no terminator. 0 done.
int FieldCat(const char* a, int la, const char* b, int lb, char* out, int lo);

// Converts `lunghezza` characters from `offset` in place. Mode 1 turns them to upper case in
// code page 1252 (accented letters too: "è" becomes "È"); both sides of a comparison are converted
// alike. Any other mode is refused (-1, text unchanged).
int strconv(char* testo, int offset, int lunghezza, int modo);

// Puts a number text made by cfload into display form in place, in the Italian way: "." between
// thousands, "," as the decimal point, `decimali` decimals (rounded half away from zero), right
// aligned in the text's own length: "     1234.5" becomes "   1.234,50" with 2 decimals.
// Modes 5 and 105 are the forms the routines use and give the same text. When the separators do
// not fit, the number is written without them. -1 for another mode or a text that holds no
// number; 1 when the number does not fit the text at all; the text is then left as it was.
int FormatStr(char* testo, int modo, int larghezza, int decimali);

}  // namespace kal::base
