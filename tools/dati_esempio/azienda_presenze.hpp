#pragma once
// The sample installation's second company, which keeps attendance: company 0002 with its three
// clerks' attendance sheet of March 2024 (sickness, holidays, overtime, a week of ordinary CIG and
// a month under a solidarity contract), the month's attendance summaries, the attendance events
// and their pay items, the clerks' timetable, and the company's two authorised wage-supplement
// events with the workers enrolled in them; and the sample's foundry, company 0007, whose clerk's
// ordinary CIG of March INPS pays directly.

#include <array>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/record.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The company as the installation holds it (the payslips are left to the payslip engine).
generatore::Azienda aziendaPresenze();

// The attendance events of the sheet, by code.
inline constexpr int EVENTO_STRAORDINARIO = 10;
inline constexpr int EVENTO_FERIE = 20;
inline constexpr int EVENTO_MALATTIA = 30;
inline constexpr int EVENTO_CIG_ORDINARIA = 40;
inline constexpr int EVENTO_SOLIDARIETA = 50;
inline constexpr int EVENTO_CIG_PAGAMENTO_DIRETTO = 41;

// The clerks' timetable: eight hours from Monday to Friday.
inline constexpr int ORARIO_CINQUE_GIORNI = 2;

// The company's wage-supplement events of March 2024, by number.
inline constexpr int EVENTO_CIG_SETTIMANA = 1;
inline constexpr int EVENTO_CONTRATTO_SOLIDARIETA = 2;
// The wage-supplement type of an ordinary CIG whose allowance INPS pays the worker directly.
inline constexpr int TIPO_CIGO_PAGAMENTO_DIRETTO = 6;

// Writes the company into the installation made current, after the first company: its master
// records and folders, the "keeps attendance" mark of its master, the sheet, the summaries, the
// timetable, the event table and the wage-supplement events. 0 done, 1 on failure.
int scriviAziendaPresenze();

// The sample's foundry (company 0007), which keeps attendance too, and its clerk's ordinary CIG
// of March 2024 paid directly by INPS.
generatore::Azienda aziendaCigDiretta();

// Writes the foundry after the attendance company, whose timetable and event table it shares:
// its master records and folders, its clerk's sheet and summary, the CIG event with the clerk
// enrolled, his supplementary data for the direct payment. 0 done, 1 on failure.
int scriviAziendaCigDiretta();

// The pay items the attendance events produce (the sickness at the company's charge, the
// contract's daytime overtime, ordinary CIG, the solidarity integration, the hours of a CIG INPS
// pays directly) and the solidarity contract's table, beside the payroll tables' own: written
// once those are. 0 done, 1 on failure.
int scriviVociPresenze2024();

// The "keeps attendance" mark of a company's master, with the employees it counts. 0 done, 1 on
// failure.
int segnaPresenzeDitta(int codice, int addetti);

// A timetable of the payroll: its code, its calendar, its daily hours and the hours of each
// weekday, Monday first.
pds::Record orarioSettimanale(int codice, int calendario, int oreGiornaliere,
                              const std::array<int, 7>& oreGiorno);

// A day of March 2024 of a worker's attendance sheet without events: its ordinary hours, and
// whether it is a rest day of his timetable.
pds::Record giornoFoglioMarzo2024(int dipendente, int giorno, int oreOrdinarie, bool riposo);

// A worker's attendance summary of March 2024: his timetable and the hours he worked.
pds::Record riepilogoMarzo2024(int dipendente, int codiceOrario, core::Dec oreLavorate);

}  // namespace kal::strumenti
