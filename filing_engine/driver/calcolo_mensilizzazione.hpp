#pragma once
// The monthly computation of the UniEmens declaration of a list of companies for one month.

#include <cstdint>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/run/risultato_con_messaggi.hpp"

namespace kal::filing {

// For every company of the selection file (`numeroDitte` entries): checks the company, asks before
// replacing a declaration of the period already present, deletes the month's records of the
// sections that the letter at offset 10 of `parametri` selects and computes them again. Progress
// texts go to the label `finestraProgresso`; warnings go numbered to `callbackRiga`, numbered from
// `*contatoreMessaggi`, which receives the next number at the end. The second selection
// (`numeroDitte2`, `pathListaDitte2`) belongs to the ex-INPDAP step. The low half of the result
// is the first failure recorded by a step (0 done), the high half the final counter.
RisultatoConMessaggi fnCalcoloMensilizzazione(char* parametri, int numeroDitte,
                                              const char* pathListaDitte, int numeroDitte2,
                                              const char* pathListaDitte2,
                                              uint32_t finestraProgresso,
                                              int32_t* contatoreMessaggi,
                                              CallbackRigaReport callbackRiga, int mascheraModuli);

}  // namespace kal::filing
