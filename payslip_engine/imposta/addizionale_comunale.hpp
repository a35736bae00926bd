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

// The computation on the rates record `aliquote` of year `anno`: the flat rate on the whole income
// with the table's exemption threshold, or the municipality's special calculation type `tipo`
// (chosen now when 0, and kept in the master `anagrafica`): exemption by income, by age, by kind
// of income, by household, the income bands, the subjective exemption. 1 when a special type was
// applied, 0 for the flat rate, -1 when the table cannot be opened.
int fnCalcolaAddizionaleComunale(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                                 char* altriDati, const char* aliquote, int tipo, int anno,
                                 const char* reddito, char* importo, char* esenzione, int livello);

// The income-bands type (type-4 record `tipo4`): asks the payslip's question once (declined: 0);
// progressive bands ("X") give the amount and the last band's rate, one rate per band gives the
// rate of the income's band (exempt when it is zero) and leaves the amount to the caller. Returns
// `esito` when applied.
int fnAddizionaleComunaleScaglioni(CalcoloBustaContext* ctx, char* busta, const char* nomeComune,
                                   const char* aliquote, const char* tipo4, const char* reddito,
                                   char* importo, char* aliquota, char* esenzione, int esito);

// The calculation type of the municipality for `anno` (the year before when the year has no rates
// record): the first of its types; with several, and an answer byte not "S", the host is asked
// (an income-bands type is taken when the host chooses none) and the byte becomes "S".
// `tipo4` receives 1 when the municipality has an income-bands type.
int fnTipoCalcoloAddizionaleComunale(CalcoloBustaContext* ctx, const char* comune, int anno,
                                     char* risposta, int* tipo4);

// The municipality record with the extensions the bits of `parti` select (1 alici1, 2 alici2, 4
// alici3), read by key `chiave` from the code in the buffer's first 4 bytes into one buffer laid
// out as comune_esteso. 0 read; 1 not found or error.
int fnLeggiComuneEstensioni(char* buffer, int chiave, int parti);

// Tells the user when the municipality of the employee's fiscal data was suppressed before the
// payslip's date, with what its successor published.
void sbAvvisoComuneSoppresso(const char* anagrafica, const char* busta, const char* comune,
                             int anno);

// The step of the new payslip: the municipality of the employee's master (of the previous year
// for the year-end adjustment of January or February), its surcharge settled with messages, and
// the accounting year of the table kept in the context and in the payslip's other data.
int passoAddizionaleComunaleBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);

}  // namespace kal::payslip
