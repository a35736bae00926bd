#pragma once
// The employers' association code of a collective contract, as the union representation of the
// company declaration declares it.

namespace kal::labor::svc5 {

constexpr int LUNGHEZZA_CODICE_ASSOCIAZIONE = 6;

// The association code of the contract into `codice` (6 characters) from `campoContratto`, the
// contract table's association field (6 characters at 1662 of a "/usr/pag/base/tabco" record of
// kind '1'): the field as the table keeps it, blank when the contract names no association.
// Nothing is written when either argument is missing.
void sbRiportaCodiceConfindustriaW32(const char* campoContratto, char* codice);

}  // namespace kal::labor::svc5
