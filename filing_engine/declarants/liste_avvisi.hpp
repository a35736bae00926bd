#pragma once
// The warning lists of a run: while a company's workers are computed the builders note, in the
// work list "lav_tmp", the workers that need the user's attention, one record per worker and
// reason; at the end of the company each reason's list goes into the numbered report as a block,
// a header explaining the reason and then one line per worker. The reasons stand beside the
// kinds of the lists, with the archives.

namespace kal::filing {

// Writes the block of one reason of the work list into the report of `azienda`: the reason's
// header at its first record, then "- %04d %25.25s %25.25s" for each worker. A reason without
// records writes nothing, nor does a list that cannot be opened.
void sbStampaElencoLavTmp(int azienda, int motivo);

}  // namespace kal::filing
