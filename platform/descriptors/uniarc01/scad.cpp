/*
 * Registers the scad record as layout 8 of "UniArc01" through one file-local object.
 */
#include "platform/descriptors/uniarc01/scad.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneScad{"UniArc01", scad::LAYOUT, scad::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
