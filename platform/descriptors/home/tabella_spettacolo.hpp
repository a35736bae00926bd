#pragma once
// tabella_spettacolo: the work table of an entertainment or sports worker's month, 30 entries of
// 72 bytes held by the run: the amounts by pay code of the worker's sections, and in the same
// layout the absence events of the month that become the event rows of his declaration. An entry
// is free when its code is blank (or cleared); entries are used from the first one.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabella_spettacolo {

// The pay or event code ("IM", "MT", "AF", "AB", "AC", "DS"), the quantity (days) and the amount.
inline constexpr Campo VS_CODICE{"VS_CODICE", 0, 2, TipoCampo::Testo, 0, "", 30, 72};
inline constexpr Campo VS_QUANTITA{"VS_QUANTITA", 2, 7, TipoCampo::Decimale, 5, "", 30, 72};
inline constexpr Campo VS_IMPORTO{"VS_IMPORTO", 9, 7, TipoCampo::Decimale, 5, "", 30, 72};
// An event's shares of the base, additional and solidarity contributions and of the relief.
inline constexpr Campo VS_CONBASE{"VS_CONBASE", 16, 7, TipoCampo::Decimale, 5, "", 30, 72};
inline constexpr Campo VS_CONAGG{"VS_CONAGG", 23, 7, TipoCampo::Decimale, 5, "", 30, 72};
inline constexpr Campo VS_CONSOL{"VS_CONSOL", 30, 7, TipoCampo::Decimale, 5, "", 30, 72};
inline constexpr Campo VS_AGEVOLAZIONE{"VS_AGEVOLAZIONE", 37, 7, TipoCampo::Decimale, 5, "", 30,
                                       72};
// A blank character, and a 2-byte field that is only cleared.
inline constexpr Campo VS_44{"VS_44", 44, 1, TipoCampo::Testo, 0, "", 30, 72};
inline constexpr Campo VS_45{"VS_45", 45, 2, TipoCampo::Intero, 0, "", 30, 72};
// An event's relief code, contribution kind and the ordinary row's code at 37.
inline constexpr Campo VS_CODICE_AGEVOLAZIONE{"VS_CODICE_AGEVOLAZIONE", 47, 2, TipoCampo::Testo, 0,
                                              "", 30, 72};
inline constexpr Campo VS_TIPO_CONTRIBUZIONE{"VS_TIPO_CONTRIBUZIONE", 49, 1, TipoCampo::Testo, 0,
                                             "", 30, 72};
inline constexpr Campo VS_CODICE_37{"VS_CODICE_37", 50, 2, TipoCampo::Testo, 0, "", 30, 72};
// The payslip's month and an event's qualification code (4-byte integers).
inline constexpr Campo VS_MESE{"VS_MESE", 52, 4, TipoCampo::Long, 0, "", 30, 72};
inline constexpr Campo VS_QUALIFICA{"VS_QUALIFICA", 56, 4, TipoCampo::Long, 0, "", 30, 72};
inline constexpr Campo VS_INIZIO{"VS_INIZIO", 60, 4, TipoCampo::Data, 0, "", 30, 72};
inline constexpr Campo VS_FINE{"VS_FINE", 64, 4, TipoCampo::Data, 0, "", 30, 72};
// The payslip's qualification-table code (4-byte integer).
inline constexpr Campo VS_CODICE_TABQU{"VS_CODICE_TABQU", 68, 4, TipoCampo::Long, 0, "", 30, 72};

inline constexpr Campo campi[] = {VS_CODICE,
                                  VS_QUANTITA,
                                  VS_IMPORTO,
                                  VS_CONBASE,
                                  VS_CONAGG,
                                  VS_CONSOL,
                                  VS_AGEVOLAZIONE,
                                  VS_44,
                                  VS_45,
                                  VS_CODICE_AGEVOLAZIONE,
                                  VS_TIPO_CONTRIBUZIONE,
                                  VS_CODICE_37,
                                  VS_MESE,
                                  VS_QUALIFICA,
                                  VS_INIZIO,
                                  VS_FINE,
                                  VS_CODICE_TABQU};

inline constexpr Tracciato tracciato{"tabella_spettacolo", 30 * 72, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabella_spettacolo
