#pragma once
// Registration of a computed payslip: the payslip record into "buste" and every archive that
// depends on it brought into step (pay items, holiday and leave ledger, companion records, the
// company's calculation panel, the earlier payslips of the month, home work) and, for a final
// registration, the payslip's records of the work archives carried from TEMP to the company.
// The registration of the payslip and of its companions is one unit: when a companion archive
// cannot be opened nothing is written, and when one cannot be written the payslip, its pay items,
// its ledger links and its companions are put back as they were before the registration.

namespace kal::payslip {

struct CalcoloBustaContext;

// Added to the registration mode: a final registration (two more checks, and the work archives
// carried from TEMP to the company).
inline constexpr int REGISTRAZIONE_FINALE = 1024;

// True when the operation is the rebuild of a stored payslip that registers its result ("DIP2"):
// its registration runs the payslip's final recalculation, which its frame then leaves out.
bool fnRicostruzioneDaRegistrare(const CalcoloBustaContext* ctx);

// Registers the context's payslip with `altriDati` as its 'D' record. `modo`: 0 append (a key
// already stored is rewritten, but refused while a new payslip is computed), 3 append or
// rewrite, 2 nothing written (the payslip is already on the employee's numeric sheet), any other
// value rewrite; plus REGISTRAZIONE_FINALE. 1 registered, 0 refused or failed (shown).
int fnRegistraBustaPaga(CalcoloBustaContext* ctx, char* altriDati, int modo);

// Marks the earlier payslips of the same year, month, employee and kind as superseded (byte 106
// 'N'). 0 done, 1 failure (shown).
int fnAggiornaBustePrecedentiMese(CalcoloBustaContext* ctx);

// Writes the five companion records (append, or rewrite with `riscrittura`); an append that finds
// the key rewrites. The number of records that could not be written (each shown); -1 when an
// archive cannot be opened (shown, nothing written).
int sbScriviRecordCompagniBusta(CalcoloBustaContext* ctx, char* altriDati, int riscrittura);

// 1 go on, 0 stop: a payslip with an ANTAUT item is checked by the severance service.
int fnVerificaCausaleANTAUT(CalcoloBustaContext* ctx, const char* busta);

// Shows the text only when the setting "KAL" is "KAL" (the diagnostics of empty keys).
void sbMessaggioDiagnostico(const char* testo);

}  // namespace kal::payslip
