#pragma once
// The days of the month's attendance events that the social-security body pays itself: the days
// of a wage supplement whose family allowance INPS pays, of the employee's own allowance event and
// of unjustified absences are taken off the payslip's days, and (for payslips of the older
// releases) off the family-allowance days. The classes of the attendance events and the release
// gates the count depends on live here too.

namespace kal::payslip {

struct CalcoloBustaContext;

// Classes of an attendance event for the family allowance.
inline constexpr int CLASSE_EVENTO_NESSUNA = 0;
inline constexpr int CLASSE_EVENTO_TUTELATO = 1;  // covered absence (sickness, injury, ...)
inline constexpr int CLASSE_EVENTO_STRAORDINARIO = 2;
inline constexpr int CLASSE_EVENTO_ASSENZA = 3;  // plain absence

// 1 when the payslip (2,048-byte record) belongs to May 2021 or later and its release is above
// 14302 (Anf: 14304); a payslip without release is measured by the installed program's release
// (not current when that cannot be read).
int fnBustaReleaseCorrente(const char* busta);
int fnBustaReleaseCorrenteAnf(const char* busta);

// Tests on an event record of "/usr/pag/base/eventi" (the events layout), through its pay item.
// 1 when the event's pay item is a protected absence (minors' and disabled relatives' leaves,
// ordinary leave CONOR, the 151 leave and the like).
int fnIsCausaleEventoTutelato(const char* evento);
// 1 when the event's pay item is a wage supplement whose allowance INPS pays (CIGFI, CGSFI,
// CGDFI).
int fnIsEventoCigAssegni(const char* evento);
// 1 when the event's pay item is an unjustified absence (item 10455 or 10456, or ASSING).
int fnIsEventoAssing(const char* evento);
// The wage-supplement kind of the event's pay item: 1 ordinary (CIGO...), 2 extraordinary
// (CIGS...), 3 CIGDE, 4 the allowance ASSCI, -1 a supplement whose allowance INPS pays (CIGFI,
// CGSFI, CGDFI), 0 any other item or an event without a readable item.
int fnTipoEventoCig(const char* evento);
// Event `codice` when its pay item is of the family asked: `tipo` 1 the wage supplements (CIGOR,
// CIGOS, CIGST, CIGSS, ASSCI, CIGFI, CGSFI, CGDFI, CIGDE), 2 the solidarity items (SOLID1,
// SOLID2, SOLID3). 1 with the event record in `evento` (as long as the events layout); 0 for an
// event that cannot be read (with the reader's message), one without item, an item that cannot
// be read or of another family, `evento` then unchanged.
int fnLeggiEventoCigSolidarieta(int codice, char* evento, int tipo);
// The event's class (CLASSE_EVENTO_...).
int fnClasseEvento(const char* evento);
// The class of event `codice`, read into `evento` (as long as the events layout); 0 for code 0 or
// an event that cannot be read (with the reader's message).
int fnClasseEventoDaCodice(int codice, char* evento);

// The event days of the context month from the attendance sheet: payslip days (int16 10), and,
// with family allowance on an older-release payslip, the allowance days (69) and the wage
// supplement's allowance days (2008). `flag` has no effect. 0; -1 when "pres" cannot be opened
// (message shown, nothing counted).
int fnGiorniEventiPresenzeMese(CalcoloBustaContext* ctx, const char* anagrafica,
                               const char* supplementari, char* busta, int flag);
// The same count over the month before the payslip's period for a split-month company: only the
// payslip days are reduced. 0, -1 as above.
int fnGiorniEventiPresenzeMesePrecedente(CalcoloBustaContext* ctx, const char* anagrafica,
                                         const char* supplementari, char* busta);

}  // namespace kal::payslip
