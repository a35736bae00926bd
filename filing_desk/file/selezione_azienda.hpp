#pragma once
// The company of a declaration record as the UniEmens file names it: its tax code from the
// unified company register and its name from the labour company register.

#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

// Sets ATCODFIS of the company declaration record to the company's 16-character tax code and
// ATRAG to its name and second name joined by one blank, cut to the field. False, with the record
// unchanged, when the company or its register entry cannot be read or holds no tax code: the
// file must not name a company without its tax code.
bool fnImpostaCodiceFiscaleAzienda(long azienda, toolbox::AISRecord& atele);

}  // namespace kal::desk
