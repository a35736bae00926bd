#pragma once
// Before a declaration run the declaration area's company archive, and for the chosen companies
// their employee archives, are brought up to date from the payroll's, under a progress window.

#include <cstdint>
#include <string>

#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace kal::desk {

// The company archive; `titolo` empty gives the progress window the descriptor's title, a blank
// and "UNIEMENS". `finestra` is made current again afterwards. True when rebuilt.
bool fnRicostruzioneArchivioDitte(uint32_t finestra, toolbox::PdsDescrittore& pds,
                                  shell::ClsClientApplication& contesto, const std::string& titolo);

// The employee archives of the companies of the wizard's list `fileLista` (in the wizard folder)
// for the year "TMPANNO" of the options, then their additional-information rows. True when both
// were done.
bool fnRicostruzioneArchiviDipendenti(uint32_t finestraPadre, const std::string& titolo,
                                      toolbox::PdsDescrittore& pds, toolbox::AISRecord& opzioni,
                                      int32_t numeroDitte, const std::string& fileLista);

// The same rebuild at the options step of a job: when `tuttePosizioni` (the job's own condition),
// "TMPTIPCE" is "D", one company is chosen and "TMPINPS" holds a position, the position is set
// aside and "TMPINPS" emptied meanwhile, so that the rebuild covers every INPS position of the
// company, and given back after it whatever its outcome.
bool fnRicostruzioneArchiviDipendentiDelPasso(bool tuttePosizioni, uint32_t finestraPadre,
                                              const std::string& titolo,
                                              toolbox::PdsDescrittore& pds,
                                              toolbox::AISRecord& opzioni, int32_t numeroDitte,
                                              const std::string& fileLista);

}  // namespace kal::desk
