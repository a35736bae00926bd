#pragma once
// The set-up of the context of an operation from the caller's payslip record, the company record
// of the collaborators' payroll and the collaborator's master.

namespace kal::collab {

struct CalcoloBustaSubContext;

// 1 ready; 0 failure (the reason was shown). With `leggi` 0 neither the company nor the master
// is read and the year's tables are not loaded.
int fnInizializzaContestoSub(CalcoloBustaSubContext* ctx, char* hostRecord, int leggi);
// The mode, currency, year and text members from the host record.
void sbImpostaContestoDaHostSub(CalcoloBustaSubContext* ctx, const char* hostRecord);
// The members taken from the payslip.
void sbImpostaDatiBustaContestoSub(CalcoloBustaSubContext* ctx);
// The company's record of the collaborators' payroll read into `ditta` (2,048 bytes): 1 read, 0
// when it cannot be (the reason shown).
int fnLeggiDittaSub(char* ditta, int azienda);
// The caller's pay-item rows (the handle at byte 12 of its host structure), or null.
char* fnTabellaRigheHostSub(void** ambiente);

}  // namespace kal::collab
