#pragma once
// The CED sender table "/usr/lav/base/ced": the adaptation of older tables to the key that holds
// the sender-data code, and the check that a company's sender data exist before it is computed.

namespace kal::filing {

// Gives every "ced " record of a table whose primary key has three parts the sender-data code 0
// and rebuilds the table against its template. 0, or 1 when the table does not open.
int fnADE_AdeguaArchivioCed();

// Checks the company's sender data of the parameters: when they are missing or have no type the
// text is noted (in the run log with `log` set, else shown) and the result is 1; otherwise the
// sender record is copied under the declaration period (0, or 1 when the write fails).
int fnVerificaPersonalizzazioneCed(const char* parametri, int log);

}  // namespace kal::filing
