#pragma once
// The building workers' fund table ("tabcae") of the fixtures, filled item by item.

#include <string>

#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::testing {

// Where field `campo` (0 to 37, as the fund table's payroll service numbers them) of payment item
// `numero` (0 to 14) lies in the table's record image `tabella`.
inline char* voce(std::string& tabella, int numero, int campo) {
    return tabella.data() + labor::svc5::getSpzVersamentiTabCE_W32(numero, campo);
}

// Where field `campo` of subjection entry `numero` (which pay items enter the fund's bases) lies
// in the table's record image `tabella`.
inline char* entrata(std::string& tabella, int numero, int campo) {
    return tabella.data() + labor::svc5::getSpzAssoggettamentiTabCE_W32(numero, campo);
}

}  // namespace kal::testing
