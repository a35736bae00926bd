#pragma once
// The declaration area's company and employee archives brought up to date from the payroll's
// before a declaration run: the company records of "/usr/lav/base/lavditte" from the payroll's
// company register ("/usr/pag/base/ditte"), and each chosen company's employee cards of
// "/usr/lav/<company>/dip" from the payroll's cards of "/usr/pag/<company>/dip". The declaration
// area keeps one card per employee (year 0): the payroll's latest card up to the run's year.
// Fields the declaration area keeps of its own (the company's sender code) survive a rebuild.
// Each service writes its progress into the text control whose handle it is given (0: none) and
// answers 0 when done, otherwise the record manager's error number, after a message.

#include <cstdint>

namespace kal::labor::svc5 {

int fnRicostruzioneArchivioDitteLAVW32(uint32_t finestraTesto);

// The companies of the selection file `pathLista` (its first `numeroDitte` entries); `parametri`
// is the run's 512-byte options record, which the rebuild does not change.
int fnRicostruzioneArchiviDipLAVW32(int32_t anno, int32_t numeroDitte, const char* pathLista,
                                    char* parametri, uint32_t finestraTesto);

}  // namespace kal::labor::svc5
