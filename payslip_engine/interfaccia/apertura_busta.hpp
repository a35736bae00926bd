#pragma once
// The opening of a stored payslip (mode 1 of the payslip operation): for a variation the
// payslip's work-archive records are carried into fresh TEMP copies and the payslip with its
// companions copied into the variation archive; then the payslip's header, companions and pay
// items are loaded into the context and, unless the host asked for the opening alone, the payslip
// is processed again as an existing one.

namespace kal::payslip {

struct CalcoloBustaContext;

// Resets the context's opening state: the adjustment marks blank, the adjustment amount zero.
// Answers 0.
int sbAzzeraStatoAperturaBusta(CalcoloBustaContext* ctx);

// Resets the opening counters of the context: the cost-centre switch from the company record.
void sbAzzeraContatoriApertura(CalcoloBustaContext* ctx);

// The road of an opened ordinary payslip: tax tables of the period, then the stored values
// reloaded into the context (companions, pay items, header amounts). 0 done; 1 when the payslip
// asks for a road this engine cannot take yet (shown).
int fnRicalcolaBustaAperta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                           char* datiBusteCE);

// Mode 1: opens the context's stored payslip. 0 opened (the frame goes on with its completion
// steps); 1 stopped (shown).
int fnApriBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
