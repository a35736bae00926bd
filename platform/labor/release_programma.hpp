#pragma once
// The release of the installed payroll program, as its release file records it.
//
// The file lies in the program root, beside the settings folder: the release belongs to the
// installed program, not to the data, so every data root served by one installation sees the same
// release. Its name is given by the caller as the suite names it ("pag.mew" for the payroll
// program); it is looked up as written and then in lower case.
//
// Format: one line of text holding the three numbers of the release, major, minor and revision,
// separated by points ("14.31.0"), with blanks allowed around it and an optional line break
// (LF or CR LF) at its end. Each number is written in decimal digits and lies between 0 and 32767,
// since the payslip keeps each one as a 2-byte integer. Anything else (no file, an empty file,
// a missing or extra number, a sign, a letter, a second line, a number out of range) is a file
// that cannot be read.

namespace kal::labor::svc5 {

// Reads the release recorded in the release file `nome` of the program root into the three
// numbers. 1 when it was read; 0 when the file is missing or cannot be read as above, with the
// three numbers set to 0. A null output is left alone.
int fnReleaseMew_GetW32(const char* nome, int* principale, int* secondaria, int* revisione);

// The release recorded in the release file `nome` as text ("14.31.0"), written into the first
// `lunghezza` bytes of `testo` and padded with blanks; the text is left as it was when the
// release cannot be read or does not fit. 1 when it was written, 0 otherwise.
int fnLetturaMenReleaseW32(const char* nome, char* testo, int lunghezza);

}  // namespace kal::labor::svc5
