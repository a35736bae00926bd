#pragma once
// The workforce requirement of the sector reliefs hooked to a worker's qualification: a relief
// holds only while the company's average workforce of the previous six months stays within the
// employee range of the qualification's sector-identification table. After the employees of a
// company are computed, the workers whose payslips fall outside the range are gathered in the
// work list "lav_sett_id_tmp" (folder of the "HOME" setting) and reported one message per sector
// and sub-code: first the companies above the range ('A'), then those below it ('B').

#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_SETTORE = 1024;

// The whole check of the company for the declaration year and month; the list is deleted at the
// end. 0.
int fnVerificaRequisitoOccupazionaleSettore(const char* parametri, const char* recordAzienda);

// Deletes any earlier list and creates it empty; the build's result, negative on failure.
int sbCreaListaSettore();

// Looks at the employee's payslips (kinds A and B) of the declaration month; each one whose
// sector table (new-adjustment data 166 and 168) has a validity record with an upper bound, in a
// company that keeps the requirement ('S' at 1469), puts the employee in the list when the
// six-month average, rounded up, lies outside the range. 1 when a record was written, else 0.
int fnVerificaSettoreDipendente(const char* parametri, const char* recordAzienda,
                                const char* dipendente);

// The company's average workforce (7-byte decimal into `media`) over the six months before the
// payslip's month for the payslip's INPS position: the total of the months found in the company
// declarations "/usr/lav/base/atele" divided by their number. Returns 1 with an average, 0 when
// no month was found (`media` unchanged).
int fnMediaForzaAziendaleSemestre(const char* recordAzienda, const char* busta, char* media);

// The workforce (131) of the company declaration of `anno`/`mese` for `posizione` (10
// characters; blank matches every position, the last one read counts). 1 when found.
int fnLeggiForzaAziendaleMese(const char* recordAzienda, isam::ArchivioAperto& atele, int* numero,
                              int anno, int mese, const char* posizione);

// The sector record ('A') and the sub-code record ('B') of "/usr/pag/base/idsett" into the
// given buffers (LUNGHEZZA_RECORD_SETTORE bytes; either may be null; a missing sub-code record
// leaves its buffer blank). 0 done; -1 when the sector record is missing or the table does not
// open.
int fnLeggiTabellaSettore(int settore, int sottocodice, char* recordSettore,
                          char* recordSottocodice);

// Adds the employee to the list under `tipo` ('A' above, 'B' below) with the sector descriptions
// of the qualification's codes (1943, 1315), the threshold and the average. The add's result.
int fnScriviListaSettore(char tipo, const char* qualifica, int soglia, const char* dipendente,
                         const char* media);

// Writes the messages of one kind of the list into the company's report.
void sbStampaListaSettore(const char* recordAzienda, char tipo);

}  // namespace kal::filing
