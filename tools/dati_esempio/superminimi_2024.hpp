#pragma once
// The individual pay of the sample's clerks above their contract's minimum.

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// Each employee of the company on a contract level whose full-time monthly pay is above the
// level's minimum pay at 31 March 2024 gets the difference as his personal superminimum in his
// master, so that the payslip computed from the masters pays what the company pays him (a
// part-timer his share of it). 0 done, 1 on failure.
int scriviSuperminimi2024(const generatore::Azienda& azienda);

}  // namespace kal::strumenti
