#pragma once
// Contributions of a worker during a Covid suspension of the company's work. The suspended
// contributions of sections 6 and 13 are also declared under the code of the INPS position, so
// that the position's balance shows them as relieved.

#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

// Flag of the employee record that marks a worker suspended (the engine's own; 471 is the
// second flag of the company declaration).
constexpr int FLAG_SOSPENSIONE_COVID = pds::dip::DIP_SOSPENSIONE_COVID.offset;

// 1 when the worker's month is covered by a Covid suspension: the employee record of `anno` has
// 'S' at `posizioneFlag` and its suspension date (1558) lies in the month of `anno` and `mese` or
// later; else 0, also when the employee record cannot be read. `azienda` and `posizioneInps` name
// the company and position whose own suspension data would apply.
int fnTestSospensioneCovidDipendente(int posizioneFlag, int anno, int mese, int dipendente,
                                     int azienda, const char* posizioneInps);

// The same test on an employee record already read (`LUNGHEZZA_RECORD_DIPENDENTE` bytes).
int fnSospensioneCovidRecordDipendente(const char* dipendente, int posizioneFlag, int anno,
                                       int mese);

// The Covid code of the company's INPS position `numeroPosizione` (4 characters at 261 of the
// position record) into `codice`, when the declaration period lies within the record's validity.
// 1 found, 0 none.
int fnCodiceCovidPosizione(const char* parametri, int numeroPosizione, char* codice);

// Posts `importo` (7-byte decimal; negated when `segno` is '-') under the Covid code of the INPS
// position for the worker of `chiaveLavoratore`. Without a qualification record a collaborator's
// key ('S' or 'U' at 126) posts as a collaborator. 0 when there is no code; otherwise the
// posting's result.
int fnPostaVoceCodicePosizione(const char* parametri, const char* chiaveLavoratore,
                               const char* recordQualifica, const char* importo,
                               int numeroPosizione, char segno);

// The side posting of a section 6 or 13 item just written for a suspended worker: a credit code
// is posted again with its amount under the position's code, a debit code only when it carries
// amounts, with the opposite sign. Section 13 takes part only when the company applies the banded
// rates. 0 when nothing is posted; otherwise the posting's result.
int sbPostaVoceCovid(const VoceDM10* voce);

}  // namespace kal::filing
