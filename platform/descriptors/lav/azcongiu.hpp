#pragma once
// azcongiu: the joint companies of the agricultural declarations, "/usr/lav/base/azcongiu",
// 512-byte records: kind 'A' (a group of the referent company: group code at 1, referent company
// at 40, the referent's position number at 42) and kind 'B' (a member: group code at 1, a second
// code at 3, member company at 40). Key 0: the kind, the group code and the second code. The
// archive is created by the payroll; no template of it is kept here.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::azcongiu {

inline constexpr Campo AC_TIPO{"AC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AC_CODICE{"AC_CODICE", 1, 2, TipoCampo::Intero, 0};
// Kind 'B': the member's code within the group (0 in a kind 'A' record).
inline constexpr Campo AC_SECONDO{"AC_SECONDO", 3, 2, TipoCampo::Intero, 0};
// Kind 'A': the referent company; kind 'B': the member company.
inline constexpr Campo AC_REFERENTE{"AC_REFERENTE", 40, 2, TipoCampo::Intero, 0};
// Kind 'A': the referent's position number in the agricultural positions (posagr).
inline constexpr Campo AC_POSIZIONE{"AC_POSIZIONE", 42, 2, TipoCampo::Intero, 0};
// Kind 'A': the co-employer's CIDA code of the joint company (blank: that of the referent's
// position).
inline constexpr Campo AC_CIDA{"AC_CIDA", 44, 10, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {AC_TIPO,
                                  AC_CODICE,
                                  AC_SECONDO,
                                  AC_REFERENTE,
                                  AC_CIDA,
                                  AC_POSIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"azcongiu", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::azcongiu
