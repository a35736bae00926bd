#pragma once
// eventi: the payroll's event definitions, "/usr/pag/base/eventi"; key 'A' and the event code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::eventi {

inline constexpr Campo EV_TIPO{"EV_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo EV_CODICE{"EV_CODICE", 1, 2, TipoCampo::Intero, 0};
// "MAL" sickness.
inline constexpr Campo EV_MARCA{"EV_MARCA", 38, 3, TipoCampo::Testo, 0};
// The event's pay item, 0 when none.
inline constexpr Campo EV_CAUSALE{"EV_CAUSALE", 41, 2, TipoCampo::Intero, 0};
inline constexpr Campo EV_GENERE{"EV_GENERE", 43, 1, TipoCampo::Testo, 0};
inline constexpr Campo EV_47{"EV_47", 47, 2, TipoCampo::Testo, 0};
// Five further pay items of the event, after the one at 41.
inline constexpr Campo EV_CAUSALI{"EV_CAUSALI", 89, 2, TipoCampo::Intero, 0, "", 5, 2};
// 'S': with the company's attendance of the month before, the event's attendance is that month's.
inline constexpr Campo EV_MESE_PRECEDENTE{"EV_MESE_PRECEDENTE", 121, 1, TipoCampo::Testo, 0};
inline constexpr Campo EV_122{"EV_122", 122, 1, TipoCampo::Testo, 0};
inline constexpr Campo EV_PAGATO_AZIENDA{"EV_PAGATO_AZIENDA", 123, 1, TipoCampo::Testo, 0};

// 'S': a holiday event that marks the day as a holiday.
inline constexpr Campo EV_FESTIVITA{"EV_FESTIVITA", 215, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    EV_TIPO,      EV_CODICE, EV_MARCA, EV_CAUSALE, EV_CAUSALI,       EV_MESE_PRECEDENTE,
    EV_FESTIVITA, EV_GENERE, EV_47,    EV_122,     EV_PAGATO_AZIENDA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"eventi", 256, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// Read by the pay-item rows the payroll engine sets itself; outside the field list, so an empty
// record keeps its zeros.
// 'S': a day with the event counts as a day of attendance for the board of a domestic worker.
inline constexpr Campo EV_PRESENZA_VITTO{"EV_PRESENZA_VITTO", 124, 1, TipoCampo::Testo, 0};

// 'S': an unjustified absence of this event does not take the day off the payslip's days.
inline constexpr Campo EV_44{"EV_44", 44, 1, TipoCampo::Testo, 0};

// The attendance import's marks of an event, outside the field list.
// 'S': the event's hours are raised by a fifth on a six-day calendar whose Saturday is no holiday.
inline constexpr Campo EV_MAGGIORAZIONE_SABATO{"EV_MAGGIORAZIONE_SABATO", 45, 1, TipoCampo::Testo,
                                               0};
// A further pay item of the event, for split-month companies.
inline constexpr Campo EV_CAUSALE_MESE_DIVISO{"EV_CAUSALE_MESE_DIVISO", 49, 2, TipoCampo::Intero,
                                              0};
// 'S': the event's hours feed the notional pay (RETFIG).
inline constexpr Campo EV_RETRIBUZIONE_FIGURATIVA{"EV_RETRIBUZIONE_FIGURATIVA", 51, 1,
                                                  TipoCampo::Testo, 0};
// The item of a part-time employee's fixed month.
inline constexpr Campo EV_CAUSALE_MESE_FISSO{"EV_CAUSALE_MESE_FISSO", 52, 2, TipoCampo::Intero, 0};
// The rate the produced row takes instead of the item's own.
inline constexpr Campo EV_ALIQUOTA{"EV_ALIQUOTA", 54, 7, TipoCampo::Decimale, 5};
// The overtime class: "STD", "STN", "MGD", "MGN", "LSP", "LSN".
inline constexpr Campo EV_CLASSE_STRAORDINARIO{"EV_CLASSE_STRAORDINARIO", 61, 3, TipoCampo::Testo,
                                               0};
// 'S': overtime on the weekly rest day.
inline constexpr Campo EV_RIPOSO_SETTIMANALE{"EV_RIPOSO_SETTIMANALE", 64, 1, TipoCampo::Testo, 0};
// 'S': the event's quantity is brought to a six-day week.
inline constexpr Campo EV_SETTIMANA_SEI_GIORNI{"EV_SETTIMANA_SEI_GIORNI", 126, 1, TipoCampo::Testo,
                                               0};
// 'S': an absence that counts among the days the employment does not accrue for the
// unemployment benefit; 'N' with code "As" an absence that adds to the absence hours.
inline constexpr Campo EV_ASSENZA_NON_MATURATA{"EV_ASSENZA_NON_MATURATA", 85, 1, TipoCampo::Testo,
                                               0};

}  // namespace kal::pds::eventi
