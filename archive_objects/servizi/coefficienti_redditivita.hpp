#pragma once
// The profitability coefficients of the flat-rate regime (law 190/2014, annex 4, as amended by
// law 145/2018): the share of revenue taken as income, by the economic activity's ATECO 2007
// code.

#include <string>
#include <string_view>

namespace kal::archivi {

// The coefficient in per cent of an ATECO code ("62.01.00" or "620100"; the points are
// optional); 0 for a code no group of the annex covers, or no code.
int coefficienteRedditivitaAteco(std::string_view codiceAttivita);

// The routine the flat-rate table asks: the coefficient into the 7-byte decimal at the start of
// the buffer; 1 when the activity has one, 0 (buffer untouched) when not.
int coefficienteRedditivita(std::string& codiceAttivita, std::string& buffer);

}  // namespace kal::archivi
