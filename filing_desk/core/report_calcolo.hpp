#pragma once
// The warning report of a computation run: while the engine computes, it hands every line of its
// report to sbRigaReportCallback, which appends it to "cReport.log" through the report writer of
// the run in progress. The run makes its writer current before the first engine call and empties
// the slot after the last one.

#include <memory>

#include "platform/ui/scrittore_report.hpp"

namespace kal::desk {

// The file name of the computation's warning report.
inline constexpr const char* NOME_REPORT_CALCOLO = "cReport.log";

// The report writer of the run in progress; null between runs.
ui::ScrittoreReport* fnScrittoreReportCorrente();
// Makes `scrittore` current (null empties the slot, releasing the writer held before).
void sbImpostaScrittoreReportCorrente(std::unique_ptr<ui::ScrittoreReport> scrittore);

// The engine's report-line callback: copies `lunghezza` bytes from the engine's address into a
// line of its own and writes it to the current report. A length of 0 writes an empty line. A line
// that arrives while no run has a writer current is dropped, since there is no report to add it to.
void sbRigaReportCallback(const char* testo, int lunghezza);

}  // namespace kal::desk
