#pragma once
// The collaboration contracts of the collaborators' payroll: the archive "contratt" of the
// current company folder ("A", year, collaborator, contract number), read one at a time or
// walked for one collaborator and year.

namespace kal::labor::stores {

// The length of a contract record.
constexpr int LUNGHEZZA_CONTRATTO = 512;

// Reads the contract into `record` (512 bytes): 1 found, 0 not found or no archive.
int fnLeggiContrattoCollaborazioneW32(int anno, int collaboratore, int numero, char* record,
                                      int flag);

// The routine called for each contract of the walk: 1 go on, 2 stop, 3 skip.
using VisitaContratto = int (*)(const char* contratto, void* dati1, void* dati2);
// Walks the collaborator's contracts of the year in number order (only contract `numero` when it
// is not -1), calling `visita` for each. The number of contracts visited; -1 when the archive
// cannot be opened.
int fnLAVFunzioneStandardLetturaContrattiW32(int anno, int collaboratore, int numero,
                                             VisitaContratto visita, void* dati1, void* dati2);

}  // namespace kal::labor::stores
