#pragma once
// "PrgFat", layout 19: the recipient-address rows of the e-invoice sending register's file
// (section "I"), with the six fields of key 0 where layout 18 has them, since both layouts share
// one file and one index.

#include "platform/descriptors/tracciato.hpp"
#include "platform/descriptors/uniarc01/prgfat.hpp"

namespace kal::pds::uniarc01::prgfat_indirizzi {

using prgfat::PRGFATANNO;
using prgfat::PRGFATCODICE;
using prgfat::PRGFATNUMELEM;
using prgfat::PRGFATNUMXML;
using prgfat::PRGFATSEZXML;
using prgfat::PRGFATTIPOREC;

inline constexpr Campo PRGEMLPROVEN{"PRGEMLPROVEN", 18, 1, TipoCampo::Testo, 0};
// Addresses: "to", "cc" and "bcc" e-mail, "to" and "cc" certified e-mail, as the user wrote them.
inline constexpr Campo PRGEMLTO{"PRGEMLTO", 19, 200, TipoCampo::Testo, 0};
inline constexpr Campo PRGEMLCC{"PRGEMLCC", 219, 200, TipoCampo::Testo, 0};
inline constexpr Campo PRGEMLCCN{"PRGEMLCCN", 419, 200, TipoCampo::Testo, 0};
inline constexpr Campo PRGEMLTOPEC{"PRGEMLTOPEC", 619, 200, TipoCampo::Testo, 0};
inline constexpr Campo PRGEMLCCPEC{"PRGEMLCCPEC", 819, 200, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {PRGFATTIPOREC, PRGFATANNO,    PRGFATCODICE, PRGFATNUMXML,
                                  PRGFATSEZXML,  PRGFATNUMELEM, PRGEMLPROVEN, PRGEMLTO,
                                  PRGEMLCC,      PRGEMLCCN,     PRGEMLTOPEC,  PRGEMLCCPEC};

inline constexpr Chiave chiavi[] = {prgfat::chiavi[0]};

inline constexpr int LAYOUT = 19;
inline constexpr Tracciato tracciato{"PrgFat", prgfat::tracciato.lunghezza, campi, chiavi, LAYOUT,
                                     ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::prgfat_indirizzi
