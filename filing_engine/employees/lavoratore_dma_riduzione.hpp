#pragma once
// Whether a worker's IVS reduction is declared in the public-sector declaration rather than in
// the private-sector one: the worker is one of the company's public-sector workers and the
// company applies the reduction there.

namespace kal::filing {

// 1 when the 16-character worker code is in the company's dmadip and the company's dmaditte
// record (read silently) has "S" at 84; otherwise 0.
int fnLavoratoreDmaConRiduzione(int azienda, const char* lavoratore);

}  // namespace kal::filing
