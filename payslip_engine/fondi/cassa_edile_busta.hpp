#pragma once
// The Cassa Edile set-up of a new payslip: the worker's fund table and the data the fund reads
// copied from the master into the payslip, the fund table window of the host for the workers of
// a construction contract (or of a company that shows it to every worker), and the confirmed
// values carried back into the context's master.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the operation mode is 0, the company manages cost centres (int16 466), the worker has no
// fund table of his own, the company shows the window to such workers ('X' at 290) and the
// payslip is a base payslip or an additional one of kind 'N'; else 0.
int fnCassaEdileDittaSenzaTabellaDipendente(const CalcoloBustaContext* ctx, int modo,
                                            const char* anagrafica, const char* ditta);
// The payslip's fund calculation mode from the company ('3' when the company sets none).
void sbTipoCalcoloCassaEdileDaDitta(char* busta, const char* ditta);
// The set-up: 1 when the host refused its window (the new payslip is abandoned), else 0.
int fnImpostaCassaEdileBusta(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
