#pragma once
// The collaborators a new payslip may be given to: in service, with contracts of the year that
// carry the payslip's two reference codes, and without that payslip yet. The search for the next
// one of the company, the test of one collaborator, and the question whether a collaborator has a
// contract with a reference code.

#include <cstdint>

namespace kal::collab {

struct CalcoloBustaSubContext;

// Statuses "1", "2", "4", "6", and "5" without an end date.
bool fnCollaboratoreInForzaSub(const char* anagrafica);
// 1 when a contract of `anno` of the collaborator in the contracts archive `contratti` carries
// `codice` (not 0) at its second reference code (+283) when `quale` is 1, at its first (+281)
// otherwise; 0 when none does or the archive cannot be opened (told).
int fnContrattoConCodiceArchivioSub(const char* contratti, int anno, int collaboratore,
                                    int codice, int quale);
// The same on the current company's contracts of the payslip's year.
int fnContrattoConCodiceSub(CalcoloBustaSubContext* ctx, int collaboratore, int codice,
                            int quale);
// The same on "/usr/sub/%04d/contratt" of `azienda`.
int fnContrattoConCodiceDittaSub(int azienda, int anno, int collaboratore, int codice, int quale);
// The next eligible collaborator of the payslip's year, from the master in the context, in the
// order of kind 0 (code), 1 (surname and first name) or 2 (second code): 1 found (the master in
// the context), 2 none, 3 only collaborators who already have the payslip (the context's master
// then carries no code), 0 "dip" cannot be opened or walked in that order (told).
int fnCercaCollaboratoreIdoneoSub(CalcoloBustaSubContext* ctx, int tipo);
// 1 when the collaborator of `anagrafica` may receive `busta` in the company `azienda`: the score
// of the search, and no payslip of the year up to the payslip's month closed his collaboration.
int fnCollaboratoreIdoneoSub(int azienda, const char* anagrafica, const char* busta);

// The exported search: the collaborator found written into the payslip key at +3 (with the
// payslip's adjustment mark), 1; 0 none (told) or failure.
int32_t fnTrovaDipIdoneoSub(char* chiaveBusta, int32_t azienda, int32_t modo, int32_t tipo);

}  // namespace kal::collab
