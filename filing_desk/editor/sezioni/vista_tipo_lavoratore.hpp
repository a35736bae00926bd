#pragma once
// The static list of the worker types of entertainment and sport workers, the F4 list of every
// worker-type input of the pay data.

#include <string>

namespace kal::ui {
class VistaStatica;
}

namespace kal::desk::editor {

// Kind "1": the entertainment workers, the dancers and the interpreters; "2": the interpreters
// and the sport workers; empty: every group, the interpreters once; any other kind: title and
// header alone. A description of several lines holds CR LF between them.
void sbCaricaVistaTipoLavoratore(ui::VistaStatica& lista, const std::string& genere);

}  // namespace kal::desk::editor
