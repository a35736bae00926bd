#pragma once
// The contributions that the payslip's sector (tabae) and qualification name through their rate
// records (tcosol), declared under DM10 codes: the amounts the payslip engine stored per rate
// record in the payslip's further data, and the contributions computed on the payslip's
// contribution base. Records as in fondi_integrativi.hpp.

namespace kal::filing {

// The contributions of the sector's first ten bodies (tabae 243 + 4k) for payslips of kinds 'A'
// and 'B', from the payslip's further data (base 66 + 7k, contributions 136 + 7k and 324 + 7k); a
// body of section 142 is posted only with a base, computed on the pay difference when the
// company asks for it ('S' at 424). `azienda` is the company's payroll record, `dipendente` the
// employee record, `vociBusta` the payslip's pay-item record.
void sbPostaEntiTabae(const char* parametri, const char* mtele, const char* azienda,
                      const char* dipendente, const char* busta, const char* vociBusta,
                      const char* qualifica);

// The entry, for payslips of kinds 'A' and 'B': the rate record of the qualification (tabqu
// 1947), or else the sector's first one, decides whether the contributions are posted now
// (monthly) or, on a payment month, for the period.
void sbPostaContributiTcosol(const char* parametri, const char* mtele, const char* busta,
                             const char* qualifica);

// The further data's contributions of the sector's eight rate records (base 704 + 7k,
// contribution 1258 + 7k) under each rate record's code.
void sbPostaContributiTcosolAltriDati(const char* parametri, const char* mtele, const char* busta,
                                      const char* qualifica);

// The qualification's rate record flagged for the contribution base (1 at 53): its two codes
// with base x rate %, when the payslip's decimal at 1391 and the base are not zero.
void sbPostaContributiTcosolImponibile(const char* parametri, const char* mtele, const char* busta,
                                       const char* qualifica);

// On a payment month of the rate record, both kinds of posting for every payslip of the period.
void sbPostaContributiTcosolPeriodo(const char* parametri, const char* mtele, const char* busta,
                                    const char* tcosol);

}  // namespace kal::filing
