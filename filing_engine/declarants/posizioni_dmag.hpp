#pragma once
// The agricultural (former DMAG) step of the monthly computation at the level of the company and
// its agricultural INPS positions: the company records of kind "M" of atele (before and after the
// workers), and the pass over the positions that hands every payroll employee of the year to the
// agricultural worker builder, with the employees of the joint companies attached to a position.

#include <cstdint>

namespace kal::filing {

// The 10-character agricultural position code of a posagr record (its INPS position at 546) into
// `codice` (`lunghezza` characters, blank-padded).
void sbCodicePosizioneAgricola(const char* posizione, char* codice, int lunghezza);

// Writes the company's records of kind "M" in "/usr/lav/base/atele", one per position of
// `percorsoPosizioni` with an INPS position (and the filter's, when set): phase 2 the position's
// data, phase 3 the head count and FISLAF total of the month's "MC" worker records. With
// `sovrascrivi` 0 a record already stored is left as it is. 0 done, 1 when an archive does not
// open or a record cannot be written or read.
int fnScriviRecordAteleDmag(const char* parametri, const char* azienda,
                            const char* percorsoPosizioni, int fase, int sovrascrivi);

// The position pass over "/usr/pag/base/posagr": every position of the company with an INPS
// position (and the filter's) is processed; a position that fails ends the pass.
void sbCalcoloPosizioniDmag(char* parametri, char* azienda, uint32_t finestra);

// One position: the payroll employees of the year of the company of `azienda` go through the
// worker builder; in the main pass (`membro` null) the employees of the joint companies of the
// position follow, then the final pass over the position's element rows. 0 done, 1 when the
// employees or mtele cannot be opened.
int fnElaboraPosizioneDmag(char* parametri, char* azienda, const char* posizione,
                           uint32_t finestra, const char* membro);

}  // namespace kal::filing
