#pragma once
// The solidarity-contract items of a payslip: the valuation of a SOLID1 to SOLID3 row through its
// slot (the lost pay at the reference hourly pay with the quotas of the accruals the contract
// integrates, at the net integration rate of the contract's table), the CDSR13 to CDSR16 items
// that pay the integration of the additional pays, the 2015-2016 integration recovery and the
// reversal of the holidays, leave and other absences integrated.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Slot 1-3 worked out for `ore` hours (0: the period's working days x the daily hours): its
// figures into the RBuste record, the gross and net rates of the contract's table, the CDSR
// items after. `percentualeNetta` receives the net rate, `orariaTotale` the hourly pay with the
// integrated quotas.
void sbCalcolaSlotSolidarieta(CalcoloBustaContext* ctx, int slot, core::Dec ore,
                              core::Dec& percentualeNetta, core::Dec& orariaTotale);

// Row n of a SOLID1 to SOLID3 item through its slot (found by the row's item code). With
// `nuovaGestione` 0 a plain slot whose item the new wage-supplement regime does not develop is
// worked out and the row valued (hours x hourly total x net rate); 1. A manual slot (its "X" in
// the new-adjustment record: the item is paid as a wage supplement) is left to the wage-supplement
// valuation (0), and after it, with `nuovaGestione` 1, the total of the manual slots' amounts is
// brought up to date (1). 0 also when no slot holds the item.
int fnValorizzaRigaSolidarieta(CalcoloBustaContext* ctx, int nuovaGestione, int n);

// On a base payslip (number 0) with automatic amounts, removes the CDSR13 to CDSR16 rows not
// entered by hand, compacting after each.
void sbRimuoviCausaliCDSR(CalcoloBustaContext* ctx);
// The CDSR13 to CDSR16 items of a base payslip in the month its additional pay is paid (or at the
// final termination payslip): the slots' amounts of the pay at the net rate plus what the
// employee's C data carry. 1 when the items were worked out, else 0.
int fnValorizzaCausaliCDSR(CalcoloBustaContext* ctx);

// The unit value and the amount of the row of the personalisation set to `importo`, the row
// inserted from its definition when missing; a row entered by hand is left. 1 set, 0 not.
int fnImpostaImportoRigaPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                          core::Dec importo);

// The 2015-2016 recovery items RECSOL, RESOLM (September 2015: January to August 2015), RECSOS,
// RESOLS (May 2016: September 2015 to March 2016) of the main base payslip.
void sbRecuperoSolidarieta2015(CalcoloBustaContext* ctx, char* busta);

// The reversal items STOFER, STOPER, STOALT of the holidays, leave and other absences that the
// solidarity slots of the month's payslips integrated, with the other data's and the C data's
// amounts still to be reversed (`datiC` the whole C record).
void sbStornoFeriePermessiNonGoduti(CalcoloBustaContext* ctx, char* busta, const char* altriDati,
                                    const char* datiC);

}  // namespace kal::payslip
