#pragma once
// The hiring exemption of an earlier month declared as arrears: the exemption of month M of year
// Y, computed from that month's payslips and declaration records, stored in event group M of the
// worker's tele_r work record of the current month (quota, available, applied, excess, carry)
// and posted: the exemption itself as a negative DM10 item (kinds 27-41 a coded item "KC" of
// tele_rv), the second part of a two-part kind, the recovery of a carry, and the corrections of
// the incentives already declared in that month. Amounts are 7-byte decimals.

namespace kal::filing {

// Computes and posts month (anno, mese) for the payslip in work. `teleR` is the worker's tele_r
// work record of the current month (4,096 bytes: every event group), changed in memory only; the
// caller writes it and decides from group `mese` whether the month was posted. `archivio` names
// the visitor's work archive (null: "bus_aspi"); `passante` is handed on unchanged.
void sbEsoneroArretratoMese(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* datiSupplementari,
                            const char* busta, const char* nuovoConguaglio,
                            const char* recordLavoratore, char* teleR, int anno, int mese,
                            const char* archivio, int passante);

}  // namespace kal::filing
