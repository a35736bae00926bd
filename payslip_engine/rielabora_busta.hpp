#pragma once
// A stored payslip processed again from the payslip archive: the batch immission of a month
// ("BIM") and the payslip taken back after the host accepted a sickness or injury statement. The
// payslip is read back into the host's slot, its header and tax tables reloaded, the variation
// state of the payslip before it read back in the adjustment month, and the payslip computed
// again over its own stored companions and pay items.

namespace kal::payslip {

struct CalcoloBustaContext;

// Reads the context's payslip back from "buste" and computes it again. 0 computed; 1 stopped
// (the step that stopped said why): a payslip that could not be computed to its end is never
// handed on as computed, so that the frame's final steps and the save do not run on it.
int fnRielaboraBustaArchivio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE);

// The calculation of a payslip read back from the archive. 0 computed to its end (or, for a
// payslip already carried onto the numeric sheet, its stored values reloaded); 1 stopped.
int fnCalcolaBustaRielaborata(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                              char* datiBusteCE);

}  // namespace kal::payslip
