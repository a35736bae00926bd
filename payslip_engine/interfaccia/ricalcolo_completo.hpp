#pragma once
// The complete recalculation of an open payslip: after the user changed a figure on it (a manual
// amount, the deductions, the allowance of earlier periods) every calculation step of the engine
// runs again over the payslip, its companions and its rows, in the engine's fixed order. The steps
// come from the new payslip's step table; the few that the table does not hold are kept here as
// routine pointers, so that tests can watch the order.

namespace kal::payslip {

struct CalcoloBustaContext;

// The routines of the recalculation that are not steps of the new payslip. Filled with the
// engine's routines; an entry still null is a routine not built yet: a payslip that needs it stops
// there with the engine's "not available" message.
struct RoutineRicalcoloCompleto {
    // The 730 credits set against the payslip's debts (context, payslip, clear first, the refund
    // of a leaver's credit).
    int (*fnCalcolaAssistenzaFiscale730)(CalcoloBustaContext*, char*, int, int) = nullptr;
    // 1 when a leaver's net 730 credit must be refunded (context, tell the outcome).
    int (*fnControllaEsitoRimborsiAssistenzaFiscale)(CalcoloBustaContext*, int) = nullptr;
    // The fixed elements and worked days of the payslip (context); non-zero: stopped.
    int (*sbCalcolaElementiFissiGiorniLavorati)(CalcoloBustaContext*) = nullptr;
    // The 730 and surcharge rows rebuilt from the host's amounts (context, other data, skip).
    int (*fnRigheAssistenzaFiscale)(CalcoloBustaContext*, char*, int) = nullptr;
    // 1 when the payslip is an additional payslip left out of the reduced road (master, payslip).
    int (*fnIsBustaAggiuntivaEsclusa)(const char*, const char*) = nullptr;
    // Holidays and leave taken in the payslip (context, row or 0, mode); -1 stopped.
    int (*sbFeriePermessiGodutiInBusta)(CalcoloBustaContext*, int, int) = nullptr;
    // The 730 and surcharge items valued (context).
    void (*sbValorizzaCausaliAssistenzaFiscale)(CalcoloBustaContext*) = nullptr;
    // The absence items of one kind valued: 'F' holidays, 'P' leave, 'A' other absences.
    void (*sbValorizzaCausaliAssenzeTipo)(CalcoloBustaContext*, char) = nullptr;
    // The monthly part-time hours of the reference month (context, company, master, payslip,
    // new-adjustment record).
    int (*sbCalcolaOreMensiliPartTime)(CalcoloBustaContext*, const char*, const char*, char*,
                                       char*) = nullptr;
    // The union dues (context, other data) and the pension-fund totals (context).
    void (*sbCalcolaTrattenutaSindacale)(CalcoloBustaContext*, char*) = nullptr;
    void (*sbTotalizzaCausaliFondoPensione)(CalcoloBustaContext*) = nullptr;
    // The INPS base and contribution of the employee's other relationships of the same person,
    // totalled into the payslip of a position-'2' worker (context, company, master, payslip, other
    // data, new-adjustment record).
    void (*sbImponibileINPSAltriRapporti)(CalcoloBustaContext*, const char*, const char*, char*,
                                          char*, char*) = nullptr;
    void (*sbContributoINPSAltriRapporti)(CalcoloBustaContext*, const char*, const char*, char*,
                                          char*, char*) = nullptr;
    // The master data aligned into the payslip (context, other data; non-zero: stopped) and the
    // stored companions and pay items loaded into the context (context, other data, with the
    // new-adjustment record; non-zero: not readable).
    int (*fnAllineaDatiAnagraficiBusta)(CalcoloBustaContext*, char*) = nullptr;
    int (*fnCaricaDatiCompagniBusta)(CalcoloBustaContext*, char*, int) = nullptr;
    // The day and hour counters of a payslip made from a sickness or injury statement (context,
    // payslip, statement record, number of statements found).
    int (*sbCalcolaGiorniOreBustaProspetto)(CalcoloBustaContext*, char*, char*, int) = nullptr;
};
RoutineRicalcoloCompleto& routineRicalcoloCompleto();

// Recomputes the open payslip of the context over its companions (other data, SBuste, BusteCE).
// `importiManuali` 1 keeps the rounding the payslip carried in (its amount at 901) and recomputes
// a payslip already posted to the numeric sheet; 0 leaves a posted payslip untouched. 0 done (or
// nothing to do); 1 stopped at a routine not built yet (told; the payslip is left as the steps
// before it made it).
int sbRicalcoloCompletoBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE, int importiManuali);

// The full road of an opened payslip that asks for it (byte 106 'S', not posted, not opened for a
// variation): the master takes back the header the payslip was made with, the contract, tables,
// companions and worked days are loaded again and the payslip is computed by its status
// (ordinary; the deceased worker's main payslip; position 2 over the other relationships; 4 and
// 7 with the tax adjustment). 0 done; 1 stopped (told).
int fnRicalcoloCompletoBustaAperta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                   char* datiBusteCE);

// A payslip made from a sickness or injury statement ("BIMVM", "BIMVI") loaded again: the master
// takes back the header the payslip was made with, the base tables and header rates are loaded,
// the days are counted from the statement of the month (`tipoProspetto` 0 sickness, 1 injury) or
// from the calendar, the empty payslip of a hiring month under the shifted month is applied and
// the companions and pay items are loaded. 0 done; 1 stopped (told).
int fnRicaricaBustaProspetto(CalcoloBustaContext* ctx, char* altriDati, int tipoProspetto);

}  // namespace kal::payslip
