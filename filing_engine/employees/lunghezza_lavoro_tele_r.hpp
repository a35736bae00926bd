#pragma once
// The length of the tele_r work record that the pay-record builders fill and that the exemption
// and relief steps read back.

namespace kal::filing {

// Length of the builders' tele_r work record: the stored 2,048 bytes and the event groups 11 and
// 12 that tele_r2 keeps.
constexpr int LUNGHEZZA_LAVORO_TELE_R = 2252;

}  // namespace kal::filing
