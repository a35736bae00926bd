#pragma once
// The arrears of the 50 % reduction of the employee's contributions: the months of 2022 before
// October that lie in the reduction period, whose payslips did not carry the reduction (item
// 10510), are paid back month by month on the main payslip of October, November or December 2022
// as item 10511. The months are read from the employee's own 2022 payslips and, after a direct
// transfer, from those of his earlier employment in the other company; once a payslip carries
// item 10511 the arrears are paid and none are paid again.

#include <cstdint>

#include "payslip_engine/contributi/totali_mensili.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The state of one walk over an employment's payslips: the company whose archives are read, the
// reduction period (day numbers), the employee record of the employment (the master, or the
// earlier employment's record), the employee rate of the payslip's ENPALS row and the monthly
// table being filled. `trovato` turns 1 when a walked payslip already carries item 10511.
struct StatoArretratiRiduzione50 {
    CalcoloBustaContext* ctx = nullptr;
    int32_t trovato = 0;
    int ditta = 0;
    int32_t inizio = 0;
    int32_t fine = 0;
    const char* dipendente = nullptr;
    core::Dec aliquotaEnte;
    TotaliMensili* tabella = nullptr;
};

// The step of the INPS driver: item 10511 and the twelve monthly amounts of the S data. Always 0:
// a record that cannot be read makes its month count nothing.
int sbArretratiRiduzione50(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                           const char* busta, const char* altriDati);

// Fills the table from the payslips of the year before the payslip's month; 1 when no arrears may
// be paid (outside 2022, before the period's start month, or item 10511 already paid), else 0.
int fnScorriBusteArretrati(CalcoloBustaContext* ctx, const char* busta, int ditta, int32_t inizio,
                           int32_t fine, const char* anagrafica, core::Dec aliquotaEnte,
                           TotaliMensili& tabella);

// The walk over the employee's earlier employments taken over by direct transfer, into the
// state's table and found flag; always 0.
int sbArretratiRapportiPrecedenti(CalcoloBustaContext* ctx, StatoArretratiRiduzione50& stato,
                                  int ditta, const char* busta, int meseInizio);

// 1 when the main base payslip of the month in the current company's "buste" carries the item
// among its stored items and the item's definition can be read; else 0.
int fnBustaBaseConCausale(int anno, int mese, int dipendente, int codice);

// The visitor of the walks (`dati` is the walk's state): 3 go on, 2 end the walk.
int fnBustaArretratoRiduzione50(char* busta, void* dati);

}  // namespace kal::payslip
