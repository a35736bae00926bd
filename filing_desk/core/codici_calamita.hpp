#pragma once
// The calamity codes of the collaborators' declarations (field MTCCODCAL): the events and
// measures for which the payment of contributions is suspended, as the static list the
// collaborator section shows and the check of the field uses.

#include "platform/ui/vista_statica.hpp"

namespace kal::desk {

// Fills `lista` with the title "Codice calamità", the header and the 35 codes in INPS's order.
void sbCaricaVistaCalamita(ui::VistaStatica& lista);

}  // namespace kal::desk
