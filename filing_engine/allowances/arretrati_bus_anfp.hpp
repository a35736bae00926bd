#pragma once
// The family-allowance arrears that a payslip settles, as the payroll keeps them in the company's
// work archive "busanfp": one 1,024-byte record per earlier period, keyed by the payslip key and
// the period's year and month.

#include <string>
#include <vector>

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_BUS_ANFP = 1024;

// The path of the company's archive, "/usr/pag/%04d/busanfp".
std::string fnPathArchivioBusAnfpAzienda(int azienda);

// The records of payslip `busta` in key order into `record`; 0 done (possibly none), -1 when the
// archive cannot be opened (no message: a company without arrears has no archive).
int fnLeggiBusAnfpBusta(int azienda, const char* busta, std::vector<std::string>& record);

// The payslip of an arrears record's period: the payslip of "/usr/pag/%04d/buste" with the
// record's payslip key but its year (10) and month (12) of reference, copied into `busta` (2,048
// bytes). 1 found; 0 none or the archive cannot be opened.
int fnLeggiBustaRiferimentoBusAnfp(int azienda, const char* recordBusAnfp, char* busta);

}  // namespace kal::filing
