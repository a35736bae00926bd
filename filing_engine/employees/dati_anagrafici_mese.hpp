#pragma once
// The worker's master data of the month: the worker record of the declaration month (mtele)
// filled from the employee, the payslip and the tables.

namespace kal::filing {

// Mode of `fnCompilaDatiLavoratoreMese`: 0 from the worker loop and the builders of further
// worker records; 1 for employees without a payslip of the month and for the declaration from the
// last payslip.
constexpr int MODO_DATI_LAVORATORE_BUSTA = 0;
constexpr int MODO_DATI_LAVORATORE_SENZA_BUSTA = 1;

// Module bit of the entertainment and sports workers.
constexpr int MODULO_SPETTACOLO_SPORT = 0x10;

// Fills the worker record (key set by the caller) from the run parameters (the work integers at
// 11, 13, 15 are written), the payroll company record, the employee, the supplementary employee
// data, the payslip, its other data, its new adjustment data and its pay-item record. 0 filled;
// 1 when the worker must not be declared or a read failed (the caller stops the worker).
int fnCompilaDatiLavoratoreMese(char* parametri, const char* recordAzienda, const char* dipendente,
                                const char* datiSupplementari, const char* busta,
                                const char* altriDatiBusta, const char* nuovoConguaglio,
                                const char* causaliBusta, char* recordLavoratore, int modo,
                                int moduli);

}  // namespace kal::filing
