#pragma once
// What a valued wage-supplement (CIG) row does to the payslip: its amount, the payslip's CIG
// totals, the hours and amount it leaves on the payslip's link to its event, the question on the
// TFR of a CIGS period at zero hours at the end of the employment, and the rows that the 2020
// emergency events had generated.

namespace kal::payslip {

struct CalcoloBustaContext;

// The company's CIG event of the key (year, month, INPS position, event number) into `record`
// (2,048 bytes, when given): 1 found, 0 not, -1 when "evcig" cannot be opened (told).
int fnEsisteEventoCig(int azienda, int anno, int mese, int posizione, int evento, char* record);
// 1 when the payslip's link `legame` (an evcigbs record) is an event of kind 1, 3, 5, 6, 8, 9 or
// 10 whose last day falls in February, March or April 2020 and that the company's "evcig" holds
// (with `codice92`, one of INPS code "92"); else 0.
int fnEventoCigFebAprile2020(int azienda, const char* busta, const char* legame, int codice92);
// Removes the rows of DM10 code "L020" or "F110" of the month of the last day of the 2020 event
// linked to the pay item.
void sbEliminaRigheCollegateEventoCig(CalcoloBustaContext* ctx, int azienda, int causale,
                                      const char* busta);

// The CIGDR rows: one per CIGDE link of the payslip with a derogation share, the share being the
// CIGDE row's amount at the link's percentage; their amounts go into the other data's CIG in
// derogation total. Nothing without the payslip's work archive of links.
void sbAggiornaCausaliCIGDeroga(CalcoloBustaContext* ctx, char* altriDati);
// The walk's callback of one link (`dati`: the context and the other data); 1.
int fnInserisciCausaleCIGDR(const char* legame, void* dati);

}  // namespace kal::payslip
