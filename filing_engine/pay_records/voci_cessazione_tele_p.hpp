#pragma once
// The items of the month's termination payslips (kinds 'C' and 'L') that go into the worker's
// tele_p record: notice pay into the event groups (PREAV), the pension-related amount (POSPEN)
// and the availability allowance (INDISP), slot by slot of the payslip's ten item slots.
//
// Records are the caller's images: tele_p work record, run parameters, company payroll record,
// employee record, payslip (2,048 bytes) and its pay-item record.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Item slots of a termination payslip (kinds C, I, L): ten codes (0 = empty), amounts and slot
// characters ('B' keeps the slot out of the notice pay); a '4' in the payslip's notice-pay switch
// disables the notice-pay slots.
constexpr int NUMERO_VOCI_CESSAZIONE = 10;

// One notice period from another source record (a termination payslip) into the event groups of
// `teleP`: when the source holds no group amounts (647, 654, 661) the amount with the part amount
// of the source's 1073 (never above the amount) in the group of the source's year, else each
// source group k with an amount (start 1152 + 4k, end 1164 + 4k, part 1192 + 7k). Weeks and days
// are counted only when both dates are given (0 = none). The worker category is the payslip's
// other data 508, else the employee's 618. Indicator position 4 when a group holds data. Always
// 0; nothing is done when the payslip's other data cannot be read.
int sbGruppoEventoDaRecord(char* teleP, const char* parametri, const char* recordAzienda,
                           const char* dipendente, const char* origine, const char* busta,
                           int32_t inizio, int32_t fine, core::Dec importo);

// The availability allowance into tele_p 197: for kinds 'A' and 'B' the payslip's INDISP item,
// for the other kinds the amount of slot `indice`; the amount is rounded to the whole currency
// unit before it is added. Section flag 88 when 197 is then not zero.
void sbEventoINDISP(char* teleP, const char* parametri, const char* dipendente, const char* busta,
                    int indice, const char* causali);

// The notice-pay, POSPEN and INDISP items of the termination payslips of the payslip's year,
// employee and month into `teleP`. 0, or 1 when "buste" cannot be opened (shown).
int fnVociCessazioneTeleP(char* teleP, const char* parametri, const char* dipendente,
                          const char* busta, const char* recordAzienda);

}  // namespace kal::filing
