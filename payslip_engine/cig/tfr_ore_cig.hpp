#pragma once
// The severance pay (TFR) that accrues on the hours of extraordinary wage supplement and is borne
// by INPS: the hours of the payslip's CIGST, CIGSS and CGSFI items linked to an event of reason
// "54", valued at the hourly pay and divided by the contract's TFR coefficient, net of the
// payslip's pension-fund part. Also the reading of the wage-supplement event linked to a pay item.

namespace kal::payslip {

struct CalcoloBustaContext;

// The event linked to a pay item of the payslip. For the solidarity items (SOLID*, SOLFIG) the
// number (1-4) of the RBuste link that carries the item, -1 when none; for the others the read of
// the payslip's link in the work archive evcigbs (1 found, 0 not, -1 archive missing). With
// `evento` given, the event itself is read from "evcig" of the current payroll folder (year and
// month of the payslip, its INPS position and the link's event number): -1 when missing. -1 also
// when the item has no definition.
int fnLeggiEventoCIG_AssociatoAllaCausale(int azienda, int causale, const char* busta, int modo,
                                          const char* rbuste, char* evento);
// The same, with the links read from the work archive evcigbs that `annoArchivio` names as its
// path routine does: 0 the work copy in the temporary folder, a company code that company's copy.
int fnLeggiEventoCIG_AssociatoAllaCausaleExt(int azienda, int causale, const char* busta, int modo,
                                             const char* rbuste, char* evento, int annoArchivio);

// The quota on `oreCig` hours into the other data (logged).
void sbCalcolaQuotaTfrCig(CalcoloBustaContext* ctx, const char* oreCig, char* busta,
                          char* altriDati);
// The payslip's quota: nothing without the work archive evcigbs or without such hours.
void sbQuotaTfrOreCig(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
