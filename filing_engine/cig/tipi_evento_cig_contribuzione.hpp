#pragma once
// The special type codes of a CIG event (the fund and special-treatment events) and the DM10 code
// override an event may carry. The tests read a CIG event record of evcig or a payslip record,
// which keep the same two fields: the event's two-character type code (EC_TIPO_CONTRIBUZIONE) and
// its four-character replacement code (EC_CODICE_SOSTITUTIVO, blank when not set).

namespace kal::filing {

// 1 when the type code is "82", "83", "86" or "87"; else 0.
int fnIsTipoContribuzione82_87(const char* evento);

// 1 when the type code is one of "56" to "64" or "80" to "99"; else 0.
int fnIsTipoEventoCigSpeciale(const char* evento);

// 0 when the type code is not special and no override code is set. Otherwise 1, and: with an
// override code it is copied (4 characters) into `codice`; without one, for type codes "96" to
// "99" `*flag` is set to 1 (the caller holds the event back). Outputs not set are left as they
// are; either may be null.
int fnCodiceEventoCigSpeciale(const char* evento, char* codice, int* flag);

// As fnCodiceEventoCigSpeciale, with the worker's solidarity-fund record `fondo` (may be null):
// without an override code, type codes "97" and "98" are always held back, "96" and "99" unless
// the fund is the one of type "11" at rate 0.45 (84 and 45 of the fund record).
int fnCodiceEventoCigSpecialeFondo(const char* evento, const char* fondo, char* codice, int* flag);

// 0 when the type code is not special; otherwise 1, with the override code copied into `codice`
// when one is set.
int fnCodiceEventoCigSpecialeSoloTipo(const char* evento, char* codice);

}  // namespace kal::filing
