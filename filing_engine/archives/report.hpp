#pragma once
// The numbered report of a computation: the engine does not show its warnings one by one but
// hands them, as numbered messages under a company heading, to the caller's line callback; the
// caller writes them into its report file. The report state (callback, message counter, last
// company of a heading) belongs to the run that installed the callback.

#include <string>

namespace kal::filing {

// Receives one report line: the address of a zero-terminated text and its length in bytes
// (without the terminator).
using CallbackRigaReport = void (*)(const char* testo, int lunghezza);

// Width of the justified lines of a message.
constexpr int LARGHEZZA_RIGA_REPORT = 68;

// Starts a reported run: installs the callback, loads the counter (the number the next new
// message will carry; 0 for a fresh report) and forgets the last company, so that the first
// message of the run gets a heading.
void sbAvviaReport(CallbackRigaReport callback, int contatore);
// Ends the run: removes the callback and gives the counter back for the caller's running count.
int fnChiudiReport();
// The counter of the run in progress.
int fnContatoreReport();

// Writes one line of the company's report: `nuovoMessaggio` 1 starts a new numbered message
// (after an empty line when one was written before), 0 continues the current one. A company other
// than the last one gets its heading first. Nothing happens without a callback. Returns 0.
int fnScriviRigaReport(int azienda, const char* testo, int nuovoMessaggio);

// Writes a whole text as one numbered message, wrapped at blanks to lines of 68 characters: full
// lines are justified to 68, alternately from the left and from the right; a line feed in the text
// ends a line without justification; the last line is not justified.
int fnScriviMessaggioReport(int azienda, const char* testo);

// Pads `riga` to `larghezza` by widening its gaps one blank at a time, from the first gap on (from
// the last one with `daDestra`). A line of at most two thirds of the width, or with no gap, is
// left as it is.
void sbGiustificaRiga(std::string& riga, int larghezza, bool daDestra);

}  // namespace kal::filing
