#pragma once
// The incentive codes whose coded items of tele_rv carry additional information of the worker
// (the hiring and employment incentives declared as items instead of DM10 codes).

namespace kal::filing {

// 1 when the first four characters of `codice` are one of the incentive codes with additional
// information, else 0 (also for a null code).
int fnIsCodiceIncentivoInfoAgg(const char* codice);

}  // namespace kal::filing
