#pragma once
// Descriptor sets of numbered layouts ("UniArc01" of the accounting archive classes, ...): each
// layout of a set is registered once, from the file of its layout group, by a registration object
// at namespace scope:
//
//   const RegistrazioneLayout registrazioneApe{"UniArc01", 3, ape::tracciato};
//
// so that a new group of layouts is a new file and no list is edited. The registrations are made
// while the platform library loads; the look-ups serve them afterwards.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds {

struct RegistrazioneLayout {
    // Registers the layout under its number in the set; a number registered twice keeps the
    // first layout (the second registration is a fault of the tables, shown by
    // `layoutRipetutiInsiemi`).
    RegistrazioneLayout(std::string_view insieme, int numero, const Tracciato& tracciato);
};

// The layout with that number in the set (set name compared without regard to case); null when
// the set or the layout is absent.
const Tracciato* trovaLayoutInsieme(std::string_view insieme, int numero);
// True when at least one layout of the set is registered.
bool insiemePresente(std::string_view insieme);
// The layouts of a set, by number.
std::vector<std::pair<int, const Tracciato*>> layoutInsieme(std::string_view insieme);
// The registrations refused because their number was taken: "set number" texts.
std::vector<std::string> layoutRipetutiInsiemi();

}  // namespace kal::pds
