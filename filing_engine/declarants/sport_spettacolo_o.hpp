#pragma once
// The entertainment and sports worker's 'O' section record of tele_s: one per worker and month,
// with the days of the period, the hundredths of contribution days and the pay subject to
// contribution that the pay codes of the 'P' records do not already carry.

namespace kal::filing {

// Finds or creates the worker's 'O' record (pay type of the employee at 1395, which must be
// "RN" or "P1"-"P8") under the key of his pay-data record `teleP` (sbChiaveRigaTeleS), adds the
// payslip to it and writes it: hundredths of contribution days at 226 (at most 2600) for base
// payslips of part-time workers and for employees with 'S' at 530 or 1831, the period's dates at
// 228/232 and days at 224, the pay at 236: the other data's entity amount (66 + 7 x
// `indiceEnte`) and the leave items, less the amounts of both tables and, unless the termination
// kind at 1757 is '4', the notice item. A pay that comes out negative writes nothing. 0 written or
// nothing to write, else the write's error (shown). `chiaveLavoratore` and `azienda` are not read.
int fnScriviRecordTeleS_O(const char* tabella, const char* secondaTabella,
                          const char* chiaveLavoratore, const char* teleP, const char* parametri,
                          const char* azienda, const char* dipendente, const char* busta,
                          const char* altriDati, const char* voci, int indiceEnte);

}  // namespace kal::filing
