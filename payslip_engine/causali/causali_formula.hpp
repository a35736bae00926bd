#pragma once
// Pay items valued by a formula: the unit amount of a row of valuation kind 'P' is the value of
// its item's formula over fields of the payslip, of the employee's and company's records and of
// other pay items of the payslip. COVEL rows store their amount in the payslip; TRSIN rows fill
// the six union-dues slots of the payslip's other data with their amounts, bases and codes.
//
// A formula is outside data and is never run as code: operands are field codes of the table
// "/usr/pag/base/formule" or "Cn" (the n-th item of the definition's reference list), operators
// "%" (right x left / 100), "/", "*", "-", "+" applied in that order, left to right within each,
// and parentheses. Any other character, an unbalanced parenthesis or more than 90 operands make
// the formula worth 0 with a message; a division by zero gives 0 with a message. The arithmetic
// is the payroll's shared evaluation (platform/labor/formula_voce); the operands are this
// engine's.

#include <string>
#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The item definition of the row being valued, as the formula routines share it.
struct FormulaCausale {
    std::vector<char> definizione;
    bool valida = true;  // false once the text was refused: the formula is worth 0
};

// The unit amount of formula row `riga` and the COVEL and TRSIN effects; 0.
int sbValorizzaCausaliCovelTrsin(CalcoloBustaContext* ctx, char* altriDati, int riga);

// The value of `formula` from position `inizio` into `risultato`: to the end of the text, or to
// the ")" that closes a sub-formula; returns the position after it.
int fnValutaFormulaCausale(CalcoloBustaContext* ctx, char* altriDati, FormulaCausale& f,
                           const std::string& formula, std::size_t inizio, core::Dec& risultato,
                           int riga);

// Reduces the operands by the operators, "%" first, then "/", "*", "-", "+".
void sbApplicaPrecedenzaOperatori(CalcoloBustaContext* ctx, char* altriDati,
                                  std::vector<core::Dec>& operandi, std::string& operatori,
                                  int riga);

// One operator on two operands; for a TRSIN row the base operand is kept in the first free slot.
void sbApplicaOperatore(CalcoloBustaContext* ctx, char* altriDati, core::Dec sinistro,
                        core::Dec destro, char operatore, core::Dec& risultato, int riga);

// Replaces a token by the text of its value ("0" when it cannot be read).
void sbLeggiCampoFormula(CalcoloBustaContext* ctx, std::string& token, int riga);

// The value of a "Cn" token from the payslip's rows; the token stays as it is when not found.
void sbLeggiImportoCausaleRiferita(CalcoloBustaContext* ctx, std::string& token, int riga);

// Reads the record of archive `numero` (the selector's digits) into `buffer` (2,048 bytes): 1
// found, 0 not found or an archive that gives no operand.
int fnLeggiArchivioOperando(CalcoloBustaContext* ctx, int numero, char* buffer, int riga);

}  // namespace kal::payslip
