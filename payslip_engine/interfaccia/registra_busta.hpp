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

// Routines of other parts of the engine and of the payroll services that registration calls.
// A null entry that the registration needs stops it, before anything is written, with the
// engine's "not available" message; tests and the engine's wiring fill them.
struct ServiziRegistrazione {
    // The holiday and leave ledger from the payslip (company record, master, payslip, ledger kind
    // 'F'/'P'/'A', year, month, employee, 0 save / 1 delete): 0 done.
    int (*fnAggiornaFeperDaBusta)(char*, char*, char*, char, int, int, int, int) = nullptr;
    // The cigsol work archive: its path (company, or 0 for TEMP; path out) -> the path's length;
    // the payslip's records deleted (context, path, payslip, new-adjustment record); the payslip's
    // records copied (source path, target path, payslip) -> the number copied, -1 on failure.
    int (*fnNuovaCig_SetPathArc)(int, char*) = nullptr;
    int (*fnCancellaRecordCigsolBusta)(CalcoloBustaContext*, const char*, const char*,
                                       char*) = nullptr;
    int (*fnApriArchivioCigsol)(const char*, const char*, const char*) = nullptr;
    // The wage-supplement checks of a final registration: 1 when a wage-supplement or solidarity
    // item of the payslip has no event (context, payslip, company, RBuste record; the routine
    // showed why), and the wage-supplement amounts of the new-adjustment record cleared when the
    // payslip has no cigsol record (context, new-adjustment record). A payslip without such items
    // needs neither.
    int (*fnCausaleCigSenzaEvento)(CalcoloBustaContext*, char*, int, char*) = nullptr;
    void (*sbAzzeraImportiCigConguaglio)(CalcoloBustaContext*, char*) = nullptr;
    // The company's wage-supplement events and the solidarity events kept in step with the saved
    // payslip (context, payslip, other data, mode 2, reference flag 32, no reference; context,
    // payslip, mode 0): 0 done.
    int (*fnAggiornaArchivioEventiCig)(CalcoloBustaContext*, char*, char*, int, int,
                                       const int*) = nullptr;
    int (*fnGestioneEventiSOLID)(CalcoloBustaContext*, char*, int) = nullptr;
};

ServiziRegistrazione& serviziRegistrazione();

// The severance service's check of a payslip with an ANTAUT item: 1 when the payslip must not be
// registered (the service showed why). The service is not part of this back office yet: the check
// refuses by its name, with the registration's "not available" message, and answers 1.
int fnDaiMessaggioPerBusteNonAggiornateW32(const char* busta);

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
