#pragma once
// The quantities a payslip of a company that keeps attendance is computed on: the attendance
// sheet of the payslip month and of the month before, with the sickness and injury statements
// and the waiting periods of the sickness items, are laid on two day tables and counted into the
// paid days and the pay quantity, the contribution quantity, the absence days of the month before,
// the worked weeks and the hours kept in the payslip's companion records.

#include <cstdint>

#include "payslip_engine/presenze/valori_presenze.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Values the payslip's attendance quantities (payslip, other data, the new-adjustment record and
// the SBuste record of the context). 0, or the answer of the reader that failed (its message was
// shown): the quantities then stay cleared, but the closing steps still run.
int sbValorizzaCausaliPresenze(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                               char* altriDati);

// Marks the days of the sickness statements of the payslip ("buste" kinds 'M' and 'N') and of the
// injury statements ("infor" kind 'I'): the covered period, the paid waiting days and the days of
// the further amounts. 1 when the archive cannot be opened (the message was shown), else 0.
int fnMarcaGiorniCertificatiMalattia(CalcoloBustaContext* ctx, GiornoPresenze* corrente,
                                     GiornoPresenze* precedente, const char* busta);
int fnMarcaGiorniCertificatiInfortunio(CalcoloBustaContext* ctx, GiornoPresenze* corrente,
                                       GiornoPresenze* precedente, const char* busta);

// Lays the employee's attendance sheet of one month on `tabella`: `modo` 'S' the payslip month,
// 'N' the month before (where the hours of the events the company does not pay are kept apart).
// 1 when "pres" cannot be opened (the message was shown), else 0.
int fnCaricaGiorniDaFoglioPresenze(CalcoloBustaContext* ctx, GiornoPresenze* tabella,
                                   int dipendente, int anno, int mese, char modo);

// 1 for a six-day week of a clerk paid by the month with a divisor of at least 22 who is not paid a
// fixed amount.
int fnOrarioSeiGiorniDivisore22(CalcoloBustaContext* ctx);
// The same week on a calendar that has Saturdays.
int fnOrarioSeiGiorniConCalendario(CalcoloBustaContext* ctx);

// 1 when `giorno` of the month is a rest day of the employee's rotation (the timetable of the
// month, shifted by the master's rotation start and the hiring day).
int fnGiornoRiposoCicloOrario(CalcoloBustaContext* ctx, const char* anagrafica, int anno, int mese,
                              int giorno);

// The employee's supplementary period of the payslip year (both dates or none).
void sbDatePeriodoSupplementare(CalcoloBustaContext* ctx, int32_t* inizio, int32_t* fine);

}  // namespace kal::payslip
