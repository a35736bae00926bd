#pragma once
// The code tables the customer and supplier classes describe their codes from: the foreign
// countries ("/usr/base/paesi") and the ISO countries ("/usr/base/paesiiso") shared by all
// companies, each with whether the country belongs to the European Community; a company's
// grouping codes ("raggrup") and withholding codes ("ritacc") in its accounting folder
// ("/usr/cont/<company>/"). Key 0 of each: the code.
// Layouts and places chosen here: code, description and, for the countries, the Community flag.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01 {

namespace paesi_esteri {
// Codes of up to 4 characters (the accounts hold 4, the master data 3).
inline constexpr Campo PAECODICE{"PAECODICE", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo PAEDESCR{"PAEDESCR", 4, 50, TipoCampo::Testo, 0};
// "S" for a country of the European Community.
inline constexpr Campo PAECEE{"PAECEE", 54, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {PAECODICE, PAEDESCR, PAECEE};
inline constexpr ParteChiave chiave0[] = {parteTesto(PAECODICE.offset, PAECODICE.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr std::string_view PERCORSO = "/usr/base/paesi";
inline constexpr Tracciato tracciato{"paesi", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace paesi_esteri

namespace paesi_iso {
inline constexpr Campo ISOCODICE{"ISOCODICE", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo ISODESCR{"ISODESCR", 2, 50, TipoCampo::Testo, 0};
// "S" for a country of the European Community.
inline constexpr Campo ISOCEE{"ISOCEE", 52, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {ISOCODICE, ISODESCR, ISOCEE};
inline constexpr ParteChiave chiave0[] = {parteTesto(ISOCODICE.offset, ISOCODICE.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr std::string_view PERCORSO = "/usr/base/paesiiso";
inline constexpr Tracciato tracciato{"paesiiso", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace paesi_iso

namespace raggruppamenti {
// Codes of up to 6 characters (the master data hold 6, the accounts 5).
inline constexpr Campo RAGCODICE{"RAGCODICE", 0, 6, TipoCampo::Testo, 0};
inline constexpr Campo RAGDESCR{"RAGDESCR", 6, 40, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {RAGCODICE, RAGDESCR};
inline constexpr ParteChiave chiave0[] = {parteTesto(RAGCODICE.offset, RAGCODICE.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr std::string_view NOME = "raggrup";
inline constexpr Tracciato tracciato{"raggrup", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace raggruppamenti

namespace ritenute {
inline constexpr Campo RITCODICE{"RITCODICE", 0, 4, TipoCampo::Long, 0};
inline constexpr Campo RITDESCR{"RITDESCR", 4, 40, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {RITCODICE, RITDESCR};
inline constexpr ParteChiave chiave0[] = {parteLong(RITCODICE.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr std::string_view NOME = "ritacc";
inline constexpr Tracciato tracciato{"ritacc", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace ritenute

}  // namespace kal::pds::uniarc01
