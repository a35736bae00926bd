#pragma once
// The payslips of one kind of an employee's month, numbered one after the other from 0: how many
// the payslip archive holds and the last of them, for the number a further payslip of the month
// takes.

#include <span>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

struct BusteNumerateMese {
    int conteggio = 0;  // the payslips found
    int massimo = 0;    // the highest number among them (0 when none)
};

// The payslips of "buste" with the type, year, employee, month and kind of `chiave` and a number
// from 0 to `ultimo`, leaving out number `escluso` (-1 leaves out none). They stand side by side
// under the archive's key, so that one walk from number 0 reads them, whatever the number of
// payslips of the company. The last one found goes into `ultima` when it is not empty (the
// archive's record length); `ultima` is left as it was when none is found.
BusteNumerateMese fnBusteNumerateMese(isam::ArchivioAperto& buste, std::span<const char> chiave,
                                      int ultimo, int escluso, std::span<char> ultima);

}  // namespace kal::payslip
