#pragma once
// The report's notice of the previous-month sections that the payslip's CIG hours not authorised
// made: a CIG recovery item is never posted, the months it reopens are reported.

namespace kal::filing {

// Writes to the report the months for which a previous-month section was created because of the
// payslip's hours not authorised (evcig records with 'N' at 262 for the payslip's month).
void sbSegnalaMesePrecedenteCIG(const char* dipendente, int azienda, const char* busta);

}  // namespace kal::filing
