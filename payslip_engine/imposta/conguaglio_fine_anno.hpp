#pragma once
// The year-end adjustment on the entry of a new payslip: only one base payslip of a month
// carries the employee's year-end adjustment, so a payslip entered after the one that carries it
// is refused when that one is already on the numeric sheet, and otherwise tells what becomes of
// the earlier adjustment.

namespace kal::payslip {

struct CalcoloBustaContext;

// Takes the year-end adjustment off an earlier payslip of the month (its image and the
// new-adjustment data, other data, SBuste and building-fund records read for it; the caller's
// value is passed on): the payslip is first copied into the variation archive, then its adjustment
// fields and their stored log are cleared and its adjustment items re-set; the caller rewrites the
// records. 0 done; 1 when the employee's numeric sheet cannot be read (nothing changed).
int sbRimuoviConguaglioBustaPrecedente(CalcoloBustaContext* ctx, char* busta, char* nuovoConguaglio,
                                       char* altriDati, char* datiSBuste, char* datiBusteCE,
                                       int valore);

// Moves the adjustment of an earlier payslip of the month (same records) onto the new additional
// payslip of the context: the new payslip takes the mark 'C' and the earlier one's option; the
// earlier one loses its adjustment fields (with clear records on the progressive-figure columns),
// gets its UDATT and RIMDTL items, tax fields, withholdings and rounding worked out again and is
// rewritten with its new-adjustment data and pay items. 0 done; 1 when "buste" could not be
// opened or rewritten (told).
int sbSpostaConguaglioSuBustaAggiuntiva(CalcoloBustaContext* ctx, char* busta,
                                        char* nuovoConguaglio, char* altriDati, char* datiSBuste,
                                        char* datiBusteCE);

// Re-sets the adjustment items of the payslip standing in the context, which no longer carries the
// adjustment (other data, SBuste and building-fund records; the caller's value is not used by
// the items): the UDATT and RIMDTL rows, the tax fields, the withholding items with the bonuses
// (BIRPAP, CUNIAP, CUNIRP and the others) and the rounding, each step logged.
void sbRipristinaCausaliConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                   char* datiBusteCE, int valore);

// The calculation-log field `campo` of `busta` cleared in the log archive of the payslip's year.
int fnScriviLogBustaConguaglio(CalcoloBustaContext* ctx, const char* busta, int campo);

// The payslip's tax-adjustment mark by its month: 'C' in the company's adjustment month (December
// when the company names none); otherwise blank, with the context's adjustment marks and amount
// cleared.
void sbImpostaMarcaConguaglio(CalcoloBustaContext* ctx);

// The 2000 tax refund: 'G' in the context's residual-tax marker when an earlier base payslip of
// the employee from September 2000 paid a "RESIMP" amount, 'R' otherwise.
inline constexpr int ANNO_RESTITUZIONE_IMPOSTE = 2000;
inline constexpr int MESE_RESTITUZIONE_IMPOSTE = 9;
void sbCercaResiduoImposta(CalcoloBustaContext* ctx);

// For a base payslip (its key), whether the month's additional payslips of the company all carry
// the tax-adjustment mark: 0 when every one found does; 1 when none is found, the first read
// fails or one lacks the mark, and for any other kind; -1 when "buste" cannot be opened (told).
int fnControllaCassa_Competenza(const char* chiave);

}  // namespace kal::payslip
