#pragma once
// The construction workers' health fund of a payslip: the company share (SANICE) and the worker's
// share (SANICD), an hourly pay times the month's hours (with a monthly minimum of hours shared
// among the month's payslips) at the fund's rate, placed in their pay-item rows and, under the
// new fund calculation, on the payslip's fund rows; and the arrears (ARFSAE) of the months the
// fund was owed before it was charged on the payslips.

namespace kal::payslip {

struct CalcoloBustaContext;

// The hours of the fund gathered over a run of payslips that are computed again (the arrears):
// one entry a payslip, found by its 10-byte key, with the hours counted and charged on it.
struct OreFondoSanitarioBuste {
    static constexpr int VOCI = 30;
    struct Voce {
        char chiave[10];
        char contate[7];
        char addebitate[7];
    };
    Voce voci[VOCI] = {};
};

// The fund's amount for `lato` (1 company, 2 worker, 0 both) of `busta` into `risultato`
// (7-byte decimal). The pay items from the calculation's rows (`fonte` 0, only with a context)
// or the payslip's stored record (1). With `ore` (the arrears' run) the rate is the arrears'
// 0.35% and the payslip's hours go into its entry. `ctx` may be null: then nothing is logged and
// the hours are not kept in `sbuste`.
void sbCalcolaFondoSanitarioCassaEdile(CalcoloBustaContext* ctx, OreFondoSanitarioBuste* ore,
                                       char* risultato, const char* busta, char* sbuste,
                                       char* bustece, const char* anagrafica, const char* ditta,
                                       int modoCalcolo, int fonte, int lato);
// The hours counted and charged for the fund on the worker's other base payslips of the month
// of `busta`: from their entries of `ore` when given, else from their S records.
void fnOreAltreBusteMeseFondoSanitario(const char* busta, char* contate, char* addebitate,
                                       const OreFondoSanitarioBuste* ore);
// 1 when a month without hours owes no fund minimum: the hours `ore` are zero, the worker is
// exempt from it ('S' at master 2012) and either he is on leave of absence (payslip 218 '2') or,
// with the attendance sheet (`conPresenze`), every absence of the month is a CON151 leave.
int fnEsenteMinimoFondoSanitario(const char* ore, const char* anagrafica, const char* busta,
                                 int conPresenze);
// 1 when the worker's attendance sheet of the payslip's month holds absences and each of them is
// an event paid by an item of personalisation "CON151"; 0 otherwise, also when the sheet cannot
// be read.
int fnAssenzeCopertoCON151(const char* busta);
// Which of "SANICE", "ARRPRE", "ARROCC" and "ARFSAE" the worker's base payslips of the month
// before carry (each flag 1 or 0). 0.
int fnCercaCausaliSaniceMesePrecedente(const char* busta, int* sanice, int* arrpre, int* arrocc,
                                       int* arfsae);
// The amounts of the payslip's "SANICE" and "ARFSAE" items, from the calculation's rows (`fonte`
// 0) or its stored record (1), into `totale`. 0; the stored record's read error (`totale` 0).
int fnTotaleCausaliSanice(const CalcoloBustaContext* ctx, const char* busta, char* totale,
                          int fonte);
// The amounts of the payslip's "ARROCC" and "ARRPRE" items, from the calculation's rows (`fonte`
// 0) or its stored record (1), into `totale`.
void fnTotaleCausaliArretratiSanice(const CalcoloBustaContext* ctx, const char* busta, char* totale,
                                    int fonte);
// The company share of the fund owed on the worker's base payslips of `anno`, months `daMese` to
// `aMese`, that did not charge it, at the arrears' rate, into `risultato`.
void fnSaniceAltreBuste(CalcoloBustaContext* ctx, int anno, int daMese, int aMese, char* risultato);
// Whether the worker has other base payslips of the month of `busta`: `stessaTabella` those under
// the same fund table, `altraTabella` those under another (each 1 or 0). 0.
int fnBustaStessoPeriodoCassaEdile(const char* busta, int* stessaTabella, int* altraTabella);

// Places the amount into the row of the personalisation ("SANICE", "SANICD", "ARFSAE").
void sbImpostaRigaCausaleFondoSanitario(CalcoloBustaContext* ctx, const char* importo,
                                        const char* personalizzazione);
// The health-fund step of the pay-item computation's closing steps. 0.
int sbFondoSanitarioCausali(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
