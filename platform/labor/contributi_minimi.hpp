#pragma once
// The contribution minimums of the collaborators' payroll ("/usr/sub/base/contrmin"), read by the
// payslip's wage-cost survey and by the monthly declaration of the collaborators.

#include "platform/core/decimale.hpp"

namespace kal::labor {

// The contribution-minimum record of `codice`: 1 found (copied into `record` when given), 0 not
// found, -1 when the archive cannot be opened.
int fnLeggiContributiMinimali(int codice, char* record);

// How many contribution codes the record gives: they run up to the first blank one.
int fnNumeroCodiciMinimali(const char* minimali);

// The amount code `i` of the record is reckoned on: the collaborator payslip's INPS taxable ('1'),
// its second contribution base ('2'), nothing for any other mark.
core::Dec fnBaseCodiceMinimali(const char* minimali, int i, const char* busta);

}  // namespace kal::labor
