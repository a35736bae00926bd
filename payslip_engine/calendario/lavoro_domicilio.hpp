#pragma once
// Home workers are paid by the pieces they deliver. Their deliveries ('A' records) and the lines
// of each delivery ('B' records) stand in the company's home-work archive "domi": the lines not
// yet paid become LADOM pay-item rows of the payslip, from which the home-work surcharge (MAGLD)
// and the home-work severance share (TFRLD) are computed. Saving a payslip marks its lines paid
// by it; deleting it frees them again. Here too: the absence days of a base payslip, counted from
// its pay-item rows.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr const char* ARCHIVIO_DOMI = "domi";

// The modes of the home-work archive update.
inline constexpr int DOMI_CARICA = 0;          // the unpaid lines into rows
inline constexpr int DOMI_SEGNA_PAGATE = 1;    // the lines of the payslip's rows marked paid
inline constexpr int DOMI_LIBERA_MESE = 2;     // every line paid by the payslip's month freed
inline constexpr int DOMI_LIBERA_RIGA = 3;     // the lines of one row freed
inline constexpr int CONSEGNE_CUMULATE = -99;  // the delivery number of a row of several

// Adds to `totale` (7-byte decimal) the amount (`importi` 1) or the unit amount (0) of every
// LADOM row.
void sbSommaRigheLadom(const CalcoloBustaContext* ctx, char* totale, int importi);
// With the master's gathering option, adds the delivery (its priced total in `importo`, the
// quantity accumulated in row `riga`) to the earlier row of the same item and month, which then
// stands for several deliveries, and clears row `riga`. 1 when a row took it.
int fnCumulaRigaLadom(CalcoloBustaContext* ctx, const char* consegna, const char* importo,
                      int riga);
// The absence days of a base payslip (payslip 174) from its pay-item rows.
void sbValorizzaOreGiorniAssenze(CalcoloBustaContext* ctx);

core::Dec arrotondaValuta(core::Dec valore);

}  // namespace kal::payslip
