#pragma once
// stampa_parametri: the print record that the desk fills for a print of the engine and passes to
// its print entry points (5,676 bytes, the caller's): the seven print callbacks, the text area
// the company routines fill, the job's options record, the job's code, the progress label, the
// two selection lists and their counts. Integers are 4 bytes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::stampa_parametri {

// The handles of the seven print callbacks, slots 0 to 6.
inline constexpr Campo SP_CALLBACK{"SP_CALLBACK", 0, 4, TipoCampo::Long, 0, "", 7, 4};
// The text area the company routines fill with the print's lines.
inline constexpr Campo SP_AREA_TESTO{"SP_AREA_TESTO", 28, 4096, TipoCampo::Testo, 0};
// The job's options record (its first 512 bytes are the run's parameter record).
inline constexpr Campo SP_OPZIONI{"SP_OPZIONI", 4124, 1024, TipoCampo::Testo, 0};
inline constexpr Campo SP_CODICE_LAVORO{"SP_CODICE_LAVORO", 5148, 4, TipoCampo::Testo, 0};
// The handle of the progress label.
inline constexpr Campo SP_FINESTRA{"SP_FINESTRA", 5152, 4, TipoCampo::Long, 0};
// Paths of the company list and of the worker list, zero-terminated.
inline constexpr Campo SP_LISTA_DITTE{"SP_LISTA_DITTE", 5156, 256, TipoCampo::Testo, 0};
inline constexpr Campo SP_LISTA_DIPENDENTI{"SP_LISTA_DIPENDENTI", 5412, 256, TipoCampo::Testo, 0};
inline constexpr Campo SP_NUMERO_DITTE{"SP_NUMERO_DITTE", 5668, 4, TipoCampo::Long, 0};
// The number of selected workers, read when one company is selected.
inline constexpr Campo SP_NUMERO_DIPENDENTI{"SP_NUMERO_DIPENDENTI", 5672, 4, TipoCampo::Long, 0};

inline constexpr Campo campi[] = {SP_CALLBACK,
                                  SP_AREA_TESTO,
                                  SP_OPZIONI,
                                  SP_CODICE_LAVORO,
                                  SP_FINESTRA,
                                  SP_LISTA_DITTE,
                                  SP_LISTA_DIPENDENTI,
                                  SP_NUMERO_DITTE,
                                  SP_NUMERO_DIPENDENTI};

inline constexpr Tracciato tracciato{"stampa_parametri", 5676, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::stampa_parametri
