#pragma once
// lavmente_stampa: the options record of the declaration prints (layout 0 of "lavmente" as the
// print jobs use it, 512 bytes). Year, month, company and INPS position lie where the monthly
// computation has them; the print's choices lie where the engine's prints read them. The jobs
// append their run-time fields after byte 512.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::lavmente_stampa {

inline constexpr Campo TMPANNO{"TMPANNO", 19, 2, TipoCampo::Intero, 0};
inline constexpr Campo TMPMESE{"TMPMESE", 21, 2, TipoCampo::Intero, 0};
// Company of a one-company run, and the company being printed.
inline constexpr Campo TMPCODAZ{"TMPCODAZ", 111, 2, TipoCampo::Intero, 0};
// Code lines of the reconciliation prints: "1" every code, "2" the chosen codes, "3" none.
inline constexpr Campo TMPSESS{"TMPSESS", 163, 1, TipoCampo::Testo, 0};
// "S": the reconciliation prints add the totals of each position ("Riporto quadratura").
inline constexpr Campo TMPLICEN{"TMPLICEN", 324, 1, TipoCampo::Testo, 0};
// The last month of a print over a range of months (from TMPMESE).
inline constexpr Campo TMPALMES{"TMPALMES", 335, 2, TipoCampo::Intero, 0};
// The year of that last month, for a range that may run into the next year.
inline constexpr Campo TMPCAUS1{"TMPCAUS1", 352, 2, TipoCampo::Intero, 0};
// INPS position (blank: every position of the company).
inline constexpr Campo TMPINPS{"TMPINPS", 471, 10, TipoCampo::Testo, 0};
// The print date the user gives on the pages that ask for it ("Data di stampa").
inline constexpr Campo TMPDATSTA{"TMPDATSTA", 481, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {TMPANNO,  TMPMESE,  TMPCODAZ, TMPSESS,  TMPLICEN,
                                  TMPALMES, TMPCAUS1, TMPINPS,  TMPDATSTA};

inline constexpr int LUNGHEZZA_DESCRITTORE = 512;

inline constexpr Tracciato tracciato{"lavmente_stampa", LUNGHEZZA_DESCRITTORE, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lavmente_stampa

// The run-time fields the reconciliation print jobs append after those 512 bytes: the codes the
// user chose for "Riporto codici" "2" ("TMPCODM10_1" ... "TMPCODM10_20") and their descriptions
// ("TMPDESC1" ... "TMPDESC20"). A work layout of the jobs only.
namespace kal::pds::lavmente_stampa_codici {

inline constexpr Campo TMPCODM10{"TMPCODM10", 512, 4, TipoCampo::Testo, 0, "", 20, 4};
inline constexpr Campo TMPDESC{"TMPDESC", 592, 50, TipoCampo::Testo, 0, "", 20, 50};

inline constexpr Campo campi[] = {TMPCODM10, TMPDESC};

inline constexpr Tracciato tracciato{"lavmente_stampa_codici", 1592, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lavmente_stampa_codici
