#pragma once
// The close of the payslip: the split of the relief base into its two parts, the net pay from the
// re-proportioned total minus every withholding, the items valued on the total, the tax-adjustment
// step, the recoupment of a negative net left by the previous payslip, the loan instalments and
// the company's rounding of the net; the net ends in lire and in euro.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Routines of other parts of the payroll that the close of the payslip calls. An empty entry is
// a routine that does not exist yet: when the payslip needs it the close stops with a message
// naming it and answers 1 (the payslip is not to be registered).
struct PassiNettoBusta {
    // The loan instalments withheld from the amount at `importo` of the payslip (employee: 0).
    void (*sbTrattenutaPrestiti)(CalcoloBustaContext* ctx, char* ditta, char* supplementari,
                                 char* busta, const pds::Campo& importo,
                                 int collaboratore) = nullptr;
    // The valuation of a formula-valued row (COVEL, TRSIN) before its amount is taken.
    void (*sbValorizzaCausaliCovelTrsin)(CalcoloBustaContext* ctx, char* altriDati,
                                         int riga) = nullptr;
    // The year-end or termination tax adjustment of the payslip.
    void (*sbEseguiConguaglioFiscale)(CalcoloBustaContext* ctx, char* altriDati,
                                      char* datiSBuste) = nullptr;
    // The RECDEC item of February 2009 and the previous year's quotas without a RESGRA item
    // (only the periods named in `fnPeriodoRecdec2009` and `fnPeriodoQuoteResgra` need them).
    void (*sbValorizzaRecdec2009)(CalcoloBustaContext* ctx, char* busta) = nullptr;
    void (*sbQuoteAnnoPrecedenteSenzaResgra)(CalcoloBustaContext* ctx, char* busta,
                                             char* altriDati) = nullptr;
};

// The table the close uses; tests fill it with routines of their own.
PassiNettoBusta& passiNettoBusta();

// The whole close of the payslip (other data and SBuste of the payslip). 0 done; 1 when a
// routine it needs does not exist yet (the message names it).
int sbCalcolaCausaliRitenuteAddizionali(CalcoloBustaContext* ctx, char* altriDati,
                                        char* datiSBuste);

// The split of the base of log code 10 into the two relief parts (1055, 1062) and 1209.
void sbRipartisciImponibileQuoteAC(CalcoloBustaContext* ctx, const char* anagrafica);
// The recoupment of the previous payslip's negative net and of the RECOM rows.
void sbRecuperoNettoNegativo(CalcoloBustaContext* ctx);
// The net in both currencies: 419 the euro net, 887 the lire net.
void sbNettoLireEuro(CalcoloBustaContext* ctx);
// The company's rounding of the net, kind 1 to 4.
void sbArrotondaNettoBusta(CalcoloBustaContext* ctx, int tipo);

// The tax-adjustment step: decides whether the payslip adjusts the year's or the termination's
// tax and sets the context's switches. 1 when the adjustment was started or the payslip's
// adjustment mark was blanked, 0 otherwise; -1 when a routine it needs does not exist yet.
int sbConguaglioFiscaleBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste);

// The periods the RECDEC item and the previous year's RESGRA quotas concern: 1 when the payslip
// falls in one of them.
int fnPeriodoRecdec2009(const char* busta);
int fnPeriodoQuoteResgra(const char* busta);

// The position (0 to 11) of the entity "0003" among the twelve entities of the INPS sector table
// of the payslip; -1 when absent or when the table cannot be read.
int fnPosizioneEnte0003Tabae(const char* busta);

// The rounding of a positive net with the company's rounding mode (1 nearest whole unit, 2 up to
// the whole unit, 3 down to the whole unit, 4 up to half a unit; the unit is the euro, or 1,000
// lire) and of the relief parts (mode 12: the currency's unit).
core::Dec fnArrotondaNetto(core::Dec importo, int modo);

}  // namespace kal::payslip
