#pragma once
// Whether a figurative CIG event (kinds 6, 7 and 8, the ordinary, extraordinary and derogation
// supplement that the fund extends) is to be counted. Event records are "evcig" records.

namespace kal::filing {

// 1 for an event of kind 8 of March, April or May 2020 whose fund-extension flag (806) is "S"
// and whose contribution type (659) is blank; else 0.
int fnIsCasoSpecialeMarzoMaggio2020(const char* evento);

// 1 unless the event is of kind 6 or 7 without "S" at 806, or of kind 8 without "S" at 806 or
// in the special case of March to May 2020.
int fnIsEventoFigurativoValido(const char* evento);

}  // namespace kal::filing
