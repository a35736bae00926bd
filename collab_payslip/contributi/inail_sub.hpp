#pragma once
// The INAIL taxable and premium of a collaborator payslip, for the contracts that INAIL covers:
// the payslip's INAIL taxable spread over the months it covers, each month's total of the year
// held between the month's INAIL minimum and maximum, the company's INAIL taxable of each month,
// and on the payslips that carry it the premium (the tariff's rate per thousand plus the 1 %
// surcharge) and the collaborator's share of it.

#include <array>
#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbCalcolaINAILSub(CalcoloBustaSubContext* ctx, char* altriDati);

// The month by month spreading of the payslip's "Imponibile INAIL" into its month shares, the
// months' totals, bounded totals, percentages and the company's INAIL taxable, which then make
// "Imponibile INAIL". `numerica` the collaborator's numeric sheet (read by the caller),
// `precedenti` the same months of the month's earlier payslips. False when the payslip is refused
// (the reason told): the year's INAIL bounds missing, or earlier employments of the year whose
// monthly INAIL amounts are not known.
bool sbImponibileINAILAziendaMeseSub(CalcoloBustaSubContext* ctx, const char* numerica,
                                     const std::array<core::Dec, 12>& precedenti);

// The INAIL rate per thousand (`tasso`, 7-byte decimal) and premium (`premio`, on the payslip's
// "Imponibile INAIL") of the payslip's INAIL position `tabella` of company `ditta`, from the
// collaborators' INAIL table and the company's INAIL archives, for year `anno` and position code
// `codice` (the other data's INAIL code); `secondo` and `terzo` take further values of the
// tariff. Each output is optional and cleared first; missing archives or records leave them zero.
void sbLeggiTassoINAIL(const char* busta, int anno, int codice, int ditta, int tabella, char* tasso,
                       char* secondo, char* terzo, char* premio, int riferimento);

// The collaborators' INAIL table record of the position `tabella` of company `ditta` into
// `record` (at least the table's record length). True when found.
bool fnLeggiPosizioneINAILSub(int ditta, int tabella, std::vector<char>& record);

}  // namespace kal::collab
