#pragma once
// buscommit: the pay items of every payslip the engine finished, as the payslip's pay-item record
// ("pagbus02": 'C' and the payslip key, then the forty items), in the company's payroll folder
// "/usr/pag/<company>/buscommit". A payslip's record is replaced at each final recalculation and
// the month's records of an employee go when his last base or additional payslip of the month is
// deleted. Key 0: the payslip key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::buscommit {

inline constexpr Campo BC_TIPO{"BC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BC_ANNO{"BC_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_DIPENDENTE{"BC_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_MESE{"BC_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_GENERE{"BC_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BC_NUMERO{"BC_NUMERO", 8, 2, TipoCampo::Intero, 0};
// The rest of the pay-item record, byte for byte as the payslip's pay-item record holds it.
inline constexpr Campo BC_CAUSALI{"BC_CAUSALI", 10, 2038, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BC_TIPO,   BC_ANNO,   BC_DIPENDENTE, BC_MESE,
                                  BC_GENERE, BC_NUMERO, BC_CAUSALI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"buscommit", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::buscommit
