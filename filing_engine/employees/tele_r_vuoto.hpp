#pragma once
// The worker's pay-data record of the month written empty, so that a declaration record that
// carries items of its own has its tele_r record.

namespace kal::filing {

// Writes a cleared tele_r record (blank layout) under the key of the declaration record
// `mtele`, with the employee's 2 characters at 618 in its field at 80. 0 done; 1 when the blank
// layout cannot be built or the record cannot be written (shown by the writer).
int sbScriviTeleRVuoto(const char* parametri, const char* dipendente, const char* mtele);

}  // namespace kal::filing
