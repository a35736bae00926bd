#pragma once
// The employee records of one worker in a company's employees archive: the same person (tax
// code) may hold several employments, each under its own employee number, in the records of a
// year.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

// Hands `visita` every employee record ('A') of the year `anno` whose worker is `persona` (tax
// code), in key order. `dip` is the company's employees archive, opened, with the worker key
// selected.
void fnScorriRapportiLavoratore(isam::ArchivioAperto& dip, int anno, std::string_view persona,
                                const std::function<void(const char* record)>& visita);

// The employee numbers of the person's earlier relations in company `azienda` in the year of the
// master `anagrafica`: same fiscal code, another number, left (status '3') and hired not after
// the master. None when the employees archive cannot be opened.
std::vector<int> fnRapportiPrecedentiLavoratore(int azienda, const char* anagrafica);

}  // namespace kal::payslip
