#pragma once
// The sample's tax year of one clerk, FERRARI GIULIA (company 0002, employee 1, in Rome): her
// attendance sheets of the months other than March 2024, her 2023 surcharges withheld in
// instalments from March, her 730/2024 refund paid in July, for the payslips of January to
// November 2024 that the payslip engine's batch run computes month by month and her December
// with the year-end adjustment.

namespace kal::strumenti {

inline constexpr int DITTA_IMPIEGATA = 2;
inline constexpr int DIPENDENTE_IMPIEGATA = 1;
inline constexpr int ANNO_IMPIEGATA = 2024;

// The national public holidays of 2024 that fall on a working day of her week (Monday to
// Friday): her sheet holds no hours on them.
bool festivoInfrasettimanale2024(int mese, int giorno);

// The national holidays of 2024 that fall on a Sunday, whose further day's pay her sheet carries
// on the Sunday's holiday event.
bool festivoDomenicale2024(int mese, int giorno);

// Writes her days of every month of 2024 but March (eight hours on each working day, none on the
// rest days and the public holidays, the holidays on their events; the two holiday events and
// the pay item of a Sunday holiday's further day go into the shared tables) and each month's
// attendance summary with her timetable,
// beside the company's March; the company's 13th month paid with December's base payslip and
// its adjustment taking the base payslip's own income and days, her 13th accrued by the month;
// then her 2023 surcharges' plans, Lazio's 2024 table with her residence, and her 730-4. 0 done,
// 1 on failure.
int scriviAnnoImpiegata2024();

// The monthly update after the engine's run of a month: her payslips of the month, as the
// archive holds them, carried onto her numeric card of the year by the engine's posting (a
// payslip already carried is left alone). 0 done (also with no payslip of the month), 1 when a
// posting failed or the payslip archive cannot be read.
int riportaMeseImpiegataSuNumerica(int mese);

}  // namespace kal::strumenti
