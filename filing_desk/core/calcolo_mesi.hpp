#pragma once
// The month loop of a computation run: the engine computes the declaration of the selected
// companies one month at a time, from the first to the last month of the options, with one warning
// counter for the whole run so that the warnings are numbered on across the months.

#include <cstdint>
#include <string>
#include <vector>

#include "filing_desk/core/routine_motore.hpp"

namespace kal::desk {

// Size of the computation's parameter record: the head of the options record.
constexpr int LUNGHEZZA_PARAMETRI_MENSILIZZAZIONE = 512;
// Every section of the declaration.
constexpr int32_t MASCHERA_MODULI_TUTTI = 63;

// The companies (and, for one company, the workers) a run computes.
struct SelezioneCalcolo {
    int32_t numeroDitte = 0;
    std::string pathLista;
    int32_t numeroDitte2 = 0;
    std::string pathLista2;
};

struct MeseFallito {
    int32_t mese;
    int32_t esito;  // the engine's failure code
};

struct EsitoCalcoloMesi {
    int32_t contatoreMessaggi = 0;  // warnings written to the report in the whole run
    int32_t numeroChiamate = 0;     // engine calls made
    std::vector<MeseFallito> mesiFalliti;
};

// Computes every month from `primoMese` to `ultimoMese` (none when the first is after the last):
// before each call the month is written at its offset of `parametri`, which the engine then
// leaves as it wants it for the next month. Every month is computed whatever the outcome of the
// previous one; the months whose computation failed are given back so that the user is told.
// `parametri` must hold the 512 bytes of the parameter record.
EsitoCalcoloMesi fnCalcolaMesi(std::string& parametri, int32_t primoMese, int32_t ultimoMese,
                               const SelezioneCalcolo& selezione, uint32_t finestraProgresso,
                               filing::CallbackRigaReport callbackRiga);

// The notice for the months that failed (CP1252), e.g. "... mese 04/2024 (errore 3)"; empty when
// none failed.
std::string fnTestoMesiFalliti(const EsitoCalcoloMesi& esito, int32_t anno);

}  // namespace kal::desk
