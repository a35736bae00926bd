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

// A payslip whose operation asked the host for an action the host could not carry out
// (`AZIONE_NON_ESEGUITA`) misses what the action would have brought into it: it is stopped, with
// a message that names the action (in the batch `lotto`, the payslip and the employee too). 1
// stopped, 0 no such action.
int fnFermaSeAzioneHostNonEseguita(CalcoloBustaContext* ctx, bool lotto);

// Turns one of the engine's fixed host commands into the host action that carries it out: the
// attendance commands (actions 17 to 20) answer -99 whatever the host answers; the injury (23)
// and sickness (22) statement commands mark the accepted statement on the payslip (199 or 119
// 'S') and process the payslip again from the archive, or, when the host declines or cannot show
// the statement, delete the payslip written for it, and answer 0; any other text does nothing and
// answers -1.
int fnEseguiComandoHost(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                        char* datiBusteCE, const char* comando);

}  // namespace kal::payslip
