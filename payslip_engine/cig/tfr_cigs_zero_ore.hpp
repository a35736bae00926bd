#pragma once
// The severance pay (TFR) of an employment that ends after a period of extraordinary wage
// supplement at zero hours: INPS bears the TFR accrued over that period. The period is the run
// of the month's periodic events of extraordinary CIG that ends at the termination (or at the
// sheet's reference day), with no hour worked and no other event; its TFR is the theoretical
// monthly base of the payslip, over the year's monthly pays, divided by the contract's TFR
// coefficient and by 2,000 hours, times the hours of the period.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The zero-hour period ending at the termination: -1 when every day of it carries only CIG
// events (the period holds), 0 otherwise; its hours (7-byte decimal) and first and last day
// (4-byte dates) into the outputs.
int fnPeriodoCigZeroOre(CalcoloBustaContext* ctx, char* ore, char* primoGiorno, char* ultimoGiorno);

// The theoretical TFR base of `ore` hours of the period into the target's TFR on CIG hours
// (other payslip data), logged; nothing without the calendar or the contract.
void sbImponibileTfrTeoricoCig(CalcoloBustaContext* ctx, const char* ore, const char* primoGiorno,
                               const char* ultimoGiorno, char* altriDati);

// -1 when the employee's attendance days from `primo` to `ultimo` hold no worked hours and only
// the events "CIG", "CIS", "FES" and "MAO"; 0 otherwise or when "pres" cannot be opened.
int fnPresenzeSoloEventiCig(CalcoloBustaContext* ctx, int32_t primo, int32_t ultimo);

// Walks back from `riferimento` through the consecutive periodic events of extraordinary CIG
// (CIGSS, CIGST, CGSFI, and CIGDE, whose period does not lengthen): -1 with the period when it
// holds, 0 otherwise (a derogation event gives 0 with its period).
int fnPeriodoEventiCig(CalcoloBustaContext* ctx, int32_t* primo, int32_t* ultimo,
                       int32_t riferimento);

// 1 with the period and the event record (of "/usr/pag/base/eventi") of the month's periodic
// event that contains `riferimento`; 0 when none (a summary, table or event that cannot be read
// is told).
int fnPeriodoEventoData(CalcoloBustaContext* ctx, int32_t* primo, int32_t* ultimo,
                        int32_t riferimento, char* evento);

// The workable days and hours of the month of the payslip's period end, from the day kinds of
// the month (`tipiGiorno[1]` the 1st).
void sbOreLavorabiliPeriodo(CalcoloBustaContext* ctx, const char* tipiGiorno, const char* ditta,
                            const char* anagrafica, const char* busta, char* giorni, char* ore);

// The theoretical monthly amount of the fixed elements `elementiFissi` for the workable days and
// hours, logged under `campoLog`; 1 when it is not zero.
int sbImponibileTfrTeoricoMese(CalcoloBustaContext* ctx, const char* anagrafica, const char* busta,
                               const char* elementiFissi, const char* giorni, const char* ore,
                               int campoLog, char* risultato);

}  // namespace kal::payslip
