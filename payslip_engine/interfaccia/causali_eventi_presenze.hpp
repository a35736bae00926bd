#pragma once
// The pay-item rows of a payslip from the month's attendance events: each entry of the month's
// event table that the import filled becomes a row of the pay item its event produces; the
// wage-supplement, solidarity, compensatory-rest, overtime and parental-leave entries are gathered
// and handed to the routines that develop them.
//
// Routines of presenze/causali_eventi_presenze that apply the rules of the payslip's operations, so
// they sit in its folder, above the rules they call.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;
struct VoceEventoMese;
struct TrasferimentoStraordinari;

// The rows of a company that splits the attendance month between two payslips ('V'): the events
// of the month before's sheet that belong to this payslip. `completo` 0 takes only the periodic
// events of that month (sickness and injury to their statements, COP items, after which the
// payslip is computed again); 1 makes the rows of the sheet's entries, valued at the item's pays
// of the month before, from row `*righe` on. Other companies have nothing to take: 0. 0 done; -1
// stopped (the message was shown).
int sbGeneraCausaliDaFoglioPresenze(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                    char* datiBusteCE, int* righe, int completo);

}  // namespace kal::payslip
