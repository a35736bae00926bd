#pragma once
// The entry of a new collaborator payslip: the master data it is computed with, its admission
// (the collaborator in service, a contract covering the pay date, the numeric sheet still open
// for the month) and its number within the month.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The master data and defaults of a new payslip: 0 loaded, 1 stopped (the reason was shown).
int fnCaricaAnagraficaNuovaBustaSub(CalcoloBustaSubContext* ctx, char* altriDati);
// 0 the master is read again for the payslip year, 1 not readable.
int fnRicaricaAnagraficaSub(CalcoloBustaSubContext* ctx);
// 0 admitted (the payslip's number set), 1 refused.
int fnAmmettiNuovaBustaSub(CalcoloBustaSubContext* ctx);
// 0 an open contract covers the pay date, 1 not (the message was shown).
int fnVerificaContrattoApertoSub(CalcoloBustaSubContext* ctx, const char* busta);
// 1 when the host (action 0) answers -1 or 1, else 0.
int fnChiediNumeroBustaSub(CalcoloBustaSubContext* ctx, int ultimoNumero, int quante);

}  // namespace kal::collab
