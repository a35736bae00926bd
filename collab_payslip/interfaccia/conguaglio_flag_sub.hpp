#pragma once
// The year-end adjustment chosen on the payslip's screen: its results cleared, the adjustment
// kind the user gives checked (withdrawn from a payslip that cannot make it), the payslip's marks
// that go with the adjustment kind, and the contract's INAIL question of an adjustment payslip.

#include <cstdint>

namespace kal::collab {

struct CalcoloBustaSubContext;

// The marks of the adjustment kind of `busta`: it is a payslip of the engine's (1567 '1'); an
// adjustment payslip of the tax years 2003-2006 takes its No Tax Area proration choice (171,
// when blank) from the collaborator's numeric sheet ('N' when the sheet prorates the base part
// by days, else 'S'), one of 2007 or later its minimum-deduction choice (1581, when blank) from
// the sheet; every other payslip has both blank. A sheet that cannot be read leaves the choice
// as it is.
void sbSettaFlagTipoConguaglioSub(CalcoloBustaSubContext* ctx, char* busta);
// The adjustment asked on the payslip (185 'S') or given up. Asked: refused on a payslip only
// processed (1) or, for an adjustment of the payslip's year or a deferred one, when payslips of
// earlier months are not yet on the numeric sheet (2), the adjustment then withdrawn; otherwise
// the payslip becomes the adjustment payslip (the contract's INAIL question asked, its marks set)
// and the answer is 3 when a later payslip of the year is processed and not paid, else 0. Given
// up: the adjustment withdrawn, and with `risposta` 'S' the municipal advance's rows taken
// afresh; 0.
int fnControllaFlagConguaglioSub(CalcoloBustaSubContext* ctx, char* altriDati, char risposta);
// 1 when a later payslip of the year of `busta`'s collaborator (of a later month, or of its month
// and kind with a higher number), of kind 'A' or 'B', is processed and not paid (184 'E'); 0
// otherwise, also when "buste" cannot be opened.
int fnBustaSuccessivaChiusaSub(CalcoloBustaSubContext* ctx, const char* busta);
// The contract's INAIL question for the payslip (`quale` 1 tests its 185, 0 its 1920), then the
// adjustment asked (185 'S') and the marks of its adjustment kind set. Nothing changes when the
// contracts cannot be opened (told).
void sbControllaContributiInailSub(CalcoloBustaSubContext* ctx, int quale);

// The exported operations over the caller's host structure and record (the two-pointer frame).
// The adjustment's results of the payslip, its new-adjustment data and the deferred area of its
// other data cleared: 0.
int32_t fnAzzeraConguaglio(void** ambiente, char* hostRecord);
// The payslip's marks of its adjustment kind.
void sbSettaFlagTipoConguaglio(void** ambiente, char* hostRecord);
// The adjustment kind given as the first character of the first operation buffer checked, the
// context's adjustment kind handed back to the host: the check's answer; 0 when the set-up fails,
// 1 when the year's calculation data cannot be loaded (told; nothing changed).
int32_t fnControllaFlagConguaglio(void** ambiente, char* hostRecord);
// The contract's INAIL question, the host's argument at +12 telling which mark it tests.
void sbControllaContrINAIL(void** ambiente, char* hostRecord);

}  // namespace kal::collab
