#pragma once
// The information items of the company declaration ("9001", "9002") that give INPS, for each
// authorised CIG or solidarity-fund event advanced in the payslip, the event's authorisation and
// its amount. They are declared but kept out of the worker reconciliation.

namespace kal::filing {

// Posts `codice` (4 characters) for the worker of `mtele` with `testo` (15 characters) as text,
// `codiceSecondario` (4) as its secondary code and `importo` (7-byte decimal) as the amount of
// the information sections. Nothing for a payslip that declares no event items (an additional
// payslip with a number, or one whose company, the run's, holds the base payslip).
void sbPostaVoceCodice(const char* parametri, const char* mtele, const char* busta,
                       const char* codice, const char* testo, const char* codiceSecondario,
                       const char* importo);

}  // namespace kal::filing
