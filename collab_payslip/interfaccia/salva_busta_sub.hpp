#pragma once
// The save and the deletion of a collaborator's payslip: its five records (the payslip 'B' in
// "buste", its pay items 'C' in "cbuste", its other data 'D' and new-adjustment data 'E' in
// "abuste", its 'R' record in "rbuste"), the contract's month marks, the deduction figures of the
// year carried onto the numeric sheet and the master, and the file DIPE.TMP the caller reads.
// The exported operations run these inside one change of the company's archives: a step that
// fails leaves every archive as it was.

#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The pay-item record of the payslip from the context's rows and note lines: added (rewritten when
// it exists) with `aggiorna` 0, rewritten otherwise. 0 written, 1 failure (shown).
int fnScriviRecordCausaliBustaSub(CalcoloBustaSubContext* ctx, int aggiorna);
// The companions 'D', 'E' and 'R' under the payslip's key. 0 written, 1 failure (shown).
int sbScriviCompagniBustaSub(CalcoloBustaSubContext* ctx, char* altriDati, int riscrivi);
// The earlier payslips of the same month and kind lose their recalculable mark. 0 done, 1 failure.
int sbMarcaBustePrecedentiSub(CalcoloBustaSubContext* ctx);
// The nearest earlier base payslip of the collaborator's month of `busta` (a lower number),
// read backwards from its key into `r`: 0 found, ENOREC when there is none, else the error.
int fnBustaBasePrecedenteSub(isam::ArchivioAperto& buste, const char* busta,
                             std::vector<char>& r);
// The contract's marks of the months of the payslip's period: the payslip's payment state, or
// released ('X') with `rilascia`. 0 done or nothing to do, 1 failure (shown).
int sbAggiornaMesiContrattoSub(CalcoloBustaSubContext* ctx, const char* busta, int rilascia);
// The months of the stored payslip's contract are released when the payslip changed contract.
int sbControllaCambioContrattoSub(CalcoloBustaSubContext* ctx, const char* busta);
// The deduction figures of the year onto the numeric sheet and, when the payslip chose an income,
// the master. 0 done or nothing to do, 1 a read or write failed.
int fnRiportaDetrazioniSuDatiDipendenteSub(CalcoloBustaSubContext* ctx, char* busta);
// The reminders of a save whose payslip pays back family or tax-assistance credits.
void sbAvvisoRimborsoUDATTSub(CalcoloBustaSubContext* ctx);
void sbAvvisoRimborsiAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx);
// 0 written, -1 the file cannot be written (shown).
int fnScriviFileDipeTmpSub(CalcoloBustaSubContext* ctx);
// 1 saved, 0 not saved (the reason was shown).
int fnRegistraBustaPagaSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The save after the set-up: -1 saved, 0 not saved.
int fnSalvaBustaPagaSub(CalcoloBustaSubContext* ctx, const char* hostRecord);
// The deletion of the stored payslip after the set-up: -1 deleted, 0 not (refused or failed).
int fnCancellaBustaSub(CalcoloBustaSubContext* ctx);

// The copies of the stored payslip's five records in the work folder's variation archive, taken
// before the payslip is changed. 0 written, 1 failure (shown).
int fnSalvaVariazioneBustaSub(CalcoloBustaSubContext* ctx);
// The five records of the payslip given back from their variation copies. 0 restored, 1 failure.
int fnRipristinaVariazioneBustaSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The deletion the caller asks of a new-payslip call ("CANC"): the payslip's five records and
// its contract's months. 0 deleted, 1 failure (shown; also when the payslip or its pay items are
// not stored).
int fnEliminaBustaSub(CalcoloBustaSubContext* ctx);
// The abandon of the payslip being entered (`modo` 0) or changed: 0 done, 1 a step failed.
int fnAnnullaModificheBustaSub(CalcoloBustaSubContext* ctx, char* altriDati);

}  // namespace kal::collab
