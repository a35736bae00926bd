#pragma once
// lavmente: layout 0 of the descriptor set of the monthly declaration, the options record of the
// wizard. Its 512 bytes are the parameter record of the monthly computation: the declaration kind
// at 10, the work integers at 11, 13 and 15, the year at 19, the month at 21, the payroll employee
// at 109, the company at 111, the last month at 335 and the INPS-position filter at 471. The
// options of the UniEmens file and of the declaration type sit in free bytes after the month names
// (43 to 53) and, for the workers left out by the user, from 113, which the computation does not
// read. The job appends its run-time fields after byte
// 512.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::lavmente {

// Run letter: "C" computation, "V" view in the editor, "T" UniEmens file.
inline constexpr Campo TMPSESS{"TMPSESS", 0, 1, TipoCampo::Testo, 0};
// Declaration kind ("D" employees).
inline constexpr Campo TMPTIPCE{"TMPTIPCE", 10, 1, TipoCampo::Testo, 0};
// Work integers of the computation's posting and reconciliation steps.
inline constexpr Campo TMPLAVORO1{"TMPLAVORO1", 11, 2, TipoCampo::Intero, 0};
inline constexpr Campo TMPLAVORO2{"TMPLAVORO2", 13, 2, TipoCampo::Intero, 0};
inline constexpr Campo TMPLAVORO3{"TMPLAVORO3", 15, 2, TipoCampo::Intero, 0};
inline constexpr Campo TMPANNO{"TMPANNO", 19, 2, TipoCampo::Intero, 0};
// First month of the range; during a run the month being computed.
inline constexpr Campo TMPMESE{"TMPMESE", 21, 2, TipoCampo::Intero, 0};
// Names of the first and the last month of the range, as the options page shows them.
inline constexpr Campo TMPNOMES{"TMPNOMES", 23, 10, TipoCampo::Testo, 0};
inline constexpr Campo TMPNOMES1{"TMPNOMES1", 33, 10, TipoCampo::Testo, 0};
// Declaration type of the DMAG file: "P" main declaration, "V" amending declaration.
inline constexpr Campo TMPCOMO1{"TMPCOMO1", 43, 1, TipoCampo::Testo, 0};
// Element number of the sender table written into the file.
inline constexpr Campo TMPRINAI{"TMPRINAI", 44, 2, TipoCampo::Intero, 0};
// Composition of the file ("CP" complete, "41" UniEmens-CIG, "NS" not stated, ...).
inline constexpr Campo TMPQUAL{"TMPQUAL", 46, 2, TipoCampo::Testo, 0};
// Regularisation type exported ("TT" every type, two blanks no regularisation, ...).
inline constexpr Campo TMPPROAZ{"TMPPROAZ", 48, 2, TipoCampo::Testo, 0};
// "S": include the declarations already sent; "N": leave them out.
inline constexpr Campo TMPINTES{"TMPINTES", 50, 1, TipoCampo::Testo, 0};
// Company declaration: "N" include, "S" exclude, "A" only the company declaration.
inline constexpr Campo TMPCEVID{"TMPCEVID", 51, 1, TipoCampo::Testo, 0};
// "S": with the company declaration only, include the collaborators too.
inline constexpr Campo TMPCOPRE{"TMPCOPRE", 52, 1, TipoCampo::Testo, 0};
// "S": the file run starts the automatic validation of the saved file.
inline constexpr Campo TMPQUADM{"TMPQUADM", 53, 1, TipoCampo::Testo, 0};
// Payroll employee code of the person in work.
inline constexpr Campo TMPDIPEN{"TMPDIPEN", 109, 2, TipoCampo::Intero, 0};
// Company in work, written by the computation.
inline constexpr Campo TMPCODAZ{"TMPCODAZ", 111, 2, TipoCampo::Intero, 0};
// Workers the user leaves out of the UniEmens file by tax code, separated by blanks or commas
// (free bytes of the computation's parameters): a worker the file cannot declare (no INPS
// position of his company for him) keeps the month from being marked as sent unless listed here.
inline constexpr Campo TMPCFESCL{"TMPCFESCL", 113, 192, TipoCampo::Testo, 0};
// Last month of the range.
inline constexpr Campo TMPALMES{"TMPALMES", 335, 2, TipoCampo::Intero, 0};
// INPS position (blank: every position of the company).
inline constexpr Campo TMPINPS{"TMPINPS", 471, 10, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TMPSESS,  TMPTIPCE,  TMPLAVORO1, TMPLAVORO2, TMPLAVORO3, TMPANNO,
                                  TMPMESE,  TMPNOMES,  TMPNOMES1,  TMPCOMO1,   TMPRINAI,   TMPQUAL,
                                  TMPPROAZ, TMPINTES,  TMPCEVID,   TMPCOPRE,   TMPQUADM,   TMPDIPEN,
                                  TMPCODAZ, TMPCFESCL, TMPALMES,   TMPINPS};

// First byte of the run-time fields that the job appends.
inline constexpr int LUNGHEZZA_DESCRITTORE = 512;

inline constexpr Tracciato tracciato{"lavmente", LUNGHEZZA_DESCRITTORE, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lavmente
