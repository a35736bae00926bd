#pragma once
// tabebs: the bilateral-body codes of a fund, "/usr/pag/base/tabebs": for each fund and validity
// period the employer-side and the employee-side item codes under which the employee's side of
// the fund's contribution is declared. The layout holds the bytes the declaration reads; the
// record is read into a buffer of the archive's own length.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabebs {

inline constexpr Campo EB_TIPO{"EB_TIPO", 0, 1, TipoCampo::Testo, 0};  // "S"
inline constexpr Campo EB_FONDO{"EB_FONDO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo EB_CODICE_DATORE{"EB_CODICE_DATORE", 5, 4, TipoCampo::Testo, 0};
inline constexpr Campo EB_CODICE_LAVORATORE{"EB_CODICE_LAVORATORE", 9, 4, TipoCampo::Testo, 0};
// The period from which the codes apply.
inline constexpr Campo EB_ANNO{"EB_ANNO", 13, 2, TipoCampo::Intero, 0};
inline constexpr Campo EB_MESE{"EB_MESE", 15, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {EB_TIPO,  EB_FONDO, EB_CODICE_DATORE, EB_CODICE_LAVORATORE,
                                  EB_ANNO, EB_MESE};

// Key 0 by fund and codes, key 1 by fund and validity period.
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteTesto(5, 8)};
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 1), parteIntero(1), parteIntero(13),
                                          parteIntero(15)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tabebs", 17, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabebs
