#pragma once
// The tariff zones of agricultural employers, the code an agricultural pay row carries in
// DMAGR_ZONAT: a fixed list, held by no archive, for the zone input's look-up and its check.
// Codes are compared as text ("1" is a zone, "01" is not); the zones UniEmens no longer foresees
// are offered and accepted like the others.

#include <string>

namespace kal::ui {
class VistaStatica;
}

namespace kal::desk::editor {

// Fills the list the caller created: title "Zone tariffarie", header "Codice|Descrizione", then
// the fourteen zones in their order.
void sbCaricaVistaZoneTariffarie(ui::VistaStatica& lista);
// True when the code is a tariff zone: `descrizione` then holds its description (line breaks
// kept); otherwise it is left as it was.
bool fnDescrizioneZonaTariffaria(const std::string& codice, std::string& descrizione);

}  // namespace kal::desk::editor
