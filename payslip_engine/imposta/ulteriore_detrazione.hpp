#pragma once
// The further yearly deduction for large families (it ends with February 2022): the share of it
// a payslip grants, its setting against the payslip's tax with the part the tax cannot absorb
// paid as the item "UDATT", the total of those items already paid in the tax year, and the refund
// row "RIMDTL".

namespace kal::payslip {

struct CalcoloBustaContext;

// The share of the deduction for the payslip into `risultato` (7-byte decimal, cleared first):
// `tipo` 1 a monthly payslip, 3 the adjustment. `reddito` is the income (7-byte decimal). 1 and
// the result set; 0 and a result of 0 when no deduction applies.
int fnCalcolaDetrazioneDaTabella(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                                 const char* reddito, char* risultato, int tipo);

// Sets the deduction carried in the new-adjustment record (AB_NC_DETRAZIONE_TABELLA,
// AB_NC_DETRAZIONE_TABELLA_2) against the payslip's tax (BU_IMPOSTA_DOVUTA) and writes the part not
// absorbed as the UDATT row.
void sbConguagliaUDATT(CalcoloBustaContext* ctx, char* busta, char* nuovoConguaglio);

// Replaces the UDATT row of the payslip by one carrying `importo` (7-byte decimal; none for 0).
// 0.
int sbImpostaRigaUDATT(CalcoloBustaContext* ctx, char* busta, const char* importo);

// Keeps at most one refund row "RIMDTL" (sign '+') carrying `importo` (7-byte decimal; none for
// 0). Nothing when the payslip's byte 106 is 'N'.
void sbImpostaRigaRIMDTL(CalcoloBustaContext* ctx, char* busta, const char* importo);

// Adds to `totale` (7-byte decimal) the UDATT items the employee's payslips of the tax year paid.
void sbTotaleUlterioreDetrazioneAnno(CalcoloBustaContext* ctx, char* totale);

// The reminders of a payslip carrying refund items whose payment depends on the month's tax
// capacity: the refund of the further deduction (a UDATT row with an amount) and the refund of
// tax-assistance credits. Each shown once, and neither on a payslip already carried onto the
// numeric sheet or whose byte 2000 is 'S'.
void sbAvvisoRimborsoDetrazioneFamiglieNumerose(CalcoloBustaContext* ctx);
void sbAvvisoRimborsoAssistenzaFiscale(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
