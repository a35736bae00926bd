#pragma once
// The worker's pay code of the month (tele_r 'R' record, `TR_CODICE_RETRIBUZIONE`): "NR00" for a
// worker without pay, the Covid codes "E000"/"E001" and "S000"/"S001", "NFOR" for an employment
// ended before the month, and "DR00". Only the record in memory changes; the caller writes it.

namespace kal::filing {

// Adjusts the pay code of `teleR` for the payslip, then gives the result of fnImpostaCodiceDR00.
int fnImpostaCodiceNR00(const char* parametri, const char* mtele, char* teleR,
                        const char* datiDipendente, const char* busta, const char* dipendente);

// Sets "DR00" when its conditions hold: 1 when it set it, else 0.
int fnImpostaCodiceDR00(const char* parametri, const char* mtele, char* teleR, const char* busta,
                        const char* dipendente);

}  // namespace kal::filing
