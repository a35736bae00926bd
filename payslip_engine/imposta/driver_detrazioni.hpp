#pragma once
// The deductions of the payslip's employee: work, dependent family members, the annual bonus of
// 2014-2020 and the D.L. 3/2020 credit and further deduction, computed for the year and turned
// into the amounts of this payslip. The family-allowance step of the payslip (kind 1) and the
// withholding step of the year-end and termination adjustment (kind 3) run it.

#include <cstdint>

#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The driver (context, target payslip record that receives the field group of the kind, the
// recalculation data of kind 12 (null otherwise), the caller's second record (kind 12: the
// payslip's other data), year (not used), recompute flag (kind 12; the month index otherwise),
// further-payslip value (non-zero for a further payslip of the same month), caller value, kind
// (TipoCalcoloDetrazioni), count-days flag (kind 12)): 0 done or no deductions for the employee,
// 1 skipped for a secondary payslip of category '5', otherwise the failing read's code. Kind 12
// fills the recalculation data `uscita` for the host and the payslip's recomputed amounts (2141
// and the following fields) instead of the field group of the month.
int sbCalcolaDetrazioniDipendenteFamiliari(CalcoloBustaContext* ctx, char* destinazione,
                                           char* uscita, char* altro, int anno, int ricalcola,
                                           int bustaUlteriore, int valoreChiamante, int tipo,
                                           int contaGiorni);

// The employee's records of the deduction year, read once by the driver and handed to its steps.
struct RecordDetrazioni {
    char anagrafica[4096];
    char supplementari[4096];  // the supplementary data (dipa of the year)
    char datiC[4096];
    char numerica[4096];
    char anagraficaSupplementare[4096];  // the supplementary master (dipa of the master's year)
};

// Fills the work structure for the driver's kind and returns the deduction days it set. Kind 12
// takes its days and income estimate code from the recalculation data `uscita`, whose days are
// counted first when `ricalcola` asks it and none are there yet (`contaGiorni`: the year's
// payslips' days may raise them).
int fnImpostaStrutturaCalcoloDetrazioni(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                                        RecordDetrazioni* r, char* destinazione, char* altro,
                                        int valoreChiamante, int bustaUlteriore, int tipo,
                                        ImportiDetrazioni* importi, char* uscita = nullptr,
                                        int ricalcola = 0, int contaGiorni = 0);

// Payslip-reader visitor of the kind-12 day count (data: GiorniAltreBuste): a payslip of the
// same employment (hiring date as the master's) whose deduction days fall short of the days of
// its period takes the shortfall off the count. Always 1.
struct GiorniAltreBuste {
    int giorni;
    int32_t assunzione;
};
int fnGiorniAltraBustaMese(char* busta, void* dati);

// Previous-employment visitor (data: int total): a direct transfer ('S') adds its deduction
// days. Always goes on.
int fnSommaGiorniRapportoPrecedente(char* record, void* dati);

// The deduction days of the employee's previous employments of the year that came over by direct
// transfer, in the folder of company `ditta`, for the worker of the numeric sheet given, added
// to *giorni (nothing when they cannot be read).
void sbGiorniRapportiPrecedenti(int ditta, const char* numerica, int* giorni);

// Computes the amounts due for the year and stores them where the kind keeps them (kind 1: the
// payslip, the new-adjustment data and the SBuste record; kind 12: the recalculation data
// `uscita` and the payslip's recomputed amounts). The formulas' result.
int sbDetrazioniSpettantiBusta(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                               RecordDetrazioni* r, char* destinazione, char* altro,
                               int bustaUlteriore, int valoreChiamante, int tipo, int spostamento,
                               int ultimoMese, char* uscita = nullptr, int ricalcola = 0,
                               int contaGiorni = 0);

// The bonus upper income limit of the year: 26,000.00 before 2018, 26,600.00 from 2018.
core::Dec fnLimiteSuperioreBonus(int anno);

}  // namespace kal::payslip
