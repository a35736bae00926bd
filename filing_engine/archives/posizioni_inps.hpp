#pragma once
// The INPS positions of a company (the employer's registrations, 10-character codes) as the
// builders look them up: the centralised position, the position of a payslip or of an employee,
// a position number from its code; the worker record's position code; the tests of the
// employee's options N and S on a payslip.
//
// Position records are the 512 bytes of "/usr/pag/base/inps" (the labour area's copy
// "/usr/lav/base/lavinps" has the same layout): 'A', company, number, code at 35.

namespace kal::filing {

constexpr int LUNGHEZZA_POSIZIONE_INPS = 512;

// 1 when one of the company's positions is the centralised one ('S' at 487): the last such
// position in key order is copied into `recordPosizione` when given. 0 when none, or when the
// position archive cannot be opened.
int fnLeggiPosizioneINPS_ConAccentramento(int azienda, char* recordPosizione);

// 1 when the payslip carries a position number: at 162 for kinds A and B, at 10 for kinds C and
// L; else 0.
int fnHaPosizioneINPSBusta(const char* busta);

// 1 when the employee record carries an INPS position number (1399).
int fnHaPosizioneINPSDipendente(const char* recordDipendente);

// The payslip's position: the centralised position when the company has one (1); else the
// position numbered at 162 (kinds A, B) or 10 (kinds C, I, L), read through the payroll table
// reader, with its result (positive when found); 0 for any other kind.
int fnLeggiPosizioneINPS_Busta(int azienda, const char* busta, char* recordPosizione);

// The employee's position: the centralised position, else the one numbered at 1399 of the
// employee record; results as for the payslip.
int fnLeggiPosizioneINPS_Dipendente(int azienda, const char* dipendente, char* recordPosizione);

// The number of the company's position whose code is `codice` (10 characters) in the position
// archive `archivio`; 0 when none or when the archive cannot be opened.
int fnCercaProgressivoPosizioneINPS(int azienda, const char* codice, const char* archivio);

// The same in "/usr/pag/base/inps", then in "/usr/lav/base/lavinps".
int fnCercaPosizioneINPS_DaMatricola(int azienda, const char* codice);

// The worker record's position code (6, 10 characters): the run's position filter when set,
// else the position record's code.
void sbImpostaPosizioneINPSRecord(const char* parametri, char* recordLavoratore,
                                  const char* recordPosizione);

// 1 when the employee chose option N ('N' at 2022), resp. option S ('S'), and the payslip's
// pay-item record holds both option fields of its kind (A, B: number 1705 and code 1356;
// others: 587 and 1019); else 0.
int fnVerificaCampiBustaOpzioneN(const char* dipendente, const char* causaliBusta);
int fnVerificaCampiBustaOpzioneS(const char* dipendente, const char* causaliBusta);

}  // namespace kal::filing
