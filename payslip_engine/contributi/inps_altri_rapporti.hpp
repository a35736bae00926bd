#pragma once
// The INPS figures of a worker on leave (position '2') taken from the other relationships of the
// same person in the company: the employee records of the payslip's year under the same tax code
// and another employee code, and their payslips of the payslip's month of every kind carrying
// INPS figures (additional 'A', base 'B', severance 'C', 'I', 'L'). Also the position-2 passes of
// the 2022 exemption recovery, which clear the recovery rows and their log before looking at the
// other companies' payslips.

namespace kal::payslip {

struct CalcoloBustaContext;

// The month's INPS base of the other relationships (kinds A and B their "Imponibile INPS", the
// severance kinds their base at 437) becomes the payslip's contribution base (677), logged: the
// payslip's own items are then added to it by the valuation, and the base is carried into its
// INPS base. An employee archive that cannot be opened leaves the payslip's base at zero.
void sbImponibileINPSAltriRapporti(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, char* busta, char* altriDati,
                                   char* nuovoConguaglio);
// The month's INPS withholdings of the same payslips become the payslip's INPS withholding (705).
void sbContributoINPSAltriRapporti(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, char* busta, char* altriDati,
                                   char* nuovoConguaglio);

// The 2022 exemption recovery of a position-2 worker: items 10500 to 10503 (A) and 10504 to 10507
// (B) are removed and their log fields (377 to 380, 382 to 385) cleared; a September or October
// 2022 payslip that carries the recovery recomputes them from the person's first-half payslips
// in the other companies of the installation. 0 done; 1 when an employee archive of one of them
// cannot be opened (told).
int sbCalcoloPosizione2AltreAziendeA(CalcoloBustaContext* ctx, const char* ditta,
                                     const char* anagrafica, char* busta, char* altriDati,
                                     char* nuovoConguaglio);
int sbCalcoloPosizione2AltreAziendeB(CalcoloBustaContext* ctx, const char* ditta,
                                     const char* anagrafica, char* busta, char* altriDati,
                                     char* nuovoConguaglio);

}  // namespace kal::payslip
