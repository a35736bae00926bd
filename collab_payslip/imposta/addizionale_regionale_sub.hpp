#pragma once
// The regional IRPEF surtax of a tax year on an adjustment payslip, from the region's table
// "/usr/base/addreg" by its calculation type (progressive brackets, a single rate by band, the
// region's own rules), with the reliefs the table carries.

#include "collab_payslip/testata/anno_conguaglio_sub.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The payslip's regional surtax of the year (at 209) on its income subject to the surtaxes,
// rounded to the currency; 0 without the region's table (told once while the library is loaded).
// A relief that needs the collaborator's family members, not read yet, stops the payslip.
void sbCalcolaAddizionaleRegionaleSub(CalcoloBustaSubContext* ctx, int annoImposta);

}  // namespace kal::collab
