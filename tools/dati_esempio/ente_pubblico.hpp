#pragma once
// The sample installation's public body, company 0005: a consortium of municipalities in Tivoli
// declaring its staff in the public-sector list of the UniEmens file (the former INPDAP funds),
// with a clerk on the local authorities' pension fund (CPDEL), the severance fund of those hired
// before 2001 (TFS) and the credit fund, whose March 2024 payslip is left to the payslip engine.

#include <cstdio>
#include <string>

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The consortium as the installation holds it.
generatore::Azienda aziendaEntePubblico();

// The payroll's sector of the consortium's staff, whose rows carry the public funds.
inline constexpr int SETTORE_ENTE_PUBBLICO = 50;

// Writes the consortium after the other companies: its master records and folders, its
// contract, its record of the public-sector declarants, the clerk's public-sector data and the
// signatory of its declarations. 0 done, 1 on failure.
int scriviEntePubblico();
// The contract's level with its monthly minimum, the sector with the public funds' rows, the
// clerk's sector and presumed income and the qualification without INPS's private rates: written
// once the payroll and INPS tables are. 0 done, 1 on failure.
int scriviEntePubblico2024();

// What the consultant enters in the declaration editor once the month's public-sector run has
// built the clerk's March 2024: his February 2024 declared again (an earlier period, replacing
// the one sent), modelled on the month's period. Prints the period with its outcome; 0 done, 1
// when the month's period is not there or the record cannot be written.
int scriviPeriodoPrecedenteEntePubblico(const std::string& radice, std::FILE* out);

}  // namespace kal::strumenti
