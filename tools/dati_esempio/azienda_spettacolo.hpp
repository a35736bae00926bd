#pragma once
// The sample installation's fourth company, a concert production company: company 0004 with an
// orchestra player insured with the entertainment workers' pension fund (the former ENPALS fund,
// FPLS), whose March 2024 payslip is left to the payslip engine.

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The company as the installation holds it.
generatore::Azienda aziendaSpettacolo();

// The sample's lyric company, company 0006: an orchestra player first insured with the fund
// before 1996, whose attendance of March 2024 the company keeps; his payslip is left to the
// payslip engine.
generatore::Azienda aziendaLirica();

// The payroll's sector of the entertainment workers, whose contribution row of the fund the
// worker's master names.
inline constexpr int SETTORE_SPETTACOLO = 40;

// Rewrites the qualification's INPS rates for workers whose pension goes to a fund of the
// sector's rows: the qualification's total `totale` and no pension rate of INPS's own (the
// worker owes INPS nothing). 0 done, 1 on failure.
int aliquoteSenzaPensione(int codiceQualifica, core::Dec totale);

// Writes the company into the installation made current, after the other companies: its master
// records and folders and its contract. 0 done, 1 on failure.
int scriviAziendaSpettacolo();
// Writes the lyric company after the concert company: its master records and folders, the
// "keeps attendance" mark, the player's sheet and summary of March 2024 and the timetable.
// 0 done, 1 on failure.
int scriviAziendaLirica();
// The contract's levels with their monthly minimums, the fund's 2024 table and sector row, the
// workers' part in the fund and the qualifications' INPS rates without the pension: written once
// the payroll and INPS tables are (they rewrite the sector table, every master's kind of pay and
// every qualification's rate). 0 done, 1 on failure.
int scriviSpettacolo2024();

}  // namespace kal::strumenti
