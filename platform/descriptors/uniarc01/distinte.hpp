#pragma once
// "CNTDIS", layout 29: the remittance lists of one company, archive "Cont/<company>/CNTDIS": the
// record kind (one letter per kind of list), the year and the number, the company-address choice,
// the VAT-number priority, the customer's other-destination address, and the formats of the
// credit-transfer and RID files. The suite's registries give the field names and codes, not their
// places: these are this system's. Key 0: kind, year, number.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::distinte {

inline constexpr int LAYOUT = 29;
inline constexpr Campo CNTDISTREC{"CNTDISTREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTDISANNO{"CNTDISANNO", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTDISNUMERO{"CNTDISNUMERO", 5, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTDISINDAZ{"CNTDISINDAZ", 9, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTDISPRIOR{"CNTDISPRIOR", 10, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTINCLAD{"CNTINCLAD", 11, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTIFORM{"CNTIFORM", 12, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTIFORMRID{"CNTIFORMRID", 13, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {CNTDISTREC,  CNTDISANNO, CNTDISNUMERO, CNTDISINDAZ,
                                  CNTDISPRIOR, CNTINCLAD,  CNTIFORM,     CNTIFORMRID};
inline constexpr ParteChiave chiave0[] = {parteTesto(CNTDISTREC.offset, CNTDISTREC.lunghezza),
                                          parteLong(CNTDISANNO.offset),
                                          parteLong(CNTDISNUMERO.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"CNTDIS", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::distinte
