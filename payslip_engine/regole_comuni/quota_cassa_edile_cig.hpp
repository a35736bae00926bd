#pragma once
// The building workers' fund share of the wage-supplement reference pay: a percentage of the pay
// elements, the rows whose items carry a fund percentage of their own and, when the fund's table
// asks for it, fifteen per cent of the fund's payments (under the new fund calculation a
// percentage of the proportioned fixed pay).
//
// Routines of fondi/quota_cassa_edile_cig that stages below the funds apply too, so they sit here,
// in the folder of the rules the stages share, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The working hours of the payslip's month by the employee's calendar (patron saint applied): the
// working days, holidays, 4 November and 'R' days at the payslip's daily hours, less the RETFIG
// rows. 0; 1 when the calendar archive cannot be opened (message shown, 0 hours).
int fnOreCalendarioAziendale(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                             const char* busta, char* ore);

}  // namespace kal::payslip
