#pragma once
// The days of a Sunday-to-Saturday week that the week tests of the declaration look at, and the
// employee's attendance of one of those days.

#include <cstdint>
#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

// The days of week `settimana` of `anno` within month `mese` of that year, as day numbers in
// `*dal` and `*al`: a week begun in the month before starts on the 1st (not a week begun in
// December for January), and one ending in the month after stops on the month's last day. An
// empty range leaves `*dal` after `*al`.
void sbGiorniSettimanaMese(int settimana, int anno, int mese, int32_t* dal, int32_t* al);

// Reads the employee's attendance record of day `giorno` (a day number) from the open "pres"
// into `record` (sized to the archive's records). true when it exists.
bool fnLeggiPresenzaGiorno(isam::ArchivioAperto& presenze, std::vector<char>& record,
                           int dipendente, int32_t giorno);

}  // namespace kal::filing
