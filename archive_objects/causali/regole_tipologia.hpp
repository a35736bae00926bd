#pragma once
// When a causal agrees with the typology an accounting program requires of it: one rule a
// typology, 2 to 161 (84, 85 and 86 have none and accept every causal), and the message the
// locked-causal selector gives when the causal does not agree. The rules read the causal's
// registers, movement type and flags; some also the selector's activity type, the locked flag of
// its record and whether the causal's used-goods or travel-agency code belongs to the scheme's
// causals of the typology's kind of document.

#include <optional>
#include <string>

#include "archive_objects/causali/condizione_causale.hpp"

namespace kal::archivi {

// How the message of a rule opens.
enum class Apertura {
    Acuta,    // "La causale selezionata non è congruente, poiché " (acute accent)
    Grave,    // "La causale selezionata non è congruente, poichè " (grave accent)
    Nessuna,  // the rule's text is the whole message
};

struct RegolaTipologia {
    int tipologia;
    const char* condizione;  // the condition text (condizione_causale.hpp)
    Apertura apertura;
    const char* testo;  // CP1252
};

// The rule of the typology, or null when it has none.
const RegolaTipologia* fnRegolaTipologia(int tipologia);

// Every rule, by increasing typology.
const RegolaTipologia* fnRegoleTipologia(std::size_t& quante);

// The message of a rule, with its opening (CP1252).
std::string fnMessaggioRegola(const RegolaTipologia& regola);

// Whether the causal agrees with the typology: no value when it does (or the typology has no
// rule), else the message of the failed rule.
std::optional<std::string> fnVerificaTipologia(int tipologia, CausaleInVerifica& causale);

// The kind of document on the sales and on the purchases side (1 invoice, 2 credit note, 4 debit
// note, 0 none) whose causals of the used-goods scheme, or of the travel-agency scheme, the
// typology accepts; never both non-zero.
struct GeneriSchema {
    int vendite = 0;
    int acquisti = 0;
};
GeneriSchema fnGeneriBeniUsati(int tipologia);
GeneriSchema fnGeneriAgenzieDiViaggio(int tipologia);

}  // namespace kal::archivi
