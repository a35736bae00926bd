#pragma once
// acctfr: the company's severance-pay accrual records, "/usr/pag/<company>/acctfr", one record
// 'A' + year, with the months and the final-computation marks of the substitute tax on severance
// pay (advance and balance).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::acctfr {

inline constexpr Campo AT_TIPO{"AT_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AT_ANNO{"AT_ANNO", 1, 2, TipoCampo::Intero, 0};
// Month of the advance of the substitute tax.
inline constexpr Campo AT_MESE_ACCONTO{"AT_MESE_ACCONTO", 3, 2, TipoCampo::Intero, 0};
// Month of the balance of the substitute tax.
inline constexpr Campo AT_MESE_SALDO{"AT_MESE_SALDO", 26, 2, TipoCampo::Intero, 0};
// 'X' when the advance, resp. the balance, was computed in final form.
inline constexpr Campo AT_ACCONTO_DEFINITIVO{"AT_ACCONTO_DEFINITIVO", 70, 1, TipoCampo::Testo, 0};
inline constexpr Campo AT_SALDO_DEFINITIVO{"AT_SALDO_DEFINITIVO", 71, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    AT_TIPO, AT_ANNO, AT_MESE_ACCONTO, AT_MESE_SALDO, AT_ACCONTO_DEFINITIVO, AT_SALDO_DEFINITIVO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"acctfr", 128, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::acctfr
