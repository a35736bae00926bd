#pragma once
// The building-sector reduction (L207) arrears print with its own company loop: for each selected
// company the arrears computation runs in print mode and hands every qualifying payslip to the
// line writer; the lines, kept in a work archive named for the run, are printed by INPS position.

#include <cstdint>

namespace kal::filing {

// Copies the print code (5148 of the print record) to 320 of the options, sets the progress
// label to " " and, with at least one company, walks the `numero` companies of the list at
// `lista`: each with its payroll folder and payroll company record is written at 111 of the
// options, shown in the progress label, given its currency of the options' year and its
// centralisation, and printed; the first of the list initialises the printer. The work archive is
// deleted after each company. The company count.
int fnStampaArretratiRiduzioneEdiliziaL207(char* stampa, char* opzioni, int numero,
                                           const char* lista, uint32_t finestra);

}  // namespace kal::filing
