#pragma once
// The calculation sequence of a new payslip ("IMM" and the rebuilds "DIP1", "DIP2", "DIP3"):
// master data into the payslip, paid period and days, pay items, their valuation and the bases,
// contributions, tax and net pay, in a fixed order in which each step reads what the earlier
// ones wrote.

namespace kal::pds {
struct Campo;
}

namespace kal::payslip {

struct CalcoloBustaContext;

// 0 the payslip is calculated; 1 a step refused, the user cancelled or a routine a step needs
// does not exist yet (the step has shown its message); -99 the attendance step asks for a
// rebuild "DIP1".
// `importoLavoro` is the caller's 7-byte work amount (zero on entry).
int fnCalcoloImmissioneBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE, char* importoLavoro);

// The INAIL position and the code of the other data taken from the master when its two marks ask
// for it, with the payslip/master flag; then the host is told (action 4) unless the batch runs.
// Answers 0.
int fnAllineaDatiAnagraficiBusta(CalcoloBustaContext* ctx, char* altriDati);

// The assistance-fund figures of a further payslip of the month that are left to the first one:
// the fund code and the amounts of the new-adjustment record and of the SBuste record, cleared.
void sbAzzeraCampiNuovoConguaglioSospesi(CalcoloBustaContext* ctx);

// 1 when one of the employee's payslips of the payslip's year in "buste" has the amount `campo`
// set, else 0 (also when "buste" cannot be opened, told).
int fnEsisteBustaConCampo(const char* busta, const pds::Campo& campo);

}  // namespace kal::payslip
