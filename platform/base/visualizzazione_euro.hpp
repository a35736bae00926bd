#pragma once
// The currency in which amounts are shown. The lira left circulation long before any archive this
// system keeps was written, so amounts are always shown in euro: the answer is always 1.

namespace kal::base {

int KalTestVisualizzaEuro();

}  // namespace kal::base
