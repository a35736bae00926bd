#pragma once
// inail: the INAIL table of the payroll area, "/usr/pag/base/inail". Its records of kind 'E' name,
// for a company and a table code (the payslip's INAIL position), the company's insurance position
// with INAIL: the position number (8 characters) and its control code (2 characters), by which the
// company's INAIL archives of the labour area ("/usr/lav/<company>/inailc", "inailv", "inailp",
// "inailvt") are keyed. Key 0: kind, company, table code, and a number (0 for the position).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::inail {

inline constexpr Campo IN_TIPO{"IN_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo IN_DITTA{"IN_DITTA", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo IN_TABELLA{"IN_TABELLA", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo IN_POSIZIONE{"IN_POSIZIONE", 5, 8, TipoCampo::Testo, 0};
inline constexpr Campo IN_DESCRIZIONE{"IN_DESCRIZIONE", 13, 40, TipoCampo::Testo, 0};
inline constexpr Campo IN_NUMERO{"IN_NUMERO", 332, 2, TipoCampo::Intero, 0};
inline constexpr Campo IN_CONTROLLO{"IN_CONTROLLO", 366, 2, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {IN_TIPO,        IN_DITTA,  IN_TABELLA,  IN_POSIZIONE,
                                  IN_DESCRIZIONE, IN_NUMERO, IN_CONTROLLO};
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(332)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"inail", 512, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// 'S': the position's premium stays out of the wage-cost survey. Outside the field list.
inline constexpr Campo IN_ESCLUSO_RILIEVO{"IN_ESCLUSO_RILIEVO", 445, 1, TipoCampo::Testo, 0};

}  // namespace kal::pds::inail
