#pragma once
// tele_som: the agricultural company totals (kind "AS"), in the company's labour folder
// "/usr/lav/<company>/tele_som".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_som {

inline constexpr Campo SOM_TIPO{"SOM_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo SOM_MESE{"SOM_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo SOM_ANNO{"SOM_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo SOM_POSIZIONE{"SOM_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo SOM_PROGRESSIVO{"SOM_PROGRESSIVO", 16, 2, TipoCampo::Intero, 0};

// The same key under the names of the desk's section and row dialog of the user companies.
inline constexpr Campo DMAGS_TR_PER{"DMAGS_TR_PER", 0, 2, TipoCampo::Testo, 0, "SOM_TIPO"};
inline constexpr Campo DMAGS_MESE{"DMAGS_MESE", 2, 2, TipoCampo::Intero, 0, "SOM_MESE"};
inline constexpr Campo DMAGS_ANNO{"DMAGS_ANNO", 4, 2, TipoCampo::Intero, 0, "SOM_ANNO"};
inline constexpr Campo DMAGS_MATRINPS{"DMAGS_MATRINPS", 6, 10,
                                      TipoCampo::Testo, 0, "SOM_POSIZIONE"};
inline constexpr Campo DMAGS_PROREC{"DMAGS_PROREC", 16, 2, TipoCampo::Intero, 0, "SOM_PROGRESSIVO"};
// A user company a staffing agency supplies agricultural workers to: its CIDA code and its name.
// Place chosen here, after the key.
inline constexpr Campo DMAGS_CIDA{"DMAGS_CIDA", 18, 10, TipoCampo::Testo, 0};
inline constexpr Campo DMAGS_RAGSOC{"DMAGS_RAGSOC", 28, 40, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {SOM_TIPO,        SOM_MESE,     SOM_ANNO,   SOM_POSIZIONE,
                                  SOM_PROGRESSIVO, DMAGS_TR_PER, DMAGS_MESE, DMAGS_ANNO,
                                  DMAGS_MATRINPS,  DMAGS_PROREC, DMAGS_CIDA, DMAGS_RAGSOC};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2), parteIntero(4), parteIntero(2),
                                          parteTesto(6, 10), parteIntero(16)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4), parteIntero(2), parteTesto(6, 10),
                                          parteIntero(16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_som", 2048, campi, chiavi, 28, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_som
