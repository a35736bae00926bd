#pragma once
// The UniEmens termination types of an employment (the worker's "Tipo cessazione"): the static
// list the worker sections show for the field and the check of a value against it.

#include <string>

#include "platform/ui/vista_statica.hpp"

namespace kal::desk {

// Fills `lista` with the header and the 33 termination types in INPS's order. Kind 1 titles the
// list "Tipo cessazione Uniemens", kind 2 "Tipo cessazione", any other kind leaves it untitled.
void sbCaricaVistaTipoCessazione(ui::VistaStatica& lista, int tipo);

// True when `valore` is a termination type; its description (line breaks kept) then goes into
// `descrizione`, which is left as it was otherwise.
bool fnDescrizioneTipoCessazione(const std::string& valore, std::string& descrizione);

}  // namespace kal::desk
