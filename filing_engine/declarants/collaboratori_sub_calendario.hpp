#pragma once
// The days of a collaborator of the collaborators' payroll declared as an entertainment or sports
// worker: the day records "AC" of the month in tele_cg, from the payslip's own day calendar or
// built from its paid period and absences, the paid days they count, the qualification data of
// the pay record "PC" with the check that they fit the entertainment category, and the periods of
// consecutive paid days as "O" records of tele_s.

namespace kal::filing {

// 1 when the payslip's own day calendar (its R data) has a worked day or an event inside the
// paid period of the payslip's month, else 0 (also when the R data cannot be read).
int fnEsisteGiornoLavoratoRBuste(int codiceAzienda, const char* collaboratore, const char* busta);

// Writes the month's day records from the payslip's own calendar, keyed by the worker's pay-data
// record `recordTeleR`; the days of the month outside it get "N" and "0" when they have nothing.
void sbCalendarioDaRBuste(int codiceAzienda, const char* collaboratore, const char* busta,
                          const char* recordTeleR);

// Writes the month's day records from the paid period and the absences and gives the paid days
// in `giorni`: a whole month paid without absences counts 26, and never more than 26.
void fnCostruisciCalendarioCollaboratore(const char* parametri, const char* nonUsato,
                                         const char* collaboratore, const char* busta,
                                         const char* recordTeleR, int* giorni);

// The qualification data of the pay record (1280 code, 1282 qualification); a combination that
// the entertainment category does not admit puts the collaborator into list 'G' of the work
// list. Section flag 76 when there are qualification data; for the categories SY, SX and SZ the
// paid-day periods (fnScriviPeriodiTeleS).
void sbCompilaTelePCollaboratore(char* recordMtele, char* recordTeleP, const char* parametri,
                                 const char* collaboratore, const char* busta,
                                 const char* datiAggiuntivi, char* indicatori);

// The "O" records of tele_s for the runs of paid days of the payslip's period; section flag 78 on
// a write. 1 when the last write failed, else 0.
int fnScriviPeriodiTeleS(const char* parametri, const char* collaboratore, const char* busta,
                         const char* datiAggiuntivi, const char* recordTeleP, char* indicatori);

}  // namespace kal::filing
