#pragma once
// The regional IRPEF surtax of a tax year on an adjustment payslip, from the region's table
// "/usr/base/addreg" by its calculation type (progressive brackets, a single rate by band, the
// region's own rules), with the reliefs the table carries.

#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The payslip's regional surtax of the year (at 209) on its income subject to the surtaxes,
// rounded to the currency; 0 without the region's table (told once while the library is loaded).
void sbCalcolaAddizionaleRegionaleSub(CalcoloBustaSubContext* ctx, int annoImposta);
// The master's region of residence (+1393) from the province at `provincia` of `record` (the
// company's registry record and its seat's province): cleared, then the province's region (0
// when the province is blank or unknown).
void sbRegioneDaSedeSub(CalcoloBustaSubContext* ctx, const char* record,
                        const pds::Campo& provincia);
// The family reduction of the year for the collaborator's dependent children (those of the
// year-end adjustment on an adjustment payslip): `annua` per child a year, a twelfth for each
// month a child is dependent at the child's share of the month, and a twelfth for each month a
// child takes the spouse's place. Nothing when the master refuses the family reductions or the
// family archive cannot be read.
core::Dec sbDetrazioneFamiliariAddRegionaleSub(CalcoloBustaSubContext* ctx, core::Dec annua);
// 1 when the collaborator's region of residence differs from his region at 1 January and he is
// under 45 on 31 December of `anno`.
int fnSottoQuarantacinqueAnniSub(const char* anagrafica, int anno);

}  // namespace kal::collab
