#pragma once
// A domestic worker's INPS contributions, which are hourly amounts by band of hourly pay (bands 1
// to 3 of the domestic-work contract table, band 4 for weeks over 24 hours), on the hours of each
// week of the month; and the hours of the rows of the domestic workers' fund (FIDALL, FIDALT,
// FIDALD).

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Runs on every base payslip; for a domestic worker with his supplementary master and the
// contract table of the year, values the reference hourly pay (board and lodging and the
// thirteenth month included), splits the month's hours by week and band, accumulates each band's
// contributions into the payslip's R data, the additional contribution into the new-adjustment
// data, and sets the hours of the fund's rows.
void sbCalcolaFidalVitall(CalcoloBustaContext* ctx);

// The hours of the notice and untaken-holiday items of the payslip (NGOFE..., PREAV...) into
// `ore`, and their band into `fascia` (0 none): by the master's hours rule, by the hourly pay
// `retribuzioneOraria` against the table's bands.
void fnPreavvisoFerieTabco(CalcoloBustaContext* ctx, const char* busta, const char* anagrafica,
                           core::Dec retribuzioneOraria, core::Dec* ore, int* fascia);

}  // namespace kal::payslip
