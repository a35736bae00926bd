#pragma once
// The family-allowance days of a payslip made from the attendance sheet, counted week by week: a
// week whose worked hours reach the weekly threshold gives six days, another week the days
// worked or covered by a protected absence; a month whose hours reach the monthly threshold, or
// whose every week reached its threshold, gives 26 days.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The running counters of one week of the sheet.
struct SettimanaAssegni {
    core::Dec ore;                           // hours of the week's days within the payslip's period
    core::Dec orePrima;                      // hours of the week's days before the period
    core::Dec oreStraordinario;              // overtime hours, run on over the month by the caller
    int giorni = 0;                          // days counted within the period
    int giorniPrima = 0;                     // days counted before the period (and before hiring)
    int coperti = 0, assenze = 0;            // covered absences and plain absences
    int copertiPrima = 0, assenzePrima = 0;  // the same before the period
    int stato = -1;  // -1 nothing seen, 1 a day counted, 0 a working day that did not count
};

// Sets the family-allowance days of the context's payslip (69) for an attendance-sheet company.
// `altriDati` is not used. 0.
int fnContaGiorniLavorativiMese(CalcoloBustaContext* ctx, char* altriDati);

// Counts the sheet days from `primo` to `ultimo` (day numbers) of week kind `tipo` ('I' first,
// 'T' following, 'F' cut at the period end) into `s`, the period running from `inizioPeriodo`.
// -1; 0 when "pres" cannot be opened (told; nothing counted).
int fnContaGiorniSettimanaPresenze(CalcoloBustaContext* ctx, char tipo, int32_t primo,
                                   int32_t ultimo, int32_t inizioPeriodo, int32_t finePeriodo,
                                   SettimanaAssegni* s);
// The allowance days the week gives; `raggiunta` becomes 1 when its hours reach the threshold.
int fnGiorniSettimanaAssegni(CalcoloBustaContext* ctx, char tipo, const SettimanaAssegni& s,
                             int32_t finePeriodo, int* raggiunta);
// 1 when the sheet day (record of "pres") counts for the allowance; the counters of the week are
// updated.
int fnValutaGiornoPresenzeAssegni(CalcoloBustaContext* ctx, const char* giorno, core::Dec* ore,
                                  core::Dec* oreStraordinario, int* coperti, int* assenze,
                                  int* stato);
// 1 when the sheet holds the payslip employee's day `data` and that day counts.
int fnGiornoPresenzeContaAssegni(CalcoloBustaContext* ctx, int32_t data);
// The nearest day on or after (`avanti` 1) or on or before (0) `data` whose calendar kind closes
// a week ('D' Sunday, 'E' holiday on a Sunday), into `risultato`.
void sbFineSettimanaCalendario(CalcoloBustaContext* ctx, int32_t data, int32_t* risultato,
                               int avanti);
// The allowance days of a stored payslip `busta` of another period (2,048 bytes; its field 69 is
// rewritten in the buffer): the month of that payslip is counted on its own records inside a
// context saved before and put back after, so that the payslip being computed is left as it was.
// `giorniCig` receives the allowance days its wage-supplement items carry (of the cigsol archive
// of company `azienda`, 0 the work copy), or its field 2008 on an older release.
int fnGiorniAssegniBustaPeriodo(CalcoloBustaContext* ctx, int azienda, char* busta,
                                int16_t* giorniCig);
// The allowance days (69) of the employee's other base payslips of the month before this one.
int fnTotaleGiorniAssegniAltreBuste(const char* busta, CalcoloBustaContext* ctx);
// The hours (39) of the same payslips into `totale`.
void sbTotaleOreAltreBuste(const char* busta, core::Dec* totale);

}  // namespace kal::payslip
