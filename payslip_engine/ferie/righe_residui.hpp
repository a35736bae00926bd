#pragma once
// Rows of the holiday, leave and permit residues: the rows of the carried-over quantity subject to
// contribution (one per group of accrual years with the same unit and rate) and the residue row,
// and the description of a group's years for the calculation log.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int GRUPPI_RESIDUI = 5;
inline constexpr int ANNI_GRUPPO_RESIDUI = 5;

// An accrual year of a group and its quantity.
struct AnnoResiduo {
    int anno = 0;
    core::Dec quantita;
};

// A group of accrual years of the residues: its unit ('H' hours, 'G' days; blank when unused),
// unit value and quantity, and for holidays the years with their quantities (year 0 ends them).
struct GruppoResidui {
    char unita = ' ';
    core::Dec importoUnitario;
    core::Dec quantita;
    AnnoResiduo anni[ANNI_GRUPPO_RESIDUI];
};

// The groups of the holiday residues of the payslip being calculated.
GruppoResidui* gruppiResidui();

// The text of a group's years: "da <quantity> ore residue <year>" ("giorni residui" for any unit
// text other than "ore") for each year, into `testo` (at least 256 bytes). A group outside the
// five gives an empty text.
void sbDescrizioneResiduiAnni(int gruppo, const char* unita, char* testo);

// The row of the residue item with quantity `quantita` and, when given, unit value `unitario`
// (7-byte decimals): the row of the personalisation (with that unit value when given), else the
// first free row. A row already holding the quantity stays as it is; otherwise it is filled again
// from the item's definition, locked, and the rows compacted. 1 when a free row was filled, 0
// otherwise (no quantity, no row, no definition, an item the payslip kind does not admit).
int fnImpostaRigaResiduo(CalcoloBustaContext* ctx, const char* personalizzazione, char tipoRiga,
                         const char* quantita, const char* unitario);

// The residue rows of one kind ('F' holidays, 'A' other absences, 'P' leave) on a base payslip
// whose residues apply (byte 106 'S') under the holiday and leave ledger: the rows of this
// payslip's takings from earlier residue whose contributions were already paid, one per group of
// accrual years with the same unit and rate, and on payslip number 0 the residue row of the
// obligation year. 0 done (also when nothing applies); 1 when the ledger cannot be read, told,
// with the rows left as they were.
int sbValorizzaResiduiFeriePermessi(CalcoloBustaContext* ctx, char tipo);

}  // namespace kal::payslip
