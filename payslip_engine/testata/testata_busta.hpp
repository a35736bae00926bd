#pragma once
// The payslip header load: before a payslip is computed its header is completed from the
// employee's master and companion records, the contract level and the pay elements are settled,
// the year-to-date figures the calculation needs are loaded into the context and the checks that
// must pass before a calculation are run. With it, its companions: the employee master reloaded
// for the payslip's year, the key of a new batch payslip from the request in the context, and the
// test of an employee returning from leave inside the payslip's period.

namespace kal::payslip {

struct CalcoloBustaContext;

// Options of the header load: complete the qualification-side header fields (calculations pass
// it), and keep the first pay element entered on the payslip instead of the contractual one.
inline constexpr int TESTATA_CAMPI_QUALIFICA = 1;
inline constexpr int TESTATA_PAGA_BASE_BUSTA = 2;

// Reads the employee master of the payslip's year over the context's copy, copies its flag 665
// into the payslip (1531) and reloads the supplementary data of the same year. 0 reloaded; 1 when
// the master cannot be read (the context is then unchanged).
int fnRicaricaAnagraficaDipendente(CalcoloBustaContext* ctx);
// A new payslip of a batch run from the request held in the context: letter "B", year, month,
// cost centres, kind, option letter, the 20-character text, the pay date, the adjustment letter;
// number 0.
void sbImpostaChiaveNuovaBusta(CalcoloBustaContext* ctx);
// 1 when the employee's position (selector 0: the master's; 1: the one kept aside) is leave ("2"
// or "4") and the payslip's leave period is set, lies within the payslip's period and is not the
// whole of it; with selector 0 the position is then kept aside and the employee is computed in
// force ("1") in the master and in the payslip. Else 0.
int fnPeriodoBustaGiaImpostato(CalcoloBustaContext* ctx, int selettore);

}  // namespace kal::payslip
