#pragma once
// After the employees of a company are computed: the workers whose month carries the R668
// reduction get contribution type "T1" in their declaration record.

namespace kal::filing {

// Walks the company's mtele records of the run's year and month (and position filter) and marks
// with "T1" as contribution type every worker whose pay record has the R668 reduction amount or,
// when the company's code table defines "R668", an R668 posting. A record that cannot be written
// ends the walk (shown); an archive that cannot be opened is shown and nothing is marked.
void sbMarcaRecordR668(const char* parametri);

}  // namespace kal::filing
