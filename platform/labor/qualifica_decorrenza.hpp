#pragma once
// The contribution figures of a qualification in force at a date. The qualification table
// ("/usr/pag/base/tabqu") keeps one dated version of a qualification for each change of its
// rates; a payslip whose figures must be those in force on another day than its own (the decree
// contribution of type "82") asks for the version in force at that day.

#include <cstdint>

namespace kal::labor::files {

constexpr int LUNGHEZZA_QUALIFICA = 2048;

// The request and the answer in one block, as the caller fills and reads it.
struct QualificaContribuzioneDecorrenza {
    char qualifica[LUNGHEZZA_QUALIFICA];  // the qualification record the caller read
    int16_t codice;                       // the qualification code (taken from the record)
    int16_t settore;                      // the record's sector code (taken from the record)
    char data[4];                         // the day the figures must be in force (date field)
    char importo[7];                      // answer: the qualification's total contribution rate
};

// Reads the qualification `codice` (of the record kind of `qualifica`) and, when its version is
// in force at `data` (it does not start after it), gives its total contribution rate in `importo`.
// 0 found; 1 no version of the qualification in force at the date, or no date; -1 the table cannot
// be read (the record manager's error is in `isam::get_iserrno()`). `importo` is left as it was
// unless 0.
int fnLAVAccessoQualifContribuzDecorrW32(QualificaContribuzioneDecorrenza* richiesta);

}  // namespace kal::labor::files
