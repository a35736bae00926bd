#pragma once
// The bar-code check of the master data: a code is valid when it is an EAN-13 or an EAN-8 whose
// last digit is the check digit of the others (a UPC-A code is valid in its EAN-13 form, with
// the leading 0).

#include <string>

#include "archive_objects/base/oggetti_esterni.hpp"

namespace kal::archivi {

// Answers of the check.
inline constexpr int CODICE_A_BARRE_VALIDO = 0;
inline constexpr int CODICE_A_BARRE_NON_EAN = 1;       // not 8 or 13 digits
inline constexpr int CODICE_A_BARRE_CIFRA_ERRATA = 2;  // the check digit does not match

// The check digit of the digits before it (EAN weights: 3 on the digit next to the check digit,
// then 1 and 3 alternately to the left).
int cifraControlloEan(const std::string& cifre);

class ControlloCodiceABarreEan : public ControlloCodiceABarre {
  public:
    // `tipo` and `verifica` are the kind and check the callers ask for (both 1: any EAN kind,
    // check digit verified); the same rules apply whatever they say. Blanks around the code, as
    // a fixed-width field holds it, are not part of it.
    int ControllaValiditaBC(const std::string& codice, int tipo, int verifica) override;
};

}  // namespace kal::archivi
