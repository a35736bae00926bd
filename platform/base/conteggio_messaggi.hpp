#pragma once
// How many messages the process has shown.

namespace kal::base {

// The messages shown so far in the process through the base library's message routines, of
// every kind: a step that keeps what it computed keeps it only when computing it showed none, so
// that each repetition still shows them.
long messaggiMostrati();

}  // namespace kal::base
