#pragma once
// The workers' reconciliation work file: a temporary archive of 256-byte lines, one per item code
// and side (debit "A", credit "B"), copied from the reconciliation records of a month so that the
// reconciliation windows and prints can read them with a readable description; its totals, the
// descriptions of the item codes and the rounded difference of two totals.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The work line: its fields are those of the catalogue's reconciliation work line.
constexpr int LUNGHEZZA_RIGA_QUADRATURA = 256;

// Option bits of the write: the first one set selects the workers whose reconciliation record
// holds its code; what remains of the argument is the collaborator flag.
constexpr int OPZIONE_L903 = 0x400;
constexpr int OPZIONE_L551 = 0x800;
constexpr int OPZIONE_L904 = 0x1000;
constexpr int OPZIONE_L548 = 0x2000;
constexpr int OPZIONE_L553 = 0x4000;
constexpr int OPZIONE_L906 = 0x8000;
constexpr int OPZIONE_L556 = 0x10000;
constexpr int OPZIONE_L233_L236 = 0x20000;
constexpr int OPZIONE_L572 = 0x40000;
constexpr int OPZIONE_L238 = 0x80000;

// Creates the work archive at `percorso` (without extension) anew; the extended form keeps
// employee and collaborator lines of the same worker and code apart. Non-negative done, the
// record manager's negative result otherwise.
int fnSezioneUniEmens_FileQuadraturaLavCrea(const char* percorso, int esteso);

// Deletes "<percorso>.dat" and "<percorso>.idx"; nothing when they do not exist.
void sbCancellaFileArchivio(const char* percorso);

// The empty line: blank characters, zero integers and amounts.
void sbAzzeraRigaQuadratura(char* riga);

// 1 when the reconciliation record holds `codice` in one of its 40 debit or 40 credit code slots,
// else 0; also stored through `esito` when given.
int fnTeleRilContieneCodice(const char* recordRil, const char* codice, int* esito);

// The description of an item code into `uscita` (`lunghezza` characters, blank-filled): the
// pay-data pseudo-codes by name, the others from the DM10 tables (short form: the 15-character
// short description; long form: the two description parts). Blank for an empty or unknown code.
void sbDescrizioneCodiceQuadratura(const char* codice, char* uscita, int lunghezza, int breve);

// Adds to the work archive the lines of the month's reconciliation records of a company (the
// collaborators' with the collaborator flag), optionally only of a position, of the workers of a
// tax code, of an item code or of the codes of a DM10 section (`sezione` 0: any), and of the
// workers selected by an option bit. 0 done; 1 when a line could not be written; -1 when an
// archive did not open (shown).
int fnSezioneUniEmens_FileQuadraturaLavScriviRecord(const char* percorso, int azienda, int anno,
                                                    int mese, const char* posizione,
                                                    const char* codiceFiscale, const char* codice,
                                                    int sezione, int opzioni);

// The debit total of the "A" lines and the credit total of the "B" lines. 0, or -1 when the work
// archive does not open (shown).
int fnSezioneUniEmens_FileQuadraturaLavTotali(const char* percorso, core::Dec& dare,
                                              core::Dec& avere);

// Debit minus credit, each first rounded in the company's currency of the year as the
// declaration rounds its amounts (7-byte amounts).
void sbQuadratura_CalcolaDifferenzaDebitoCredito(int azienda, int anno, const char* dare,
                                                 const char* avere, char* risultato);

}  // namespace kal::filing
