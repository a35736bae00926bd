#pragma once
// Whether a worker's hiring incentive is already declared in the month's coded items of tele_rv
// and does not go together with an exemption code: such a worker is left out of the code.

namespace kal::filing {

// 1 when the incentive code of the worker's supplementary master data (4 characters at 1370) is
// one of "RIOC", "GI36", "GI48", "EG36", "EG48", "INDO", "ED23", "ESCA", "ESWB", the DM10 record
// of the exemption code `codice` (4 characters) exists without 'X' at 210 (the incentive and
// the exemption may not go together), and the worker (`lavoratore`, 16 characters) has a coded
// item "KC" of the incentive code in the run's period, of the index `indice` (-1: any); else 0.
int fnTotaleVociTeleRVPerCodice(const char* parametri, const char* lavoratore, int indice,
                                const char* datiSupplementari, const char* codice);

}  // namespace kal::filing
