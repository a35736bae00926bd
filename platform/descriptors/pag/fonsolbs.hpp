#pragma once
// fonsolbs: the month lists of the solidarity fund settled over months, "/usr/pag/base/fonsolbs":
// 'I' a list of a company and INPS position, 'F' a list of a company, each for one year of the
// payslips to read. Key 0: the kind, the company, the position and the year.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::fonsolbs {

inline constexpr Campo FB_TIPO{"FB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo FB_DITTA{"FB_DITTA", 1, 2, TipoCampo::Intero, 0};
// The INPS position of an 'I' list (0 in an 'F' list).
inline constexpr Campo FB_POSIZIONE_INPS{"FB_POSIZIONE_INPS", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo FB_ANNO{"FB_ANNO", 5, 2, TipoCampo::Intero, 0};
// Twelve month flags, January first: a blank leaves the month out.
inline constexpr Campo FB_MESI{"FB_MESI", 7, 12, TipoCampo::Testo, 0};
// The fund code of each month, January first: 0 is the fund of the payslip.
inline constexpr Campo FB_CODICE_FONDO_MESE{
    "FB_CODICE_FONDO_MESE", 19, 2, TipoCampo::Intero, 0, "", 12, 2};

inline constexpr Campo campi[] = {FB_TIPO, FB_DITTA, FB_POSIZIONE_INPS,
                                  FB_ANNO, FB_MESI,  FB_CODICE_FONDO_MESE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"fonsolbs", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::fonsolbs
