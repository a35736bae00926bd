#pragma once
// The payslip's position with the entertainment workers' entity: where the entity ("0001") stands
// among the bodies of the payslip's sector, the company's entity position record and the two
// codes of it that the declaration reports for the years up to 2014.

namespace kal::filing {

// The index (0 to 11) of body "0001" among the bodies of the payslip's sector (code at 150 in
// "/usr/pag/base/tabae"); -1 when the sector or the body is missing.
int fnIndiceEnteSpettacolo(const char* busta);

// True when `indice` is one of the sector's twelve bodies and the payslip's sector record gives
// body "0001" there.
bool fnIsEnteSpettacoloSettore(const char* busta, int indice);

// The 'A' record of the company and position code from "/usr/pag/base/posent" into `record`
// (512 bytes). 0 found; 1 when the archive does not open (shown); 2 when the record is missing.
int fnLeggiPosizioneEnte(int azienda, int codice, char* record);

// For a payslip of a sector whose entities include the entertainment workers' one ("0001") and
// whose other data name a position with that entity, the position's codes of 6 and 3 characters
// into `codice6` and `codice3` when the position number is filled; otherwise they are left as
// they are. Always 0.
int fnCodiciPosizioneEnteBusta(int azienda, const char* busta, char* codice6, char* codice3);

}  // namespace kal::filing
