#pragma once
// One family-allowance item of a payslip: the coded information item of the worker (code, month
// and year of reference, applicant identifier, amount) with its reconciliation line, and the
// contribution posting of an allowance code with the payslip's days and hours.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// How the reconciliation is fed after a filed item.
enum class RiconciliazioneANF {
    DaLuglio2020,  // from July 2020 for the family-allowance declaration codes
    DL79,          // for the allowance codes of the items from July 2021
};

// Clears the 512-byte item `voce` (layout 36) and sets its code (4 characters), month and year of
// reference and amount; the identifier's 30 characters are blanked. 0 when the record cannot be
// cleared, else 1.
int fnPreparaVoceANF(char* voce, const char* codice, int mese, int anno, core::Dec importo);

core::Dec fnImportoVoceANF(const char* voce);
void sbImpostaImportoVoceANF(char* voce, core::Dec importo);

// Writes the 16 characters of `identificativo` at 458 of the item.
void sbImpostaIdentificativoVoceANF(char* voce, const char* identificativo);

// Files the item for the worker of `mtele` and, when filed and the rule accepts it, records its
// amount under its code in the reconciliation. The filing's result (1 filed, 0 not, -1 archive
// error).
int fnRegistraVoceANF(const char* parametri, const char* voce, const char* mtele,
                      RiconciliazioneANF regola);

// Posts the contribution item `codice` of `importo` for the worker of `mtele`, with the days and
// hours of the payslip and the first-posting count of the run.
void sbPostaContributoANF(const char* parametri, const char* mtele, const char* busta,
                          const char* codice, core::Dec importo);

}  // namespace kal::filing
