#pragma once
// The employee's family members of a year, one record at a time, from a company's family archive
// "detrfam" (records of kind 'A' keyed by year, employee and member number).

#include "platform/labor/detrfam_membri.hpp"

namespace kal::payslip {

// The member reader of the labour library, under the names this engine's callers use.
using labor::fnLeggiDetrfamSuccessivo;
using labor::sbChiaveDetrfam;

// 1 when the company's family archive (area flag 0 "/usr/pag", 1 "/usr/sub") holds, among the
// employee's members of the year, one with tax code `codiceFiscale` (16 characters); its record
// (2,048 bytes) is copied into `record` when given. 0 otherwise, also when the archive cannot be
// read.
int fnCercaFamiliareDetrfam(int azienda, int anno, int dipendente, const char* codiceFiscale,
                            int area, char* record);

// 0 when the company's family archive (area flag as above) holds, among the employee's members of
// the year, one with tax code `codiceFiscale` that is not marked as missing
// (DF_FAMILIARE_ESCLUSO 'S'); 1 otherwise: no archive, no such member, or the member so marked.
int fnFamiliareAssenteDetrfam(int azienda, int anno, int dipendente, const char* codiceFiscale,
                              int area);

// 1 when that member is there and is a child whose month of leave at 80 % is counted ('S' at
// DF_FIGLIO_80); 0 otherwise.
int fnCercaFiglioDetrfam(int azienda, int anno, int dipendente, const char* codiceFiscale,
                         int area);

}  // namespace kal::payslip
