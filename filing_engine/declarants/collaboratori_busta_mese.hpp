#pragma once
// Which collaborator payslips belong to the declaration month, and what they carry: INPS position
// and contribution amounts.

namespace kal::filing {

// 1 when the payslip's payment date makes it a payslip of the run month: a payslip paid in the
// month counts for it, except that one paid in January up to the 12th counts for the December
// before.
int fnBustaCollaboratoreDelMese(const char* parametri, const char* busta);

// 1 when the payslip's INPS position number is set.
int fnHaPosizioneINPSCollaboratore(const char* busta);

// 1 when the payslip carries a base or an amount of the contribution (`secondo` 0 the first, 1
// the second).
int fnHaImportiCollaboratore(const char* busta, int secondo);

// Reads the collaborators' position of the payslip's position number and the company
// ("/usr/sub/base/inps") into `record` (its first 512 bytes): 1 read, 0 none, -1 when the archive
// cannot be opened.
int fnLeggiPosizioneINPSCollaboratore(const char* parametri, const char* busta, char* record);

}  // namespace kal::filing
