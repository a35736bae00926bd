#pragma once
// The limit of 400 days of effective work in the three years before each working day
// (DL 76/2013) for the employees the master marks (530 'S', not 1614 'S'): while the attendance
// sheet of a base payslip is imported the engine counts the days worked in the three years before
// the payslip period, moves the window along the sheet's days, warns once the count passes 400
// and, after the import, tells how many days remain. Only days from 29 June 2013 count.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int LIMITE_GIORNATE_TRIENNIO = 400;

// Adds to `contatore` the worked days of the window from the payslip period's start moved back
// three years (not before 29 June 2013) to the day before the start. 1 while the count is at most
// 400; 0 after the warning with the day on which the count passed it.
int fnGiornateTriennioPrecedente(CalcoloBustaContext* ctx, const char* busta, int* contatore);
// Moves the window to `giorno` (day number): a day with hours enters, the day three years before
// leaves when it was a worked day of an employment of this worker. Same answer; the warning shows
// `giorno`.
int fnGiornateTriennioGiorno(CalcoloBustaContext* ctx, const char* busta, core::Dec ore,
                             int32_t giorno, int* contatore);
// The warning of the passed limit, with the day of the work that passed it. 0.
int sbAvvisoLimiteGiornate(int32_t data);
// The days worked and the days left before the limit at a date. 0.
int sbAvvisoGiornateResidue(int32_t data, int giornate, int residue);

// The tracking as the attendance import drives it: started before the sheet's days, fed with each
// working day with hours (a sheet record), asked for the count at the end; the limit step shows
// the days left unless the limit was already passed.
void sbAvviaGiornateTriennio(CalcoloBustaContext* ctx);
void sbGiornoGiornateTriennio(CalcoloBustaContext* ctx, const char* giorno);
int fnGiornateTriennioContate(CalcoloBustaContext* ctx);
void sbLimiteGiornateTriennio(CalcoloBustaContext* ctx, int giornate, int residue);

}  // namespace kal::payslip
