#pragma once
// The worker's code kept in his company's history of workers (the common folder's "stodip").

#include <string_view>

namespace kal::filing {

// Copies into `codice` (12 characters) the code that the history of company `azienda` keeps for
// the worker of fiscal code `codiceFiscale`, and answers true, when the history's data file
// exists, holds the worker and his code is filled; otherwise leaves `codice` as it is and
// answers false.
bool fnCodiceStoricoLavoratore(int azienda, std::string_view codiceFiscale, char* codice);

}  // namespace kal::filing
