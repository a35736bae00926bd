#pragma once
// The contractual pay of the month ("Retribuzione contrattuale") that the INPS contribution step
// sets against the payslip's social-security base: the pay of the employee's level in the
// contract, the increments and the fixed rows, re-proportioned to the time paid and lowered by the
// absence rows of the month.

#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The routine of the additional pays that turns the monthly pay base, placed in the context's
// contractual pay, into the base of the additional-pay rows of an additional payslip; tests set
// their own.
struct RetribuzioneContrattualeEsterni {
    void (*sbBaseRetributivaMensilitaAggiuntiva)(CalcoloBustaContext* ctx) =
        kal::payslip::sbBaseRetributivaMensilitaAggiuntiva;
};
RetribuzioneContrattualeEsterni& retribuzioneContrattualeEsterni();

// Writes the context's contractual pay. -1 when the contract record cannot be read (the pay is
// then zero), 1 when an additional payslip needs the additional-pays routine and it is not
// available (the message names it), else 0.
int sbCalcolaRetribuzioneContrattuale(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
