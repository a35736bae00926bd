#pragma once
// The zones and the agents the deadlines name: the installation's zones
// ("<data root>/Base/Zone", layout 40 of "UniArc01") and each company's agents
// ("<data root>/Cont/<company>/Agenti", layout 41). The suite's registries give neither their
// archives nor their layouts: these are this system's, keyed by the code alone, with the name
// fields the deadlines read.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01 {

namespace zone {
inline constexpr int LAYOUT = 40;
inline constexpr Campo ZONCODICE{"ZONCODICE", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo ZONDENOMINAZIONE{"ZONDENOMINAZIONE", 4, 40, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {ZONCODICE, ZONDENOMINAZIONE};
inline constexpr ParteChiave chiave0[] = {parteTesto(ZONCODICE.offset, ZONCODICE.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"zone", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace zone

namespace agenti {
inline constexpr int LAYOUT = 41;
inline constexpr Campo AGECODICE{"AGECODICE", 0, 4, TipoCampo::Long, 0};
inline constexpr Campo AGECOGNOME{"AGECOGNOME", 4, 40, TipoCampo::Testo, 0};
inline constexpr Campo AGENOME{"AGENOME", 44, 30, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {AGECODICE, AGECOGNOME, AGENOME};
inline constexpr ParteChiave chiave0[] = {parteLong(AGECODICE.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"agenti", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace agenti

}  // namespace kal::pds::uniarc01
