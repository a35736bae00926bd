#pragma once
// anagra: the persons' registry, "<data root>/base/anagra", one record per person keyed by the
// worker code (the fiscal code). The fields named here are those the agricultural print copies:
// birth and residence data of the worker.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::anagra {

inline constexpr Campo AN_CODICE{"AN_CODICE", 0, 16, TipoCampo::Testo, 0};
// The person's surname (or the firm's name) and first name, as the registry's look-up gives them.
// Declared as parts of the person's code, so that the blank record keeps their bytes as before.
inline constexpr Campo AN_COGNOME{"AN_COGNOME", 16, 40, TipoCampo::Testo, 0, "AN_CODICE"};
inline constexpr Campo AN_NOME{"AN_NOME", 56, 25, TipoCampo::Testo, 0, "AN_CODICE"};
inline constexpr Campo AN_86{"AN_86", 86, 5, TipoCampo::Testo, 0};
inline constexpr Campo AN_91{"AN_91", 91, 30, TipoCampo::Testo, 0};
inline constexpr Campo AN_121{"AN_121", 121, 2, TipoCampo::Testo, 0};
inline constexpr Campo AN_123{"AN_123", 123, 25, TipoCampo::Testo, 0};
inline constexpr Campo AN_189{"AN_189", 189, 25, TipoCampo::Testo, 0};
inline constexpr Campo AN_219{"AN_219", 219, 2, TipoCampo::Testo, 0};
inline constexpr Campo AN_221{"AN_221", 221, 4, TipoCampo::Testo, 0};
inline constexpr Campo AN_225{"AN_225", 225, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {AN_CODICE, AN_86,  AN_91,  AN_121, AN_123,
                                  AN_189,    AN_219, AN_221, AN_225, AN_COGNOME, AN_NOME};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"anagra", 512, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::anagra
