#pragma once
// cigsol: the CIG and solidarity data of a payslip's pay item, one record per payslip and item,
// "/usr/pag/<company>/cigsol"; key 'A', the payslip key (year, employee, month, kind, number) and
// the pay-item code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cigsol {

inline constexpr Campo CS_TIPO{"CS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CS_ANNO{"CS_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_DIPENDENTE{"CS_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_MESE{"CS_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_GENERE{"CS_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo CS_NUMERO{"CS_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_CAUSALE{"CS_CAUSALE", 10, 2, TipoCampo::Intero, 0};
// Days of the event in the payslip.
inline constexpr Campo CS_GIORNI_EVENTO{"CS_GIORNI_EVENTO", 142, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {CS_TIPO,   CS_ANNO,   CS_DIPENDENTE, CS_MESE,
                                  CS_GENERE, CS_NUMERO, CS_CAUSALE,    CS_GIORNI_EVENTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cigsol", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cigsol
