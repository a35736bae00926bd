#pragma once
// The 2011 reduction of the second income-tax advance of the tax return (730): the advances were
// withheld at 99 % of the tax and the November advance came down so that the two make 82 %; what
// was withheld beyond that goes back. Both payrolls refund it the same way.

#include "platform/core/decimale.hpp"

namespace kal::labor {

// What a set of advances gives back: the second less what the second should have been at 82 %,
// second - ((first + second) x 100 / 99 x 82 / 100 - first).
core::Dec fnRimborsoAccontoIrpef2011(core::Dec primo, core::Dec secondo);

}  // namespace kal::labor
