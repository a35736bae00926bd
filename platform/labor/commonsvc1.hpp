#pragma once
// The run log of the common services: a computation collects its notes in the log instead of
// showing them one by one, and shows them together at its end.
//
// The log lives in memory for the run and is also written, one line per note, to the file
// "kal_log.txt" of the folder named by the "HOME" setting, so that the notes of the last run can
// be read again after it; the file is started afresh by every KalLog_Init.

namespace kal::labor::commonsvc1 {

// Starts a new log: the notes of the previous one are forgotten. 0 done.
int KalLog_Init();
// Adds a note of a category (32 errors, 4 and 1 notices) to the log; the three leading values and
// `altro` are placement values of the caller and are not used. 0 done; -1 with no text.
int KalLog(int riga, int colonna, int riservato, int categoria, const char* testo,
           const char* altro);
// Shows the notes of the log, when there are any, as one notice, and gives their number: 0 means
// that nothing was noted and the caller may go on. `modo` is not used.
int KalLog_Show(int modo);

}  // namespace kal::labor::commonsvc1
