#pragma once
// The workers whose tax days and fund membership the engine treats apart: those whose
// contribution type says they are intermittent, on a reduced or special contribution scheme, or
// hired under a relief that the type names, and those the master marks as such.

namespace kal::payslip {

// 1 when the two-character contribution type is one of the reasons of the special schemes
// ("53", "54", "56", "57", "65", "69", "76", "78", "82", "83", "B3", "B4", "C3", "C4", "D3",
// "D4", "E1" to "E4", "F1" to "F4", "17", "F6", "M6", "P6", "S2", "S6", "V2", "V5"), else 0.
int fnIsCodiceMotivoInElenco(const char* codice);

// 1 when the employee's qualification is one the adjustment treats apart: status code '6' in the
// master, one of its two exclusion flags 'S', or the payslip's contribution type (the
// new-adjustment data's two characters) "H0", "H1", "88" or one of the special schemes above;
// failing those, a qualification of kind '5' gives 0 and the types "A0", "B1", "B2", "C1", "C2",
// "D1", "D2" give 1. 0 also when the qualification is not in the table (or the master is
// missing).
int fnIsDipendenteQualificaEsclusa(const char* anagrafica, const char* busta,
                                   const char* datiNuovoConguaglio);

}  // namespace kal::payslip
