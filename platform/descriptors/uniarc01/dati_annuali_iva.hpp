#pragma once
// Layout 36 of "UniArc01": the annual data of the VAT codes, archive "<data root>/Cont/Base/CivaAn"
// shared by every company. Kind "A": for a VAT code and tax year the code that links it to that
// year's annual VAT return; kind "B": records by year under VAT code 0. Keys: 0 kind, VAT code,
// year; 1 kind, year, VAT code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::dati_annuali_iva {

inline constexpr int LAYOUT = 36;
inline constexpr Campo CIVANTIPORECORD{"CIVANTIPORECORD", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVANCODICEIVA{"CIVANCODICEIVA", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo CIVANANNO{"CIVANANNO", 5, 4, TipoCampo::Long, 0};
inline constexpr Campo CIVANCODDICHIVA{"CIVANCODDICHIVA", 9, 10, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {CIVANTIPORECORD, CIVANCODICEIVA, CIVANANNO, CIVANCODDICHIVA};
inline constexpr ParteChiave tipo = parteTesto(CIVANTIPORECORD.offset, CIVANTIPORECORD.lunghezza);
inline constexpr ParteChiave chiave0[] = {tipo, parteLong(CIVANCODICEIVA.offset),
                                          parteLong(CIVANANNO.offset)};
inline constexpr ParteChiave chiave1[] = {tipo, parteLong(CIVANANNO.offset),
                                          parteLong(CIVANCODICEIVA.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};
inline constexpr Tracciato tracciato{"CivaAn", 64, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::dati_annuali_iva
