#pragma once
// The payroll tables of 2024 that an ordinary employee's payslip reads: pay-item definitions, the
// INPS contribution rates of the industry and commerce sector, the 2024 income-tax brackets, the
// general table and the empty tables the period load opens.

namespace kal::strumenti {

// Writes the tables into the data root made current; 0 done, non-zero on failure (told on the
// standard error). The general table "/usr/pag/base/tabe" is built anew with its record of the
// period, so this runs after the company's tables are written.
int scriviTabellePaghe2024();

// The DM10 code table's item under which the general table has the ordinary CIG the company
// advanced on an authorised event reclaimed (the worker's ordinary CIG benefit of the
// declaration).
inline constexpr const char* CODICE_CIGO_ANTICIPATA = "CIGO";

// The pay item of the company's share of the building workers' national health fund.
inline constexpr int CODICE_FONDO_SANITARIO_CASSA_EDILE = 80;

}  // namespace kal::strumenti
