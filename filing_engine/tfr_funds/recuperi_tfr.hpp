#pragma once
// The TFR recoveries of a worker under a solidarity contract: the quotas of severance pay the
// company recovers from the INPS solidarity fund for the month, recorded per worker declaration
// record in the run's archive HOME/mtele402 under the DM10 codes of the solidarity table.

namespace kal::filing {

// Bit of the caller's content flags set when a recovery code was recorded.
constexpr int FLAG_RECUPERO_TFR = 0x40;

// Totals the worker's recoveries of the declaration month in "/usr/pag/<company>/rectfrso"
// (records 'A' of the year, month and employee of `dipendente`, with an amount) into the quota
// before 24 September 2015 and, for records marked 'X' at 274, the quota after it. With a
// centralised INPS position every position counts, but a worker record of another position code
// is left alone; otherwise only the records of the worker record's position count. The codes of
// the two quotas come from the solidarity table ("/usr/pag/base/tabe", kind 'S') the records
// name, or, for a payslip of kind 'A' or 'B' whose R data are read, the table at 1757 of those
// data. Each non-zero total is recorded in HOME/mtele402 under its code for the worker record
// and the payslip's key, setting FLAG_RECUPERO_TFR in `*flag`; without a code, the table number
// (when above 0) is recorded instead. An archive that cannot be opened is shown and nothing is
// totalled.
void sbElaboraRecuperiTFR(const char* parametri, const char* mtele, const char* azienda,
                          const char* dipendente, const char* busta, int* flag);

// The recoveries of an adjustment payslip (kind 'C', 'I' or 'L'): when its qualification and the
// new-adjustment data of `bustaConguaglio` are read and the company holds neither the base nor
// the additional payslip (number 0) of the payslip's year, employee and month, runs
// sbElaboraRecuperiTFR under a fresh list of the codes posted for the payslip, deleted after.
// `datiAggiuntivi` (the employee's supplementary data) is not read.
void sbRecuperiTfrBustaConguaglio(const char* parametri, const char* azienda,
                                  const char* dipendente, const char* datiAggiuntivi,
                                  const char* busta, const char* bustaConguaglio, const char* mtele,
                                  int* flag);

}  // namespace kal::filing
