#pragma once
// The archive of a collaborator's fiscal progressives that a caller names, for the year-end
// adjustment: one record per payslip of the year with its taxable income, its tax withheld and
// its municipal advance, and a totals record per year; the previous year's too when the payslip
// adjusts the previous year.

#include <cstdint>

namespace kal::isam {
class ArchivioAperto;
}

namespace kal::collab {

// Writes the archive `nome` (the caller made it) for the payslip `busta` of the company `azienda`,
// with the payslip's own pay-item record `causali` (or null) and `tipo` the month (1 or 2) whose
// adjustment payslip takes its tax from its new-adjustment data: 0 done or nothing to do (the
// company cannot be read), -1 when the archive cannot be opened or a record cannot be written
// (told).
int32_t fnScriviFileTempProgressiviSub(const char* nome, int32_t azienda, const char* busta,
                                       const char* causali, int32_t tipo);
// One payslip's record: 0 written or left out (a payslip paid before 1 July 2023 with
// `soloDaLuglio2023`), 1 when it cannot be written (told).
int fnScriviRecordTempProgressiviSub(const char* busta, const char* causali,
                                     const char* conguaglio, isam::ArchivioAperto& archivio,
                                     const char* nome, int tipo, bool soloDaLuglio2023);
// The totals record of the year, with the figures of the collaborator's earlier employments of
// that year in company `azienda`: 0 written, 1 when it cannot be (told).
int fnScriviTotaliTempProgressiviSub(int azienda, int anno, int collaboratore,
                                     isam::ArchivioAperto& archivio, const char* nome);

}  // namespace kal::collab
