#pragma once
// What the host hands a job for an unattended run: the options record image (its Buffer) and the
// parameters of Show ("OPK", the number of companies and the path of their list).

#include <cstdint>
#include <optional>
#include <string>

#include "apps/desk/riga_comando.hpp"
#include "platform/shell/valore_variante.hpp"

namespace kal::desk_host {

// The options record image: the bytes of the options file, or the empty record of layout 0 of
// the descriptor with the fields of the command line set by name. Empty, with the reason in
// `errore`, for a file that cannot be read, a descriptor that does not open, a field it does not
// have or a value its field refuses.
std::optional<std::string> fnBufferOpzioni(const RigaComando& riga, std::string& errore);

// The number of companies in a company-list file (its entries up to the first that is not a
// company code).
int fnNumeroDitteLista(const std::string& percorso);

// Show's parameters of an unattended run: the container's window, False, "OPK", the number of
// companies and the list's path as given.
shell::ParametriShow parametriOpk(uint32_t finestraContenitore, int numeroDitte,
                                  const std::string& percorsoLista);

}  // namespace kal::desk_host
