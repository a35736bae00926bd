#pragma once
// The substitute tax on productivity pay: the payslip's detaxable items, net of the employee's
// INPS contributions, within what is left of the year's detaxable ceiling, leave the IRPEF base
// and are taxed at the year's substitute rate.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The detaxable ceiling of a payslip year (0 before 2008); `aumentato`: the master raises it,
// `annullaAumento`: the master cancels the raise from 2017.
core::Dec fnLimiteDetassabileAnno(int anno, bool aumentato, bool annullaAumento);

// The step: other data 1700 the detaxed amount, 1707 its substitute tax, 1693 the amount kept in
// ordinary taxation; the payslip's base and the working base lose the detaxed amount. 0 done
// (also when nothing is detaxed); 1 when a routine it needs is not available (told), with nothing
// detaxed.
int sbTassazioneAgevolataProduttivita(CalcoloBustaContext* ctx, char* altriDati);

// Routines of other subsystems that the step calls, bound once they exist; a null hook
// stops the step with a message when the payslip has a detaxable item.
struct AgganciProduttivita {
    // The amount net of the employee's INPS withholding on it (amount in/out).
    void (*sbRitenuteINPSImporto)(CalcoloBustaContext* ctx, char subordinazione,
                                  char* importo) = nullptr;
    // The amount of a detaxable row proportioned to the time worked (pay-item rows of type 'T').
    void (*fnProporzionaGiorniLavorati)(CalcoloBustaContext* ctx, char* importo) = nullptr;
    // The revision of ceiling, used and detaxable amounts on a payslip carrying the adjustment.
    void (*sbRevisioneDetassazioneConguaglio)(CalcoloBustaContext* ctx, char* limite, char* usato,
                                              char* detassabile) = nullptr;
};
extern AgganciProduttivita agganciProduttivita;

}  // namespace kal::payslip
