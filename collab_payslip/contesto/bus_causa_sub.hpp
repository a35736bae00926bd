#pragma once
// buscausa of the collaborators' payroll, the detail of a payslip's pay items keyed by the item's
// code: the temporary copy in the TEMP folder holds the detail of the payslip being edited, the
// company's "/usr/sub/%04d/buscausa" the detail of the stored payslips. An opened payslip copies
// its detail into the temporary copy, a saved one puts the temporary detail in the company's.

namespace kal::collab {

// The path into `percorso` (260 bytes): the TEMP folder for a company of 0 or less, else the
// company's folder. The length; 0 when it cannot be formed.
int fnPathArchivioBusCausa(int azienda, char* percorso);
// The empty archive from the templates of "/usr/sub/idx" over the path (no extension): 1 done.
int fnCreaArchivioBusCausaVuoto(const char* percorso);
// Makes the temporary archive from its templates when its record file is missing.
void sbPreparaBusCausaTemporaneoSub();
// The opened payslip's detail, from the company's archive into a fresh temporary one: the
// number of records copied, -1 when an archive cannot be opened, 0 when a path cannot be formed.
int fnCaricaBusCausaBustaSub(int azienda, const char* busta);
// The saved payslip's detail: the company's records of the payslip replaced by the temporary
// ones. The number of records copied, -1 when an archive cannot be opened (shown), 0 when a path
// cannot be formed or there is nothing to carry and no company archive to carry it to.
int fnRegistraBusCausaBustaSub(int azienda, const char* busta);

}  // namespace kal::collab
