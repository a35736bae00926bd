#pragma once
// The worker's registry card of an area ("dip" of the company's folder): type "A", worker code
// and year of the card.

#include <cstdint>
#include <string>

namespace kal::desk {

// Reads the card of the worker and year from "<data root>/<area>/<company>/dip" into `record`.
// The read status: 0 found. With `mostraMessaggi` an absent card or a failed read is told in a
// warning box titled "Attenzione!!".
int32_t fnLeggiSchedaDipendente(int32_t codiceAzienda, int32_t anno, int32_t codiceDipendente,
                                const std::string& area, std::string& record, bool mostraMessaggi);
// The same on the payroll area, whose absent card names the year in its message.
int32_t fnLeggiSchedaDipendentePaghe(int32_t codiceAzienda, int32_t anno, int32_t codiceDipendente,
                                     std::string& record, bool mostraMessaggi);

}  // namespace kal::desk
