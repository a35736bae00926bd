#pragma once
// What the attendance sheet gives the fixed pay and the TFR base of a payslip worked down on the
// theoretical month: the hours of the working days of the period, the TFR quota of the days and
// hours of the wage-supplement and protected-leave events, and the TFR quota of the solidarity
// days.

namespace kal::payslip {

struct CalcoloBustaContext;

// The hours of the working days ('N') of the payslip's period into `totale` (7-byte decimal): the
// ordinary hours and the hours of the sickness and injury absences. The period dates are set
// first. -1 after the scan; 0 when "pres" cannot be opened (message shown, total 0).
int fnOreGiorniLavorativiPresenze(CalcoloBustaContext* ctx, char* totale);

// 1 when the event's pay item is a leave whose hours keep their TFR (CONOR, CMCIN, ALCIN, DOSAN,
// DOSAH, MCAREN, HANDIC, ASHAND, FAHAN1, FAHAN2, FIHAN1, CDVVGG, CDVVHH); 0 otherwise or when
// the event or its item cannot be read.
int fnEventoPersonalizzazioneTfr(int codice);

// The TFR quota of the sheet's wage-supplement and protected-leave events ("Quota TFR Evento")
// and of the solidarity days ("Quota TFR solidarietà"), added to the TFR base of the elements
// (payslip 538) and to the TFR taxable (663). `orario` and `giornaliera` are the hourly and daily
// pays (7-byte decimals); a missing daily pay adds nothing for the workers valued by the day.
void sbQuotaTfrEventiPresenze(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                              const char* orario, const char* giornaliera);
void sbQuotaTfrSolidarietaPresenze(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                                   const char* orario, const char* giornaliera);

}  // namespace kal::payslip
