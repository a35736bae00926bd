#pragma once
// Three small visitors of the NASpI additional contribution and of its refund: the renewals of
// the employee's fixed-term contract that cover a payslip, a payslip of the same hiring date,
// and the highest renewal count of the employee's payslips.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

// The block of the fixed-term contract scan: the payslip in work, the renewal counter, the
// renewal's rate and whether a renewal covers the payslip's period.
struct RinnovoContratto {
    const char* busta = nullptr;
    int contatore = 0;
    core::Dec aliquota;
    int trovato = 0;
};
// For each contract record of the employee: the counter starts at the first renewal ('R') from
// 14 July 2018; once it runs, each record gives its rate and, when the payslip's period start or
// end lies within its dates, marks the payslip covered. Always 1 (go on).
int fnRinnovoContrattoTempoDeterminato(const char* contratto, void* blocco);

// The payslip of the same hiring date: a found flag and the date (day number).
struct BustaStessoValore {
    int trovata = 0;
    int32_t data = 0;
};
// 2 (stop) when the payslip's hiring date (its own date for kinds other than 'A' and 'B') is the
// block's; 3 (go on) otherwise, and for the payslips marked 'I' that the search passes over.
int fnTrovaBustaStessoValore(char* busta, void* blocco);

// The largest renewal count (new-adjustment data) of the payslips visited, into the int block.
// Always 1.
int fnMassimoRinnoviBusta(char* busta, void* massimo);

}  // namespace kal::payslip
