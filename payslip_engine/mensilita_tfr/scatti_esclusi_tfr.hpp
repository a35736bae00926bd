#pragma once
// The seniority increments ("Scatti") an employee excludes from the TFR base ("Escludi da TFR"):
// the share of each earlier payslip's increments, proportioned to the time the payslip paid, and
// its total over the months of 2018 before the payslip in work, taken back by the year-end TFR.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when one of the stored items is of the group: 0 sickness and injury statements (MCAREN,
// INFED..., INFGA...), 1 other TFR indemnities (ASTFRP, ASTFR...); else 0.
int fnBustaHaCausaliGruppo(const char* causali, int gruppo);

// The competence month of a payslip: the month before when the company's payslips pay it.
void sbMeseAnnoCompetenza(const char* ditta, const char* busta, int* mese, int* anno);

}  // namespace kal::payslip
