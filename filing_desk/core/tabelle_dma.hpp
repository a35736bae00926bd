#pragma once
// Look-ups in the shared tables of the public-sector declaration (DMA): the entities of a company
// and the contracts and qualifications. Each opens its archive, reads one key and closes it.

#include <cstdint>
#include <string>

namespace kal::desk {

// The entity of the company ("\lav\base\dmaenti"): its description and whole record. False when
// absent or unreadable; the outputs then keep their values.
bool fnLeggiEnteDma(int32_t codiceAzienda, int32_t codiceEnte, std::string& descrizione,
                    std::string& record);

// The description of a contract and qualification ("\lav\base\tabcqdma"); an empty qualification
// looks for the contract's own record (qualification all blanks).
bool fnLeggiDescrizioneTabCqDma(const std::string& codiceContratto,
                                const std::string& codiceQualifica, std::string& descrizione);

}  // namespace kal::desk
