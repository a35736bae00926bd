#pragma once
// The company's record of the public-sector declaration: "/usr/lav/base/dmaditte", key 'A' and
// the company code.

namespace kal::filing {

// 0 when the company's dmaditte record was read into `record` (at most `lunghezza` bytes), 1
// otherwise. With `mostraMessaggi` non-zero an open or read failure is shown on the error display.
int fnLeggiAziendaDma(int azienda, char* record, int lunghezza, int mostraMessaggi);

}  // namespace kal::filing
