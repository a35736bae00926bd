#pragma once
// covip: the register of the complementary-pension forms, "/usr/lav/base/covip": the record type
// ("A"), the form's kind letter (the look-up describes the form by it) and the form's code, a
// whole number of up to four digits, the key with the type. Record length chosen here: the
// register carries nothing more that the desk reads.
#include "platform/descriptors/tracciato.hpp"
namespace kal::pds::covip {
inline constexpr Campo TR{"TR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo COV_TIPO_FORMA{"COV_TIPO_FORMA", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo COD{"COD", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo campi[] = {TR, COV_TIPO_FORMA, COD};
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"covip", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace kal::pds::covip
