#pragma once
// The 2024 regional surcharge of the sample's clerk of the year, FERRARI GIULIA (company 0002,
// employee 1), resident in Rome, Lazio: Lazio's table of 2024 for the December adjustment, and
// her region and municipality of residence in her master.

#include "platform/core/decimale.hpp"

namespace kal::strumenti {

// Lazio's code among the regions of the surcharge tables.
inline constexpr int REGIONE_LAZIO = 8;

// Lazio's regional surcharge on a 2024 income: 1.73 % to 15,000 and 3.33 % on each bracket above
// (15,000 to 28,000, 28,000 to 50,000, above 50,000); an income up to 28,000 pays 1.73 % on the
// whole, as the region left out its increase for it; an income above 28,000 and up to 35,000 has
// 60.00 off. Rounded to the cent.
core::Dec addizionaleRegionale2024(core::Dec imponibile);

// Writes Lazio's table of 2024 ("/usr/base/addreg", the euro table of the ordinary calculation,
// type 1) and sets her residence: Rome's name and Lazio in her master, with the ordinary type of
// the regional calculation. 0 done, 1 on failure.
int scriviAddizionaleRegionale2024();

}  // namespace kal::strumenti
