#pragma once
// The collaborator's year-end tax adjustment ("conguaglio fiscale"), run inside the adjustment
// payslip: the year's taxable income and tax withheld gathered into the new-adjustment data (the
// 'E' record) from the numeric sheet, the month's other payslips and the current payslip, then
// the charges, the deductions, the year's tax and the settlement of the balance into the payslip.
// An end-of-collaboration (deferred) adjustment files its log steps under sections of its own.

#include <initializer_list>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// Log sections of the adjustment: deductible charges, taxable income and tax, adjustment income,
// reductions of taxable income.
inline constexpr int SEZIONE_ONERI_CONGUAGLIO = 24;
inline constexpr int SEZIONE_IMPONIBILE_CONGUAGLIO = 25;
inline constexpr int SEZIONE_REDDITO_CONGUAGLIO = 28;
inline constexpr int SEZIONE_RIDUZIONI_CONGUAGLIO = 30;

// On a deferred-adjustment payslip the sections 24, 25, 28 and 30 become 26, 27, 29 and 31;
// other sections, and other payslips, are left as they are.
void sbCodiceLogConguaglioDifferito(const CalcoloBustaSubContext* ctx, int& sezione);
int fnSezioneConguaglioSub(const CalcoloBustaSubContext* ctx, int sezione);

// The entry of the adjustment from the net-pay step: 0, or the failure of a master read.
int fnConguaglioFiscaleSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The core: the taxable income of the year into `datiConguaglio`, then the tax steps. Mode 2
// (the callers'): the deductions and the tax work on `datiConguaglio`; mode 1 on the payslip.
int fnImponibileConguaglioSub(CalcoloBustaSubContext* ctx, char* datiConguaglio, char* altriDati,
                              int modo);

// The amounts of a record that a step of the adjustment builds again, set to zero.
void sbAzzeraCampiConguaglioSub(char* record, std::initializer_list<const pds::Campo*> campi);
// The solidarity contribution of L. 148/2011 of the adjustment's income.
int sbContributoSolidarietaSub(CalcoloBustaSubContext* ctx, char* datiConguaglio);
// The other income and the sportsmen's allowance taken off the adjustment's taxable income.
void sbRedditiDiversiConguaglioSub(CalcoloBustaSubContext* ctx, char flag, char* record);

}  // namespace kal::collab
