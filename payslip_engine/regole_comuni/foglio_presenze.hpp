#pragma once
// The attendance sheet of one employee ("pres" of the company folder), read day by day by its
// primary key ('A', year, month, day, employee), and the event definitions and pay items its
// event slots name, each read once per walk.
//
// Routines of presenze/foglio_presenze that stages below the attendance sheet apply too, so they
// sit here, in the folder of the rules the stages share, where every stage that uses them can see
// them.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

// Sets the sheet's key of day (`anno`, `mese`, `giorno`) of employee `dipendente` in `record`, a
// sheet record image: the start of an exact read or of a walk over the sheet's days.
void chiaveGiornoFoglio(char* record, int dipendente, int anno, int mese, int giorno);
// Reads the sheet's day (`anno`, `mese`, `giorno`) of employee `dipendente` by its exact key into
// `record`: the whole buffer is cleared, the key set, and the archive's record read into its first
// lunghezzaRecord() bytes. Answers the reader's code, 0 when the sheet has the day (the record
// length error when the buffer cannot hold the archive's record or the key).
int leggiGiornoFoglio(isam::ArchivioAperto& pres, std::span<char> record, int dipendente, int anno,
                      int mese, int giorno);
// The same for the day number `data`.
int leggiGiornoFoglio(isam::ArchivioAperto& pres, std::span<char> record, int dipendente,
                      int32_t data);

}  // namespace kal::payslip
