#pragma once
// The arithmetic of the pay items' formulas, common to the employees' and the collaborators'
// payroll. A formula is outside data and is never run as code: operands, the operators "%"
// (right x left / 100), "/", "*", "-", "+" applied in that order, left to right within each, and
// parentheses, which group as in arithmetic. Blanks are passed over; an operator with nothing
// before it takes 0 as its left operand ("-5" is -5). Any other character, an unbalanced
// parenthesis, an operator without its operand or more than 90 operands make the formula worth 0
// with a message; a division by zero gives 0 with a message.
//
// What an operand means is each engine's own: it hands the evaluation a routine that rewrites a
// named operand into the text of its value ("." as the decimal point; a text that is not a
// number is worth 0), a routine applying one operator (where the engine keeps side effects of
// its own) and its error display.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::labor {

struct FormulaVoce {
    // The pay item the formula belongs to, named by the messages.
    int codice = 0;
    // False once the text was refused: the formula is worth 0.
    bool valida = true;
    // True: ',' belongs to operands, and an operand that begins with a digit is a number written
    // with ',' as the decimal separator (at most 31 characters); false: every operand is a name.
    bool numeriNelTesto = false;
    // The engine's state for its routines.
    void* stato = nullptr;
    // Rewrites a named operand into the text of its value; it may refuse the formula.
    void (*risolviOperando)(FormulaVoce& f, std::string& operando) = nullptr;
    // One operator on two operands; null: `fnOperazioneFormulaVoce`.
    void (*applicaOperatore)(FormulaVoce& f, core::Dec sinistro, core::Dec destro, char operatore,
                             core::Dec& risultato) = nullptr;
    // Shows an error (the engine's error box).
    void (*mostraErrore)(const char* testo) = nullptr;
};

// The formula refused with its reason, shown once: "La formula della causale <codice> non e'
// valida: <motivo>. La causale e' valorizzata a zero."
void sbRifiutaFormulaVoce(FormulaVoce& f, const std::string& motivo);

// One operator on two operands: "%" right x left / 100 (rounded once), "*", "+", "-" left less
// right, "/" left by right (0, with a message, when the right is 0); any other character 0.
core::Dec fnOperazioneFormulaVoce(FormulaVoce& f, core::Dec sinistro, core::Dec destro,
                                  char operatore);

// Reduces a group of operands by its operators, "%" first, then "/", "*", "-", "+", each time
// the leftmost of its class; the group's value is left in its first operand.
void sbRiduciGruppoFormulaVoce(FormulaVoce& f, std::vector<core::Dec>& operandi,
                               std::string& operatori);

// The value of `formula` from position `inizio` into `risultato`: to the end of the text, or (for
// a sub-formula, `inizio` past its "(") to the ")" that closes it; returns the position after
// it. A refused text gives 0 and the length of the text.
int fnValutaFormulaVoce(FormulaVoce& f, const std::string& formula, std::size_t inizio,
                        core::Dec& risultato);

// The text of a field of a record as an operand: a decimal with its own decimals, at least two in
// euro and at most five; an integer or a date as its number; a text without its trailing blanks.
std::string fnTestoCampoFormulaVoce(const char* record, const pds::Campo& campo, bool euro);

// A pay item's amount as an operand: 10 characters with 2 decimals in euro, 12 characters of the
// amount rounded to the lira in lire.
std::string fnTestoImportoFormulaVoce(core::Dec importo, bool euro);

}  // namespace kal::labor
