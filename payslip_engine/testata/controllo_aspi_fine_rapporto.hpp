#pragma once
// The header box "ASpI/NASpI fine rapporto" of a payslip: set from the kind and the reason of the
// termination, the worker's contribution type and his data, with the notice the user needs when
// the box must be changed by hand.

namespace kal::payslip {

// Sets payslip byte 1572 ('S' when the end-of-employment contribution is due, else 'N') and
// shows at most one notice (reasons "1B", "1G", "1L"). Answers 1 when the qualification was read
// and the box decided, 0 when the qualification is not in the table (the box stays 'N').
int fnControllaASpIFineRapporto(const char* anagrafica, char* busta,
                                const char* datiNuovoConguaglio);

}  // namespace kal::payslip
