#pragma once
// Text fields and number texts for messages and prints.

namespace kal::base {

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
