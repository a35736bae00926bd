#pragma once
// The collaborator's earlier employments of the year, as the company keeps them
// ("/usr/sub/<company>/dipprec", records "N" of the year and the collaborator).

#include <functional>

namespace kal::collab {

// Hands each earlier employment of the year of the collaborator master `anagrafica` of company
// `ditta` to `visita`, in key order. An archive that cannot be opened is told (nothing visited).
void sbPerRapportiPrecedentiSub(int ditta, const char* anagrafica,
                                const std::function<void(const char*)>& visita);

}  // namespace kal::collab
