#pragma once
// Whether a payslip's month has already gone into the company's monthly UniEmens declaration: a
// payroll program asks it before a stored payslip is changed, so that the consultant knows the
// declaration must be made again. With the readers of the payslip's INPS position and of the
// employee's last base payslip of the year.

#include <cstdint>

namespace kal::payslip {

// The company's centralised INPS position ("/usr/pag/base/inps", kind 'A', marked 'S'; the last
// in key order when more are marked): 1 found (copied into the 512-byte `posizione` when given),
// else 0.
int fnPosizioneINPSAccentrata(int azienda, char* posizione);

// The payslip's INPS position record: the company's centralised position when it has one, else
// the payslip's own position number (at 10 for severance payslips 'C', 'I', 'L', else at 162).
// 1 read, else 0.
int fnLeggiPosizioneINPSBusta(int azienda, const char* busta, char* posizione);

// `busta` is the payslip as the host holds it (its slot of the host record, with the agricultural
// position past the stored record).
// 1 when the worker's UniEmens record of the payslip's month exists in the company's "mtele":
// with `flag` 1 or more as an employee ("DC", the position's code), then as an agricultural
// worker ("MC"), an entertainment worker ("EC", by the entities of his master) or a public
// employee ("IC"); 0 when none is there; -1 when the master cannot be read or nothing could be
// looked for. A severance payslip ('C', 'I', 'L') whose two amounts (437, 1679) are both zero
// answers -2 instead of 1 and -4 instead of 0.
int fnIsUniEmensElaborato(int azienda, const char* busta, int flag);

// The employee's last base payslip of the payslip's year before the payslip itself (January to
// the payslip's month), copied into the 2,048-byte `ultima`: 1 read, else 0.
int fnLeggiUltimaBustaBaseAnno(const char* busta, char* ultima);

// The month the payslip's withholdings are paid in, by the company's option (byte 153, or 568
// for an additional payslip): '1' the payslip's month, '2' the following month (December gives
// January of the next year), '3' the following month except December; any other option gives
// month 0 of year 0.
struct MeseVersamento {
    int anno;
    int mese;
};
MeseVersamento fnMeseVersamentoRitenute(const char* ditta, const char* busta);

// 1 when the unified payment form of the month the payslip's withholdings are paid in is already
// in the company's "unific" (a line of kind "E", "I", "R", "V", "L" or "A" of that year and
// month), else 0 (also when the company record or the archive cannot be read).
int fnIsDelegaElaborata(int azienda, const char* busta);

// 1 when the company's building workers' fund declaration ("edile") of the payslip's month holds
// the employee under the payslip's fund code; 0 when it does not, or when the unified declaration
// ("caeuni") already holds him under the payslip's or his own code; -1 when neither the payslip
// nor the employee has a fund code.
int fnIsEdileElaborato(int azienda, const char* busta);

// 1 when the company's wage-cost survey ("rilsa") holds the month of the payslip's INPS position,
// else 0.
int fnIsRilevCostiSalariElaborata(int azienda, const char* busta);

}  // namespace kal::payslip
