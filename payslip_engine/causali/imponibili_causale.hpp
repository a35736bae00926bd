#pragma once
// Once a pay-item row has its signed amount, the amount reaches the payslip by the row's
// subjection codes: the gross total or the totals of kinds '1' and '2', the income-tax base, the
// contribution base, the TFR base, the Cassa Edile bases, the class and absence totals and the
// partial totals that the contribution, tax and net-pay steps read; items subject only over a
// limit per unit are split into their quotas.

namespace kal::payslip {

struct CalcoloBustaContext;

// Every subjection of row n, in order (nothing when the general table cannot be read).
void sbImponibileTFRCausale(CalcoloBustaContext* ctx, char* altriDati, int n);
void sbImponibileFiscaleCausale(CalcoloBustaContext* ctx, int n);
void sbImponibilePrevidenzialeCausale(CalcoloBustaContext* ctx, int n);
void sbImponibileCassaEdileCausale(CalcoloBustaContext* ctx, int n);
void sbTotaliClassiCausale(CalcoloBustaContext* ctx, int n);
void sbSommaElementoCausale(CalcoloBustaContext* ctx, int n);
void sbCausaliRicoveroMalattia(CalcoloBustaContext* ctx, int n);

// The quota of row n over its limit per unit: selector 0 for tax subjection '3', 1 and 2 for
// contribution subjections '2' and '3'; any other selector does nothing.
void fnQuotaImponibileCausale(CalcoloBustaContext* ctx, int n, int selettore);

// 1 for a detaxed productivity item (PRESOS, MAGDET) on a payslip whose two detaxed-bonus marks
// are 'S', else 0.
int fnCausalePremioDetassato(const char* busta, const char* nonUsato,
                             const char* personalizzazione);

}  // namespace kal::payslip
