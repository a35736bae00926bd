#pragma once
// The municipal income-tax surcharge of the employee's municipality: the surcharge table of the
// year ("/usr/base/taddcom"), the year's rate applied to the taxable income of the adjustment and
// the income up to which nothing is due. It is settled on the adjustment payslips (the year-end
// adjustment and the adjustment at the end of the employment); other payslips only remember the
// accounting year of the table their other data name.

#include "payslip_engine/contesto/argomenti_passo.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Settles the surcharge of municipality `comune` (4 characters) on the income `reddito` (7-byte
// decimal): `importo` (7-byte decimal) receives the amount and `esenzione` 'S' when the income is
// exempt (blank otherwise). `tipo` is the calculation type cached in the master (0: not chosen);
// `livello` 0 shows no message, 1 or 2 tell the user about missing tables. 1 when a table was found
// and the amount computed, else 0.
int fnAddizionaleComunaleDelComune(CalcoloBustaContext* ctx, const char* comune, int tipo,
                                   char* importo, char* esenzione, const char* reddito,
                                   char* altriDati, int livello);

// The computation on the rates record `aliquote` of year `anno`: 0 for the flat rate, -1 when the
// municipality asks a special calculation type that this engine does not compute (a message says
// so and no amount is set).
int fnCalcolaAddizionaleComunale(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                                 char* altriDati, const char* aliquote, int tipo, int anno,
                                 const char* reddito, char* importo, char* esenzione, int livello);

// The step of the new payslip: the municipality of the employee's master (of the previous year
// for the year-end adjustment of January or February), its surcharge settled with messages, and
// the accounting year of the table kept in the context and in the payslip's other data.
int passoAddizionaleComunaleBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);

}  // namespace kal::payslip
