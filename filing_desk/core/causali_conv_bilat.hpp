#pragma once
// The special bilateral-convention causals: ten codes the UniEmens file declares in this fixed
// order after the ordinary causals of INPS's table, and that the convention rows accept even when
// the table does not know them.

#include <string>
#include <string_view>
#include <vector>

namespace kal::desk {

// The list, built on first use and kept: "ART2", "META", "METB", "METC", "METD", "METE", "METF",
// "EBMQ", "FAVA", "FASF".
const std::vector<std::string>& fnCausaliConvBilatSpeciali();
// True when the code is one of the list (exact, case-sensitive).
bool fnIsCausaleConvBilatSpeciale(std::string_view codice);

}  // namespace kal::desk
