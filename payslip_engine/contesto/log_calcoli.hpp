#pragma once
// The engine's side of the calculation log: the binding it hands to the log with every call, the
// operand descriptors, the log flag and the callbacks through which the log writes, deletes and
// copies the payslip's log records and asks for the label of a field.

#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/calctrace/log_calcoli_binding.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

using calclog::LogCalcoliArg;
using calclog::LogCalcoliBinding;

// The binding of the current operation: the four records go into the module-wide record table
// (payslip, employee master, new-adjustment record, other-data record), the archive names are
// "bustelog" and "bustelog<year>" of the payslip year (payslip int16 at byte 1).
LogCalcoliBinding fnCreaLogCalcoliBinding(char* busta, char* anagrafica, char* nuovoConguaglio,
                                          char* altriDati);
// The binding of a payslip handled outside a calculation context: the caller's record table
// holds the payslip and the employee master (the other two entries empty), the archives are those
// of the payslip year and the callbacks the engine's. The table's handle stays registered until
// `core::rilasciaHandle(binding->tabellaRecord)`.
void sbImpostaLegameLogCalcoliBusta(LogCalcoliBinding* binding, calclog::TabellaRecordLog* tabella,
                                    char* busta, char* anagrafica);
// The binding of a stored payslip's log for a routine that may run inside or outside a
// calculation: nothing when a context is given (the context's own binding serves), otherwise the
// binding of sbImpostaLegameLogCalcoliBusta over `tabella`, whose handle the caller releases.
void sbImpostaLogBustaArchiviata(LogCalcoliBinding* binding, calclog::TabellaRecordLog* tabella,
                                 const CalcoloBustaContext* ctx, char* busta, char* anagrafica);
// The same binding over a table of its own, released when it goes.
struct LegameLogBusta {
    LegameLogBusta(char* busta, char* anagrafica);
    ~LegameLogBusta();
    LegameLogBusta(const LegameLogBusta&) = delete;
    LegameLogBusta& operator=(const LegameLogBusta&) = delete;
    calclog::TabellaRecordLog tabella;
    LogCalcoliBinding binding{};
};
// Fills the context's binding at the end of every initialisation.
void sbImpostaLogCalcoliBinding(CalcoloBustaContext* ctx);
// The context's binding, as the log calls take it.
LogCalcoliBinding fnLogCalcoliContesto(const CalcoloBustaContext* ctx);

LogCalcoliArg fnLogArgNumero(LogCalcoliArg* descrittore, int valore);
LogCalcoliArg fnLogArgTesto(LogCalcoliArg* descrittore, const char* testo);

// The callbacks of the log.
void sbImpostaFlagLog(int valore);
int fnLeggiFlagLog();
int fnDescrizioneCampoLog(LogCalcoliBinding binding, const char* record, int offset, char* testo);
int fnCancellaRigheLogBusta(const char* chiaveBusta, int archivio, int sezione);
void sbScriviRigaLog(const char* chiaveBusta, int sezione, int riga, const char* testo,
                     int archivio);
int fnBackupLogBusta(const char* chiaveBusta, int sorgente, int destinazione);
int fnRipristinoLogBusta(const char* chiaveBusta, int sorgente, int destinazione);

// The forms with the context that the operation frame calls: the reset of the payslip's log and
// its transfer (payslip, 0, final flag, company).
void sbCancellaLogBusta(CalcoloBustaContext* ctx);
int fnRiportaLogBusta(CalcoloBustaContext* ctx, char* busta, int tipoMotore, int finale, int ditta);

}  // namespace kal::payslip
