#pragma once
// Pay items valued by a formula in the collaborators' payroll: the unit amount of a row of
// calculation kind 'P' is the value of its definition's formula ("/usr/sub/base/causa"). The
// formula's arithmetic is the payroll's (platform/labor/formula_voce); its operands are this
// engine's:
// - a number written with ',' as the decimal separator;
// - "Cn": the amount of the n-th pay item the definition links (its first row in the payslip),
//   or, when the row names a reference month and year, that item's stored amount in the pay-item
//   record of that month's payslip; an item not found is worth 0;
// - a four-character code of "/usr/sub/base/formule", naming a field (by its number in its
//   layout, counted from 1) of a source record: 1 the ISTAT table of the year, 3 the payslip's
//   cost centre, 4 its INAIL position, 5 the payslip (the reference month's when the row names
//   one), 6 the payslip's pay items in the layout of their stored record, 7 the collaborator's
//   master, 8 his numeric sheet, 9 the company. A source that cannot be read gives 0.
// When the row's reference month has no payslip the user is told once and the current payslip
// is used from then on.

#include <string>
#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// Row n's unit amount from its definition's formula; a definition that cannot be read leaves
// it as it is. The row is the context's current row (`rigaCorrente`) while it is valued.
void sbValorizzaFormulaRigaSub(CalcoloBustaSubContext* ctx, int n);

// The amount of a formula row from its unit amount: by its percentage when it has one, else by
// its quantity when it has one, else the unit amount itself; its sign and rounding are the
// caller's.
void sbImportoRigaFormulaSub(char* riga);

// The value of `testo` for row n into `risultato` (0, with a message, when the text is not a
// sound formula); returns the position where the evaluation ended.
int fnValutaFormulaSub(CalcoloBustaSubContext* ctx, const std::string& testo,
                       core::Dec& risultato, int n);

// Rewrites a named operand of row n's formula into the text of its value ("0" when its source
// gives none; a "Cn" item not found stays as it is): 0, or 1 when the code names a field its
// source's layout does not have (the text is then "0").
int fnRisolviOperandoFormulaSub(CalcoloBustaSubContext* ctx, std::string& testo, int n);

// A "Cn" operand of row n's formula: the text of the linked item's amount, or unchanged.
void fnImportoCausaleFormulaSub(CalcoloBustaSubContext* ctx, std::string& testo, int n);

// The source record of kind `fonte` (its two digits after the first character) for row n into
// `record` (2,048 bytes, cleared by the caller): 1 loaded, 0 not (an archive that cannot be
// opened is told).
int fnCaricaRecordFonteFormulaSub(CalcoloBustaSubContext* ctx, std::string_view fonte, int n,
                                  char* record);

}  // namespace kal::collab
