#pragma once
// The solidarity-contract slots of a payslip: up to three items SOLID1 to SOLID3 (and the
// figurative SOLFIG, the fourth link), each tied to an authorised event of "evcig" and to a
// reference payslip whose hourly pay values the hours lost. The slots live in the payslip's
// RBuste record; this file fills them from the host's windows and from the reference payslip,
// finds the slot of an item, reads what an item paid, and gives the hours the integration of the
// accruals is spread over.

#include <string>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The slot number of the figurative item SOLFIG.
inline constexpr int SLOT_SOLFIG = 99;

// The solidarity window of slot 1-3 or SLOT_SOLFIG for row n: the host's window (action 25)
// fills the slot's event on the RBuste record; the slot takes the work row's item code and n, and
// after confirmation its reference payslip (the hourly pay entered by hand for a manual slot,
// otherwise the previous month's payslip, or the current one), then the reference-payslip window
// (action 26) and the slot's mode. 1 confirmed, 0 cancelled.
int sbGestioneSlotSolidarieta(CalcoloBustaContext* ctx, int slot, int n);

// The reference payslip of slot 1-3 from "buste" at `percorso` ("B", the slot's year, the
// employee, the slot's month, the RBuste kind and number) into `riferimento` (2,048 bytes), its
// key back into the slot and its hourly pay into the slot's; with `senzaLettura` the caller's
// `riferimento` is taken as read. 0 done, also when the reference payslip no longer exists (the
// slot is left as it was); 1 when "buste" cannot be opened (told).
int fnControllaBustaDiRifSOL(const char* percorso, char* rbuste, char* riferimento, int slot,
                             int senzaLettura);

// The hours lost to the solidarity contract in the month: the quantity of the row OREPPT of a
// part-time employee with own monthly hours, OREPER of the others, and its description. 1 found.
int fnOreMensiliSolidarieta(const CalcoloBustaContext* ctx, core::Dec& ore,
                            std::string& descrizione);

// The yearly hours over which the additional pays' integration is spread: 2000, or for an
// employee hired in the payslip's year in month M, 2000 / 12 x (12 - M, plus 1 when at least 15
// days of that month remain from the hiring day on). 0.
int fnOreAnnueSolidarieta(const CalcoloBustaContext* ctx, core::Dec& ore);

// The slot (1-3, 4 for SOLFIG) whose item code is `causale` in the RBuste record; with `evento`
// the slot's event of the payslip's month is read from the current folder's "evcig" into it
// (2,048 bytes). -1 when no slot holds the item, the event is missing or "evcig" cannot be opened.
int fnSlotSolidarietaCausale(int causale, const char* busta, const char* rbuste, char* evento);

// The hours (first column) and the amount (fourth column) of item `causale` in the pay items of
// the payslip `busta`: `fonte` 0 the stored items ("cbuste"), 1 those of the variation copy
// ("varbu" of the HOME folder). 0 read (both 0 when the item is not among them); 1 when the record
// cannot be read (told).
int fnLeggiOreImportoSolidarieta(CalcoloBustaContext* ctx, const char* busta, int causale,
                                 core::Dec& importo, core::Dec& ore, int fonte);

}  // namespace kal::payslip
