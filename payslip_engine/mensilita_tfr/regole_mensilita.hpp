#pragma once
// Small rules shared by the accrual, valuation and holiday rows of the additional monthly pays:
// whether a stored payslip or an earlier payslip of the month already holds an additional-pay
// item, the amount of an item among the employee's standing items, the 15-day rule of the month
// of leaving, and a contract value proportioned by the employee's pay mode.

#include "payslip_engine/presenze/valore_modo_paga.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// -1 when the stored payslip's item record holds an item whose personalisation begins (five
// characters) with `causale`, or, with a null `causale`, with TREDI, QUATT, QUIND or SEDIC; 0
// otherwise, also when a record cannot be read.
int fnCausaliBustaConMensilitaAggiuntiva(const char* busta, const char* causale);
// -1 when an earlier payslip of the same year, employee, month and kind (lower number) holds such
// an item; 0 otherwise.
int fnBustePrecedentiMeseConMensilitaAggiuntiva(const char* busta, const char* causale);
// -1 and the amount (7-byte decimal) when the employee's standing items hold an item of that
// personalisation (five characters); 0 otherwise.
int fnImportoCausaleDipCau(const char* causale, const CalcoloBustaContext* ctx, char* importo);
// The search of `fnImportoCausaleDipCau`: the item's personalisation and, once found, its code
// and the standing item's amount (7-byte decimal).
struct RicercaDipCau {
    const char* causale;
    int trovata;
    char importo[7];
};
// The visit of one standing item (`ricerca` a `RicercaDipCau`): an item whose definition cannot
// be read or whose personalisation (five characters) is not the one searched goes on; the first
// match keeps its code and amount and stops the reading.
int fnCercaCausaleDipCau_Callback(char* record, void* ricerca);
// 1 when the month of leaving does not accrue: rule '2' fewer than 30 days between the hiring
// month's days and the termination day, any other rule a termination before the 15th.
int fnMeseCessazioneNonMaturato(const CalcoloBustaContext* ctx, char regola);

}  // namespace kal::payslip
