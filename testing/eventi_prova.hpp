#pragma once
// Events of the payslip's event table ("eventi", kind 'A'), built from the catalogue's fields for
// the fixtures: every byte the test does not name is zero.

#include <string>

namespace kal::testing {

// An event with its code (EV_CODICE), its class (EV_MARCA: "MAL", "FES", ...), EV_GENERE, the pay
// item it moves (EV_CAUSALE, 0 for none) and its paid mark (EV_PAGATO_AZIENDA: 'S' when the
// company pays its hours, 'N' when not; left zero when not given).
std::string evento(int codice, const char* classe, char genere, int causale = 0,
                   char pagato = '\0');

// Adds such an event to the event table of the data root ("/usr/pag/base/eventi"); an event the
// record manager refuses fails the test.
void aggiungiEvento(int codice, const char* classe, char genere, int causale = 0);

}  // namespace kal::testing
