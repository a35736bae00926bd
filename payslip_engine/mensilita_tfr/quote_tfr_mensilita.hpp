#pragma once
// The severance-pay (TFR) quota of the 14th, 15th and 16th pay on the payslip that pays them:
// the pay's net amount spread over the months of its accrual year, as the items STFR14, STFR15
// and STFR16 (quantity the months of the window not yet covered by an earlier payment of the
// pay, unit amount the monthly value).

namespace kal::payslip {

struct CalcoloBustaContext;

// On a base payslip, or an additional payslip that pays one of the pays: the quota of each pay
// whose row stands on the payslip, then the clean-up of the others.
void sbQuoteTFRMensilitaAggiuntive(CalcoloBustaContext* ctx, const char* busta,
                                   const char* anagrafica, const char* supplementari);
// The quota of pay n (14 to 16): 1 when its row was written, 0 otherwise (its rows not fixed by
// hand then go).
int fnQuotaTFRMensilita(CalcoloBustaContext* ctx, const char* anagrafica, const char* supplementari,
                        const char* busta, int mensilita);
// Removes the quota rows STFRn of the pays whose result is 0.
void sbPulisciQuoteTFRMensilita(CalcoloBustaContext* ctx, int esito14, int esito15, int esito16);

// The payslip walk's visitor: a payslip that holds the pay's item moves the window start to the
// month after it. Always 1 (go on). `dati` is the walk's block.
struct BloccoUltimaMensilitaPagata {
    const char* causale;  // the pay's item, five characters
    int inizio;           // the window start (day number)
    int trovata;          // 1 once a payslip moved it
};
int fnDataUltimaMensilitaPagata_Callback(char* busta, void* dati);

}  // namespace kal::payslip
