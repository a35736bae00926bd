#pragma once
// The direct transfer of a worker between two companies of the same data root within the year:
// the receiving company's earlier-employment record of the month names the company and the
// employee code the worker came from, and the payslip of that month in the other company tells
// which surcharges, other-data amounts and holiday movements were already handled there.

#include <cstdint>

namespace kal::payslip {

// The result block of the search (13 words). `cosaRaccogliere` is set by the caller; the search
// clears the other words and sets them.
struct PassaggioDirettoEsito {
    int32_t cosaRaccogliere;  // 1 holiday movements, 2 surcharge items, 3 other-data amounts
    int32_t bustaTrovata;     // 1 when a payslip of the other company was found
    int32_t altraAzienda;     // the other company's code
    int32_t conComunale;      // "COMUN" stands on that payslip
    int32_t conRegionale;     // "REGION"
    int32_t conAccontoComunale;  // "COMACC"
    int32_t altriDati[4];     // the four other-data amounts of that payslip are not zero
    int32_t movimenti[3];     // the transfer movement of holidays, leave, other absences
};
static_assert(sizeof(PassaggioDirettoEsito) == 13 * sizeof(int32_t));

inline constexpr int32_t RACCOGLI_MOVIMENTI_FERIE = 1;
inline constexpr int32_t RACCOGLI_ADDIZIONALI = 2;
inline constexpr int32_t RACCOGLI_ALTRI_DATI = 3;

// Looks in company `azienda`'s earlier employments of the year for the employee's direct transfer
// of the month and, in the other company, for that employee's payslips of kinds 'A' and 'B' of the
// same year and month, collecting what word 0 of `esito` asks. Always 0: archives that cannot be
// opened and companions that cannot be read count as finding nothing, without a message.
int fnBustaRapportoPassaggioDiretto(int azienda, int anno, int dipendente, int mese,
                                    PassaggioDirettoEsito* esito);

// 1 when company `azienda`'s holiday ledger holds, for the payslip's kind, year, month and
// employee, a movement of ledger kind `tipo` ('F', 'P', 'A') with the movement code and sub-code
// given (for code '5' also the state character `stato`; for code '8' the payslip's number and the
// row `riga`); 0 otherwise, also for a payslip that is not a base one or a year without the ledger.
int fnFeperMovimentoPresente(int azienda, const char* busta, char tipo, char codice,
                             char sottocodice, char stato, int riga);

}  // namespace kal::payslip
