#pragma once
// The region of an Italian province, as the regional surtax tables number the regions: the codes
// of the tax certification's table, in alphabetical order, with the two autonomous provinces on
// their own (1 Abruzzo, 2 Basilicata, 3 Bolzano, 4 Calabria, 5 Campania, 6 Emilia-Romagna,
// 7 Friuli-Venezia Giulia, 8 Lazio, 9 Liguria, 10 Lombardia, 11 Marche, 12 Molise, 13 Piemonte,
// 14 Puglia, 15 Sardegna, 16 Sicilia, 17 Toscana, 18 Trento, 19 Umbria, 20 Valle d'Aosta,
// 21 Veneto).

namespace kal::labor::svc5 {

// The region code of the province whose two-letter abbreviation (capitals, as the registers
// keep them; "RM", "MI") starts `provincia`; 0 when it is blank or names no province. The
// provinces are those of ISTAT's list in force in 2024, with the four Sardinian ones abolished in
// 2016 still taken, since older registers may keep them.
int fnRiportaCodiceRegioneW32(const char* provincia);

}  // namespace kal::labor::svc5
