#pragma once
// Whether a payslip's solidarity fund is of type "11" (the fund type at 84 of its record of
// "/usr/pag/base/fonsol").

namespace kal::filing {

// 1 when the fund type (2 characters at 84) of the fonsol record is "11"; else 0.
int fnIsFondoTipo11(const char* fondo);

// The company's fund (company number at 1 and fund code at 1189 of its payroll record
// `azienda`) for the payslip's INPS position (162): 0 when there is none. Otherwise the fund that
// the payslip's other data name for themselves (2-byte code at 215), when they name one, takes
// its place; when that fund cannot be read the result is 1 with `tipo11` untouched. Else
// `*tipo11` tells whether the fund in use is of type "11" (1) or not (0), and the result is 1.
int fnFondoSolidarietaBusta(const char* azienda, const char* busta, int* tipo11);

}  // namespace kal::filing
