#pragma once
// The part of a valued row that counts towards the Cassa Edile payments: a signed amount in the
// row (its kind 'E' for a share at the item's Cassa Edile percentage, '+' or '-' for a signed
// amount of the items the definition marks as counting), for the base payslips of workers whose
// payments are not settled otherwise (a cooperative member with his own contract table, an
// employee paid by declared hours, a month taken over from the attendance timetable).

namespace kal::payslip {

struct CalcoloBustaContext;

// Marks row n after its valuation; the company, master and payslip are the context's records.
void sbAggiornaRigaCausaleTabco(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                const char* busta, int n);

}  // namespace kal::payslip
