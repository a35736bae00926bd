#pragma once
// The codes that the exemption computations declare for a worker with the qualification of the
// payslip: "M431", "M472" and "M543". The qualification is read from "/usr/pag/base/tabqu" in the
// version of the payslip's contract date and renewal; a worker suspended for Covid has the amount
// declared again, with the opposite sign, under the code of the INPS position.
//
// Records: the run's parameters, the worker's declaration record (mtele "DC"), the payslip
// (2,048 bytes: date at 33, INPS position number at 162, qualification at 1747) and its renewal
// data (the pair at 166 and 168; may be null). Amounts are 7-byte decimals.

namespace kal::filing {

// Posts `codice` (4 characters) with `importo`, the days and base of the payslip and its
// qualification. The table reader's result (0 or below) when the qualification is not found;
// otherwise the result of the Covid posting, or 0 when the worker is not suspended.
int fnPostaCodiceConQualifica(const char* parametri, const char* mtele, const char* busta,
                              const char* nuovoConguaglio, const char* codice, const char* importo);

// fnPostaCodiceConQualifica with "M472" and with "M543".
int fnPostaM472(const char* parametri, const char* mtele, const char* busta,
                const char* nuovoConguaglio, const char* importo);
int fnPostaM543(const char* parametri, const char* mtele, const char* busta,
                const char* nuovoConguaglio, const char* importo);

}  // namespace kal::filing
