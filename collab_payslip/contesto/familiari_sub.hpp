#pragma once
// The collaborator's dependent family members of a year, loaded into the family buffer
// (familiari_carico) from the company's family archives, and the questions the deductions ask of
// a loaded buffer: how many children in the busiest month, whether a kind of member is dependent
// in a month, and the first month of a payslip in which one is.

#include "platform/labor/addizionale_regionale_familiari.hpp"

namespace kal::collab {

// The kinds of dependant the deductions count apart.
enum class TipoFamiliareSub { Coniuge = 0, FiglioInLuogo = 1, Figli = 3, Altri = 4 };

// Loads the dependants of `collaboratore` for `anno` into `buffer` (4,096 bytes) and marks the
// master copy (spouse, child in the spouse's place, relationship codes). From March 2022 a child
// counts only in the months he is 21 or older. Members marked 'C' count only in the year-end
// adjustment (`modo` 3). 0 loaded (also with no member); 1 when the archive cannot be read.
int fnLeggiFamiliariACaricoSub(char* anagrafica, const char* busta, int collaboratore, int anno,
                               char* buffer, int modo);
// The collaborator's family as the regional surtax reads its members from the family archive:
// his family-deductions choice, family year and code from the master, failures shown in the
// engine's error box.
labor::FamigliaAddReg fnFamigliaAddRegSub(const char* anagrafica);
// The collaborator's dependants of the payslip's month from the family archive (those of the
// year-end adjustment on an adjustment payslip): `totale` all of them, `figli` the children (the
// child in the spouse's place among them), `altri` the other members; a master that refuses the
// family deductions ('N') counts none. With `scrivi` the spouse, children and others go into
// the payslip's family counters. 1 when the archive cannot be read (outputs untouched), else 0.
int fnContaFamiliariACaricoSub(char* busta, const char* anagrafica, int* totale, int* figli,
                               int* altri, int scrivi);
// 1 when a dependent child of the payslip's month reached the end of his under-three increment in
// the month before; 0 otherwise or when the family archive cannot be read.
int fnFiglioTreAnniMesePrecedenteSub(const char* busta, const char* anagrafica);
// The number of member slots of the master's year: 13 before 2015, then 25.
int fnNumeroFamiliariSub(const char* anagrafica);
// The highest number, over the twelve months, of children dependent in one month, the child in
// the spouse's place counted in the months he takes that place.
int fnMassimoFigliACaricoMese(const char* familiari, const char* anagrafica);
// 1 when a member with relationship `codice` ('F' or 'A') is dependent in month `mese` (0-11).
int fnFamiliareTipoACaricoMese(const char* familiari, const char* anagrafica, int mese,
                               char codice);
// The dependants of December in a loaded buffer: the spouse (only with `coniuge`, and when the
// master marks the spouse dependent), the child in the spouse's place (when the master marks
// him) and the members, only the children with `soloFigli`.
int fnFamiliariACaricoDicembreSub(const char* familiari, const char* anagrafica, bool coniuge,
                                  bool soloFigli);
// The first month (1-12) marked in `mesi` (twelve month marks) in which a member of `tipo` is
// dependent; 0 when there is none.
int fnPrimoMeseACarico(const char* anagrafica, const char* familiari, const char* mesi,
                       TipoFamiliareSub tipo);

}  // namespace kal::collab
