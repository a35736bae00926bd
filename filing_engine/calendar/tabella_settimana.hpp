#pragma once
// The week table of the weekly coverage: the day rows of one Sunday-to-Saturday week folded into
// one row per event kind, so that the week's pay, its event codes and the pay and hours of each
// kind can be read off at the end of the week.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// Rows of a week table: row i collects the days of kind bit i (0-31 low word, 32-49 high word).
constexpr int RIGHE_SETTIMANA = 50;

// Kind bits the weekly code treats apart.
constexpr int TIPO_MALATTIA = 14;
constexpr int TIPO_INFORTUNIO = 15;
constexpr int TIPO_DONAZIONE = 16;
constexpr int TIPO_CIG_ORDINARIA = 17;
constexpr int TIPO_CIG_STRAORDINARIA = 18;
constexpr int TIPO_LAVORO_DOMICILIO = 19;
constexpr int TIPO_SOLIDARIETA = 21;
constexpr int TIPO_MC1 = 22;
constexpr int TIPO_CIG_DEROGA = 23;
constexpr int TIPO_SOLIDARIETA_SLR = 27;

// The UniEmens event code (3 characters and terminator) of kind bit `bit`; "" outside 0-49.
const char* fnCodiceTipoEventoSettimana(int bit);

// Folds one day (a copy of its row) into the week table `tabella` (RIGHE_SETTIMANA rows).
// `data` is the day's day number; on a five-day week (`cinqueGiorni`) a Saturday whose day pay
// equals its event pay adds no pay, unless it is a holiday event day ('2').
void sbAggiungiGiornoSettimana(RigaEvento* tabella, RigaEvento giorno, int32_t data,
                               bool cinqueGiorni);

// The week's total day pay and event pay; a row whose two amounts differ by less than 0.005 first
// takes its event pay as day pay. Both 0 without a table.
void sbTotaliSettimana(RigaEvento* tabella, core::Dec* totaleGiorno, core::Dec* totaleEvento);

// 1 when a row of the table holds a kind of the masks (low and high word).
int fnSettimanaConEventi(const RigaEvento* tabella, uint32_t mascheraBassa, uint32_t mascheraAlta);

// The kinds (low word) fnIsSettimanaCigMesePrecedente looks for: CIG, solidarity and "SLR".
constexpr uint32_t TIPI_CIG_SETTIMANA = (1u << TIPO_CIG_ORDINARIA) |
                                        (1u << TIPO_CIG_STRAORDINARIA) | (1u << TIPO_SOLIDARIETA) |
                                        (1u << TIPO_CIG_DEROGA) | (1u << TIPO_SOLIDARIETA_SLR);

// 1 when the week of `data` (a day number) lies before the declaration month, not before the
// worker's hiring date, and holds a CIG or solidarity day ("CGO", "CGS", "SOL", "CGD") not
// excluded by qualifier bit 1 or, for declarations from March 2017, an "SLR" day of qualifier
// bit 8 not so excluded. The company record and payslip are not read.
int fnIsSettimanaCigMesePrecedente(const RigaEvento* tabella, const char* parametri,
                                   const char* azienda, const char* dipendente, const char* busta,
                                   int32_t data);

// Qualifier bits 14 and 21 of the first qualifier word.
uint32_t fnQualificatore14(uint32_t qualificatori);
uint32_t fnQualificatore21(uint32_t qualificatori);

}  // namespace kal::filing
