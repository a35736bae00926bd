#pragma once
// The variation copy of a payslip: before the host changes a stored payslip, the payslip and every
// companion record are copied into the workstation's variation archive "varbu" (in the folder of
// the "HOME" setting), from which the variation is undone or compared. Each copy keeps the bytes
// of its record, keyed by the letter of its archive and the payslip's key.

#include <string>
#include <vector>

namespace kal::payslip {

struct CalcoloBustaContext;

// The variation archive of the workstation: "varbu" in the folder of the "HOME" setting.
std::string fnPercorsoVarbu();
// A varbu record keyed by `lettera` and the payslip's key, the first `lunghezza` bytes of `dati`
// (when given) in front.
std::vector<char> fnRecordVarbu(char lettera, const char* busta, const char* dati, int lunghezza);

// Re-creates the variation archive empty from the templates "/usr/pag/base/idx/varbu.*": 0 when
// the new archive opens; 1 otherwise ("Errore <%d> in apertura file: varbu").
int fnCreaArchivioVarbu();

// Writes the copy of `busta` (its adjustment kind at 1457 set from the context) and of its pay
// items, other data, new adjustment, R, S and building-fund records into varbu, each added or, when
// its key is there, rewritten. 0 all written; 1 a failure (shown, or reported by the companion
// reader).
int fnSalvaCopiaBustaVarbu(CalcoloBustaContext* ctx, char* busta);

// Reads the variation copy back for a payslip processed again: with `selettore` 1 the payslip's
// own 'B' copy and its 'C', 'D' and 'E' copies must be there; with 0 the copy of the payslip
// before it (number - 1) is looked for, silently. A copy of an earlier number carries its amount
// at 1181 into the context's carried amount. 0 read, 1 not (shown where the selector calls for it).
int fnRileggiVarbu(CalcoloBustaContext* ctx, int selettore);

// 1 when the payslip's employee has, in the payslip's year, a base or additional payslip of an
// earlier month not yet carried onto his numeric sheet (byte 120 other than 'S'); payslips of the
// payslip's own month never count. 1 also when "buste" cannot be opened (shown); otherwise 0.
int fnEsisteAltraBustaPrecedenteAnno(CalcoloBustaContext* ctx);

// 1 when the employee of `busta` has, in its year, a base or additional payslip not yet carried
// onto his numeric sheet (byte 120 other than 'S') that comes before it: of an earlier month, or
// of the same month and kind with a smaller number. `buffer` (a payslip record's room) holds the
// walk. With `soloVerifica` the walk ends at the first such payslip. 0 none; -1 when "buste"
// cannot be opened (shown).
int fnEsistonoBustePrecedentiAnno(const char* busta, char* buffer, int soloVerifica);

}  // namespace kal::payslip
