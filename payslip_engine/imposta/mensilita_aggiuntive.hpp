#pragma once
// The additional monthly pays (13th to 16th) around the payslip: which additional payslips the
// employee already has in the month.
//
// Routines of mensilita_tfr/mensilita_aggiuntive that apply the rules of the income tax, so they
// sit in its folder, above the rules they call.

#include <functional>

namespace kal::payslip {

class ArchivioAperto;
struct CalcoloBustaContext;

int sbCalcolaMensilitaAggiuntiveBusta(CalcoloBustaContext* ctx, char* altriDati, int modo);

}  // namespace kal::payslip
