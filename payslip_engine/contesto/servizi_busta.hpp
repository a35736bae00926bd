#pragma once
// Small routines that many steps of the payslip calculation share: the part-time and
// family-situation letters of the employee, whether he is a part-timer, the classes of the
// absence events of "/usr/pag/base/eventi" and of the pay items they are linked to, and the copy
// of the worked days kept in the payslip's SBuste record.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr const char* ARCHIVIO_EVENTI = "/usr/pag/base/eventi";

// The part-time kind letter of the payslip: the new-adjustment record's (120) unless blank, else
// the master's (1723). Callers test 'O', 'V' and 'M'.
char fnTipoPartTimeBusta(const char* anagrafica, const char* nuovoConguaglio);
// 'P' and the master's part-time kind for an employee paid a fixed part-time amount; else 'F'
// and a blank.
void sbTipoRapportoPartTime(const CalcoloBustaContext* ctx, char* lettera, char* tipo);
// The family-situation letter of the master: 'S', 'D' or 'I'.
void sbCodiceSituazioneFamiliareMaster(const char* anagrafica, char* lettera);
// 1 when the employee is a part-timer by the qualification's pay code ("O2", "I2") or the
// master's flag, with part-time hours; else 0.
int fnIsPartTime(const char* anagrafica, const char* recordQualifica);

// 1 when the absence event counts as worked time (its class is one of the sickness, maternity,
// injury and leave classes, or it is a "T " event marked 'S'); the event record is read into
// `evento` (at least the table's record length; may be null). 0 for code 0, a missing event or
// an archive that cannot be read (told).
int fnEventoEquiparatoLavoro(int codice, char* evento);
// 1 when the event's linked pay item is one of those left out of the attendance count (ordinary
// leave, hours for disabled relatives, care leave ...); else 0 (also on failure, told).
int fnEventoCausaleEsclusa(int codice);
// The wage-supplement class of the event record's linked pay item: 1 ordinary CIG, 2
// extraordinary, 3 solidarity contract, 4 allowance of the funds, -1 a CIG financed outside
// INPS, 0 none or no item.
int fnTipoCigCausaleEvento(const char* evento);
// The same for an event code (0 when the event cannot be read).
int fnTipoCigEvento(int codice);

// On a base payslip whose employee's supplementary data ask for it, the payslip's worked days are
// copied into its SBuste record; otherwise nothing.
void sbRiportaGiorniSuRecordCompagno(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
