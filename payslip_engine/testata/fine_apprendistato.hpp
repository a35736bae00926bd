#pragma once
// The end of an apprenticeship and the change of qualification it brings: the agreement tables
// tell whether the apprenticeship has ended by the payslip's date; if so, the qualification kept
// for after the apprenticeship becomes the current one, the old one goes into the master's
// qualification history and the master is written back. Also the check of the apprenticeship
// contribution types of the old rules at payslip entry.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int FASE_INSERIMENTO = 0;
inline constexpr int FASE_REGISTRAZIONE = 1;

// 1 when the apprenticeship of the payslip's employee has ended, else 0 (also when a record or
// table cannot be read). The outputs (each may be null): the interval's end date, the 256-byte
// interval, and 1 in `flag` when the end was found by moving the start back one day.
int fnApprendistatoConcluso(CalcoloBustaContext* ctx, char* busta, int azienda, int32_t* fine,
                            char* intervallo, int* flag);
// At payslip entry (`fase` 0) and registration (1): when the apprenticeship has ended, moves the
// post-apprenticeship qualification into the current one, records the old one in the history
// and writes the master back. `prosegui` is 1 unless the user declined to go on. The master
// `secondaCopia` (or null) of the batch modes 2 and 3 gets the same changes. `ctx` may be null at
// entry, before the operation's context is loaded: only a master written back then needs one, and
// gets one holding only the payslip. Always 0.
int fnCambioQualificaFineApprendistato(CalcoloBustaContext* ctx, char* busta, int azienda,
                                       char* secondaCopia, int modo, int* prosegui, int fase);
// Adds (`rimuovi` 0) the master's current qualification to its history with `data`, or removes
// (1) the entry of the qualification of the table record `qualifica` dated `data`.
void sbAggiornaStoricoQualifiche(char* anagrafica, const char* qualifica, int32_t data,
                                 char* secondaCopia, int modo, int rimuovi);
// 1 when the payslip must not be entered (the message has been shown), else 0.
int fnControlliQualificaApprendista(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
