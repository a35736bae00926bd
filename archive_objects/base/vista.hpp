#pragma once
// The view service the archive classes call to show a named view over an archive and take back
// the chosen record. The program installs its own; without one no view is shown and nothing is
// chosen (result 1), so a class used without a screen goes on with its record unchanged.

#include <functional>
#include <string>

namespace kal::archivi {

// Shows the view `nomeVista` over the archive at `percorso` (key `chiave`, -1 the view's own),
// starting at the record in `buffer`; 0 when a record was chosen (then in `buffer`), any other
// value when none was.
using ServizioVista = std::function<int(const std::string& nomeVista, std::string& buffer,
                                        const std::string& percorso, int chiave)>;

// Installs the process-wide service; an empty one puts the default back.
void impostaServizioVista(ServizioVista servizio);
int mostraVista(const std::string& nomeVista, std::string& buffer, const std::string& percorso,
                int chiave);

}  // namespace kal::archivi
