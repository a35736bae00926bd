/*
 * Describes the current-account record at compile time: field constants give the places, the key
 * is built from them, and the tracciato joins both for the registration in unitcc.cpp. The
 * static_assert stops the build if the description fails its check. Bank details and IBAN are held
 * beside the account's own data, so one record carries them together.
 */
#pragma once
// "UniTCC", layout 33: the current accounts of the subjects of the single subject registry, one
// archive for every company under the data root's "Base" folder. Key 0: kind ("A"), subject,
// progressive of the account.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::unitcc {

// The three key fields fill the first 9 bytes, 1 + 4 + 4, in key order.
inline constexpr Campo UNITCCTIPOREC{"UNITCCTIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCCODUNICA{"UNITCCCODUNICA", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo UNITCCPROGRESS{"UNITCCPROGRESS", 5, 4, TipoCampo::Long, 0};
// The bank's code is in no key, so finding the accounts of one bank means reading through the
// records.
inline constexpr Campo UNITCCCODBANCA{"UNITCCCODBANCA", 9, 4, TipoCampo::Long, 0};
// Up to 19 characters: the account number of a foreign IBAN too (12 for an Italian one).
inline constexpr Campo UNITCCCONTOCORR{"UNITCCCONTOCORR", 13, 19, TipoCampo::Testo, 0};
// In an Italian IBAN the BBAN is this kind of control character, then ABI (5), CAB (5) and account
// number (12): 1 + 5 + 5 + 12 = 23. Those parts have fields of their own here as well as
// UNITCCCODBBAN, and the layout does not keep them in step.
inline constexpr Campo UNITCCCODCIN{"UNITCCCODCIN", 32, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCCHECKDIGI{"UNITCCCHECKDIGI", 33, 2, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCCODPAESE{"UNITCCCODPAESE", 35, 2, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCCODCUC{"UNITCCCODCUC", 37, 8, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCCODSIA{"UNITCCCODSIA", 45, 5, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCINTEST{"UNITCCINTEST", 50, 60, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCPREDEFINI{"UNITCCPREDEFINI", 110, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCDISMESSO{"UNITCCDISMESSO", 111, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCFIRMAEMIT{"UNITCCFIRMAEMIT", 112, 40, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCPRINTFIN{"UNITCCPRINTFIN", 152, 2, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCNUMAUTOR{"UNITCCNUMAUTOR", 154, 20, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCDATAAUTOR{"UNITCCDATAAUTOR", 174, 4, TipoCampo::Data, 0};
inline constexpr Campo UNITCCTIPOESITO{"UNITCCTIPOESITO", 178, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCINSMAIBAN{"UNITCCINSMAIBAN", 179, 1, TipoCampo::Testo, 0};
// The IBAN: prefix (country and check digits), then the BBAN (up to 30 characters).
inline constexpr Campo UNITCCPREIBAN{"UNITCCPREIBAN", 180, 4, TipoCampo::Testo, 0};
// Follows the prefix directly, so bytes 180 to 213 hold the IBAN as one run: 4 + 30 = 34, the
// greatest length an IBAN can have.
inline constexpr Campo UNITCCCODBBAN{"UNITCCCODBBAN", 184, 30, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCTPTRRIBA{"UNITCCTPTRRIBA", 214, 2, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCTPINCRID{"UNITCCTPINCRID", 216, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCIDCREDIT{"UNITCCIDCREDIT", 217, 35, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCFORMTBON{"UNITCCFORMTBON", 252, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCFORMTRID{"UNITCCFORMTRID", 253, 1, TipoCampo::Testo, 0};
// The bank's data, copied from the bank table.
inline constexpr Campo UNITCCDESCBANCA{"UNITCCDESCBANCA", 254, 40, TipoCampo::Testo, 0};
// Text, because bank and branch codes may begin with zeros that a number would lose.
inline constexpr Campo UNITCCCODABI{"UNITCCCODABI", 294, 5, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCCODCAB{"UNITCCCODCAB", 299, 5, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCBANINDIR{"UNITCCBANINDIR", 304, 40, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCBANCAP{"UNITCCBANCAP", 344, 5, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCBANPROV{"UNITCCBANPROV", 349, 2, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCBANDIPEND{"UNITCCBANDIPEND", 351, 40, TipoCampo::Testo, 0};
inline constexpr Campo UNITCCBANLUOGO{"UNITCCBANLUOGO", 391, 30, TipoCampo::Testo, 0};

// Lists the fields in offset order; one left out here would be unknown to the tracciato.
inline constexpr Campo campi[] = {
    UNITCCTIPOREC,  UNITCCCODUNICA,  UNITCCPROGRESS,  UNITCCCODBANCA,  UNITCCCONTOCORR,
    UNITCCCODCIN,   UNITCCCHECKDIGI, UNITCCCODPAESE,  UNITCCCODCUC,    UNITCCCODSIA,
    UNITCCINTEST,   UNITCCPREDEFINI, UNITCCDISMESSO,  UNITCCFIRMAEMIT, UNITCCPRINTFIN,
    UNITCCNUMAUTOR, UNITCCDATAAUTOR, UNITCCTIPOESITO, UNITCCINSMAIBAN, UNITCCPREIBAN,
    UNITCCCODBBAN,  UNITCCTPTRRIBA,  UNITCCTPINCRID,  UNITCCIDCREDIT,  UNITCCFORMTBON,
    UNITCCFORMTRID, UNITCCDESCBANCA, UNITCCCODABI,    UNITCCCODCAB,    UNITCCBANINDIR,
    UNITCCBANCAP,   UNITCCBANPROV,   UNITCCBANDIPEND, UNITCCBANLUOGO,
};

// The accounts of a subject are adjacent, ordered by progressive, which tells apart several
// accounts of the same subject.
inline constexpr ParteChiave chiave0[] = {parteTesto(UNITCCTIPOREC.offset, UNITCCTIPOREC.lunghezza),
                                          parteLong(UNITCCCODUNICA.offset),
                                          parteLong(UNITCCPROGRESS.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

// Declared before the tracciato, which takes it too; the registration uses the same constant, so
// the two numbers agree.
inline constexpr int LAYOUT = 33;
// The fields end at 391 + 30 = 421, within the 512 given here.
inline constexpr Tracciato tracciato{"UniTCC", 512, campi, chiavi, LAYOUT, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::unitcc
