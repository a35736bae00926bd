#pragma once
// Whether an authorised CIG event falls under the single wage-supplement ceiling of 2022.

namespace kal::filing {

// 1 when the event record has 'S' at 857 and the year of its date at 274, or of its date at 278,
// is 2022 or later; else 0.
int fnTestCigMassimaleUnico2022(const char* evento);

}  // namespace kal::filing
