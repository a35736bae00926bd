#pragma once
// The adaptation of older tele_rv data: the "BC" records of a month that belong to no
// collaborator belong to a payee and take the payees' kind "CC".

namespace kal::filing {

// 1 when mtele holds the collaborator's "CC" record of the tele_rv record's month, position,
// worker and first progressive; 0 when not; -1 when mtele does not open.
int fnEsisteMteleCollaboratore(int azienda, const char* recordTeleRv);

// Writes the record again with the kind "CC" and deletes its "BC" record. 0 done, 1 on failure.
int fnRitipizzaTeleRvPercipiente(int azienda, const char* recordTeleRv);

// Moves the month's "BC" records without a collaborator to the payees. 0, or 1 when tele_rv or
// mtele does not open.
int fnAdeguaArchivioTele_RV(int azienda, int anno, int mese);

}  // namespace kal::filing
