#pragma once
// The pension-fund share of a stored payslip computed for an outside caller (the wage-cost
// survey): the employee's records and the company record read, the exempted amounts of the
// new-adjustment record cleared, and the share worked out without dialogue.

namespace kal::payslip {

// The size of the caller's text buffer that a failure is written into.
inline constexpr int DIMENSIONE_TESTO_ERRORE_FONDO = 256;

// `busta` the payslip, `altriDati` its 'D' record, `nuovoConguaglio` its 'E' record, `sBuste` its
// S record; `testo` (DIMENSIONE_TESTO_ERRORE_FONDO bytes, or null) takes the failure text.
// 0 done; -1 the master, -2 the supplementary master, -3 the C data, -4 the company record
// cannot be read (nothing written).
int fnCalcolaFondoPensioneEsoneratoEsportato(char* busta, char* altriDati, char* nuovoConguaglio,
                                             char* sBuste, int ditta, char* testo);

}  // namespace kal::payslip
