#pragma once
// The building workers' fund (Cassa Edile) table of a payslip: read by its code, and the option of
// the table the employee's master names. The contributions and the funds both read it, so it sits
// in the folder of the rules the stages share.

namespace kal::payslip {

// The fund table `codice` (main record) into `tabella` (DIMENSIONE_RECORD bytes): true when
// found. Silent.
bool leggiTabellaCassaEdile(int codice, char* tabella);
// 1 when the worker's master names a table of his own (the option receives that table's option
// byte, blank when the table cannot be read); 0 when only the payslip names one; -1 when neither.
int fnOpzioneTabellaCassaEdileDipendente(const char* anagrafica, const char* busta, char* opzione);

}  // namespace kal::payslip
