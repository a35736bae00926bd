#pragma once
// The payslip copy of the employees' run in the "HOME" folder: a copy of the empty payslip
// archive that holds one record per payslip and worker declaration record carrying an additional
// ASpI contribution amount, so that the amount can later be shared out over the worker's tele_r
// record and written back into the payslip.
//
// Record (the payslip archive's size and main key): payslip key (10 bytes at 0), the worker's
// declaration-record key (34 bytes at 10: type, month, year, INPS position, worker, progressive),
// the amount (7-byte decimal at 44). The extra index, duplicates allowed, orders by type, year,
// month, position, worker and progressive of the declaration key.

namespace kal::filing {

// Copies the empty payslip template of "/usr/pag/idx" to HOME/`nome` (replacing an earlier copy)
// and adds the extra index; a copy of that form that this process made is emptied instead. 0 done;
// -1 when the template cannot be copied, the copy cannot be opened or the index cannot be added (an
// archive that later writes could not fill must not pass for made).
int fnCreaCopiaBuste(const char* nome);

// Adds to HOME/`nome` the record of the payslip key, the worker's declaration-record key and
// the 7-byte amount: the record manager's result (0 added), or 0 when the copy cannot be opened.
int fnScriviCopiaBuste(const char* nome, const char* busta, const char* recordLavoratore,
                       const char* importo);

// Shares out the amounts of HOME/`nome` of the declaration period of the run parameters, once per
// company after the workers: for each record whose worker's tele_r record is of exemption kind 4,
// 20 or 21, the part of the amount that the applied exemption (with, from April 2017, the
// worker's recovery items of the payslip's month) bears to the available contributions, at most
// the whole, rounded for the company's currency, is added to the tele_r record (the group of the
// payslip's month for a payslip of an earlier period, else the month's own field) and written
// into the payslip. Nothing when the copy cannot be opened.
void sbRipartisciImportiAspi(const char* nome, const char* parametri);

// Stores the 7-byte amount as the payslip's additional ASpI share: base and additional payslips
// (kinds 'A' and 'B') in "abuste" (key type 'E', amount at 183), the others in "buste" (amount
// at 1935). A missing payslip is skipped; a failed rewrite is shown. 0 written or skipped, -1 on
// a failure.
int fnScriviImportoAspiBusta(int azienda, const char* chiaveBusta, const char* importo);

}  // namespace kal::filing
