#pragma once
// The DM10 code under which the additional contribution of a CIG event, or of a solidarity-fund
// allowance, is declared. Records: the "evcig" event, the company's payroll record, record 1 of
// the code table "/usr/pag/base/tabe", the employee's contract record of "/usr/pag/base/tabco" and
// the worker's solidarity-fund record ("/usr/pag/base/fonsol").

namespace kal::filing {

// The code of a CIG event of kind 1, 2, 5 or 11 into `codice` (4 characters; blanks when none),
// by whether the event is authorised ("X" at 265) and asks for the authorisation item ("S" at
// 257). 1 when a code was set, 0 for a blank code or another kind.
int fnCodiceContributoAddizionaleCig(const char* evento, const char* azienda, const char* tabe,
                                     const char* contratto, char* codice);

// The code of an authorised allowance of kind 9 or 13 that asks for the authorisation item: the
// fund's code (238 for kind 9, 242 for kind 13), "A107" for contribution type "16", the fund's
// code 155 bytes further on under the single 2022 ceiling. 1 when a code was set, else 0.
int fnCodiceContributoAddizionaleFondo(const char* evento, const char* fondo, char* codice);

}  // namespace kal::filing
