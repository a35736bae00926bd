#pragma once
// The check that refuses the companies whose month already holds an old-style EMENS declaration,
// and writes the list of the companies that may go on (the wizard's company list followed by
// "_V") for the run that follows.

#include <cstdint>
#include <string>

#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

// True when the company has no EMENS declaration in the year and first month of the options
// (TMPANNO, TMPMESE). A declaration present, or an archive that cannot be read, refuses it.
bool fnVerificaAssenzaEmens(int32_t codiceAzienda, const toolbox::AISRecord& opzioni);

// The phrase of the run letter TMPSESS in the refusal message; empty for another letter.
std::string fnFraseElaborazione(std::string_view sessione);

// Reads `numeroDitte` companies of the list `nomeSorgente` of the wizard folder (stopping at the
// first entry that holds no company), writes those without an EMENS declaration into the list
// `nomeValida` of the same folder and gives their number in `numeroValide`. With
// `mostraRifiuti` every refused company is reported in a message log shown at the end, and the
// answer is false when one was refused. A valid list that cannot be written is reported and
// answers false: no run may go on with a list that is not there.
bool fnControllaDitteDenunciaEmens(const std::string& cartellaWizard, const std::string& nomeValida,
                                   const std::string& nomeSorgente, int32_t numeroDitte,
                                   int32_t& numeroValide, const toolbox::AISRecord& opzioni,
                                   bool mostraRifiuti);

}  // namespace kal::desk
