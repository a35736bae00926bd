#pragma once
// tcoass: the assistance contributions of the contracts, "/usr/pag/base/tcoass": the record kind
// 'A' at 0 and the record's number (2-byte integer, named by the payslip's new-adjustment data)
// at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tcoass {

inline constexpr Campo TA_TIPO{"TA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TA_CODICE{"TA_CODICE", 1, 2, TipoCampo::Intero, 0};
// The contribution-rate record (tcosol) of the contribution; 0 = none.
inline constexpr Campo TA_ALIQUOTA{"TA_ALIQUOTA", 43, 2, TipoCampo::Intero, 0};
inline constexpr Campo TA_CODICE_ENTE{"TA_CODICE_ENTE", 82, 4, TipoCampo::Testo, 0};
// 'S' = declared as a bilateral-body item ("9003").
inline constexpr Campo TA_DICHIARA_ITEM{"TA_DICHIARA_ITEM", 86, 1, TipoCampo::Testo, 0};
// The body code of a fixed part and its amount.
inline constexpr Campo TA_CODICE_QUOTA_FISSA{"TA_CODICE_QUOTA_FISSA", 167, 4, TipoCampo::Testo, 0};
inline constexpr Campo TA_QUOTA_FISSA{"TA_QUOTA_FISSA", 171, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TA_TIPO,        TA_CODICE,        TA_ALIQUOTA,
                                  TA_CODICE_ENTE, TA_DICHIARA_ITEM, TA_CODICE_QUOTA_FISSA,
                                  TA_QUOTA_FISSA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tcoass", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tcoass
