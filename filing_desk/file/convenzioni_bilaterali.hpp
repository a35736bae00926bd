#pragma once
// The bilateral conventions of a worker's pay data in the UniEmens file (ConvBilat): the tele_s
// rows of kind "H" of the pay-data record's tele_p, one Conv per convention code with one Importo
// per row. The ordinary causals come first, in the order of INPS's causal table "cauinps" (read
// through the descriptor "unicainp"), then the special causals in their fixed order.

#include <string_view>

#include "filing_desk/file/lettori_dati_retributivi.hpp"
#include "platform/xml/sezione_esportazione.hpp"

namespace kal::desk {

// The "H" rows of the worker's current tele_p (`recTeleP` of the walk's state) whose code is
// `codice` (any code when empty) and whose amount is not empty, each loaded into the engine's
// record 7. With `verifica`, true at the first such row and nothing written; otherwise the first
// row writes the element by its own name and "CodConv", and every row writes "ImportoConv". True
// when a row qualified. `inCorso` is set for the whole call. A tele_s that cannot be opened is
// reported, and the worker is then not marked as sent.
bool fnEsportaConvenzioni(const StatoInvioRetributivi& stato, bool& inCorso,
                          const xml::SezioneEsportazione& oSezione, std::string_view codice,
                          bool verifica);

// The rows of every ordinary convention causal of INPS's table (its "A" records that are not
// special causals), in table order. Nothing happens when the descriptor "unicainp" cannot be
// loaded; a table that cannot be opened or read is reported ("Errore !!").
void sbEsportaConvenzioniCausaliInps(const StatoInvioRetributivi& stato, bool& inCorso,
                                     const xml::SezioneEsportazione& oSezione);

}  // namespace kal::desk
