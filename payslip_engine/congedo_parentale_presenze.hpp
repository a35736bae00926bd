#pragma once
// Helpers of the parental-leave rows from the attendance sheet: the whole days of a leave
// quantity and the events that pay nothing but parental-leave items.

namespace kal::payslip {

// The whole days of `quantita` (7-byte decimal): `arrotondamento` '+' rounds a fraction up to the
// next day, any other value drops it.
int fnGiorniInteriDaDecimale(const char* quantita, char arrotondamento);

// 1 when the further pay items of event record `evento` (the five after its own item) hold at
// least one item and every one whose definition can be read is a parental-leave item (CONOR...);
// items that cannot be read are passed over. 0 otherwise.
int fnIsEventoSoloConor(const char* evento);

}  // namespace kal::payslip
