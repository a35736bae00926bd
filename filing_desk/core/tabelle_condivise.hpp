#pragma once
// Look-ups in the shared tables that the options page uses: the labour company register and the
// sender table. Each opens its archive, reads one key and closes it within the call.

#include <cstdint>
#include <string>

namespace kal::ui {
class WizardProcedura;
}

namespace kal::desk {

// The company's record of "\lav\base\lavditte" into `record`; false, silently, when it cannot be
// read.
bool fnLeggiDittaLavoro(int32_t codiceAzienda, std::string& record);

// True when the sender table "\lav\base\ced" has the element. A table that cannot be opened or
// read is told in an error box and answers false: an element that cannot be checked is not taken
// as valid.
bool fnEsisteCodiceMittenteCed(int32_t elemento);
// The element's record of the sender table into `record`; false, silently, when it cannot be
// read.
bool fnLeggiRecordCed(std::string& record, int32_t elemento);
// The company at `indice` (from 0) of the wizard's company list (0 when there is none). Its
// record is read in the labour company register, and a read that fails for another reason than
// an absent company is told in a warning box; the code is given in every case.
int32_t fnLeggiDittaSelezionata(int32_t indice, const ui::WizardProcedura& wizard);

}  // namespace kal::desk
