#pragma once
// Payroll services of the paternity and parental leave reformed in August 2022.
//
// From 13 August 2022 the compulsory paternity leave of ten days (art. 27-bis of Legislative
// Decree 151/2001, as introduced by Legislative Decree 105/2022) and the parental leave
// indemnified at 30 % up to the child's 12th year replace the earlier rules; from 1 January 2023
// one month of parental leave up to the child's 6th year is indemnified at 80 % (Budget Law
// 2023, Law 197/2022, art. 1 par. 359). The monthly declaration gives each of these leaves its
// own reporting codes, so the payroll tells them apart by the pay item.
//
// A leave item is a definition of the pay-item table ("/usr/pag/base/causa") whose
// personalisation (6 characters at 133) begins with "CONOR" (leave indemnified on behalf of
// INPS; the sixth letter only says whose tax code the row carries: E or 1 the first person, 2
// to 5 the others). Its declaration code (4 characters at 57) says which leave it pays:
//   "L327" compulsory paternity leave;
//   "L062" ordinary parental leave (30 %; code L062 up to the 6th year, L320 from 6 to 12);
//   "L322" parental leave from the 6th to the 12th year;
//   "L324" parental leave of the children who were under 8 when the rules changed (L324 up to
//          the 8th year, L326 from 8 to 12);
//   "L328" the month of parental leave at 80 %.
// The five classes do not overlap: an item belongs to one at most. An item whose definition is
// missing, or cannot be read, belongs to none.

namespace kal::labor::svc5 {

// Non-zero (1) when the new rules apply to the month (1-12) of the year: from August 2022, the
// month in which they came into force. 0 for earlier months and for a month out of range.
int NuovoCongedoPaternita_fnAttivaCalcoloW32(int mese, int anno);

// Non-zero (1) when the pay item `codice` is a leave item of the class named; else 0.
int NuovoCongedoPaternita_fnIsCausalePaternitaW32(int codice);
int NuovoCongedoPaternita_fnIsCausale_CONORE_L062_W32(int codice);
int NuovoCongedoPaternita_fnIsCausale_6_12_AnniW32(int codice);
int NuovoCongedoPaternita_fnIsCausale_8_12_AnniW32(int codice);
int NuovoCongedoPaternita_fnIsCausalePerc80W32(int codice);

// Non-zero (1) when the month of parental leave at 80 % of pay per child, up to the child's 6th
// year, applies to the month (1-12) of the year: from January 2023. 0 for earlier months and for a
// month out of range.
int Giorni80RMG_fnAttivaCalcoloW32(int mese, int anno);

// The child's tax code entered for the leave item `codice` into `codiceFiscale` (16 characters,
// no terminator, blank when there is none): the new-adjustment record's (AB_PRIMO_ASSISTITO) for
// a CONORE item, the S record's four codes for CONOR2 to CONOR5. Non-zero (1) when a code was
// found; 0 for any other item, a definition that cannot be read, a missing record or a blank code.
int NuovoCongedoPaternita_fnCodiceFiscaleDaCausaleConoreW32(int codice,
                                                            const char* nuovoConguaglio,
                                                            const char* sbuste,
                                                            char* codiceFiscale);

// The class of a leave item, for callers that branch on it: read once, it answers the five
// tests above together. The second form classes a definition the caller has already read.
enum class ClasseCongedo { Nessuna, Paternita, Conore_L062, Anni_6_12, Anni_8_12, Perc80 };
ClasseCongedo fnClasseCongedoCausale(int codice);
ClasseCongedo fnClasseCongedoDefinizione(const char* definizione);

}  // namespace kal::labor::svc5
