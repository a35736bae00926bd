#pragma once
// The collaborators' engine's side of the calculation log: the binding of an operation (records
// payslip, master, new-adjustment data, other data; archives "subuslog" and "subuslog<year>"),
// the engine's callbacks, and the logged steps as the calculation calls them on the fields of a
// payslip record.

#include <string>

#include "platform/calctrace/log_calcoli_binding.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// Fills the context's binding: called at the end of every set-up and after the header step.
void sbImpostaLogCalcoliSub(CalcoloBustaSubContext* ctx);

// The logged steps on the payslip (or another record of the binding): the field takes a value,
// each step filed under the section with the marker ("@" final, "&" a running total, "" plain).
// `descrizione` names a plain operand (an amount with no field of its own).
void sbCopiaLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                const pds::Campo& verso, const char* sorgente, const pds::Campo& da);
void sbAzzeraLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                 const pds::Campo& campo);
void sbSommaLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                const pds::Campo& campo, core::Dec importo, const std::string& descrizione);
void sbSottraiLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                  const pds::Campo& campo, core::Dec importo, const std::string& descrizione);
void sbImpostaLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                  const pds::Campo& campo, core::Dec importo, const std::string& descrizione);
// The currency rounding of the field in place (option of the payroll services), logged.
void sbArrotondaLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                    const pds::Campo& campo, int opzione);
// The share of a plain amount at a percentage (amount x percentage / 100), rounded to the
// payslip's currency with an option of the payroll services: both steps filed under the section,
// the amount and the percentage named by their labels.
core::Dec fnPercentualeArrotondataLogSub(CalcoloBustaSubContext* ctx, int sezione,
                                         const char* marcatore, core::Dec importo,
                                         const std::string& etichettaImporto,
                                         core::Dec percentuale,
                                         const std::string& etichettaPercentuale, int opzione);
// Empties a section of the operation's log before it is rebuilt.
void sbCancellaSezioneLog(CalcoloBustaSubContext* ctx, int sezione);

// The callbacks of the log.
void sbImpostaFlagLogSub(int valore);
int fnLeggiFlagLogSub();
int fnDescrizioneCampoLogSub(calclog::LogCalcoliBinding binding, const char* record, int offset,
                             char* testo);
int fnCancellaRigheLogBustaSub(const char* chiaveBusta, int archivio, int sezione);
void sbScriviRigaLogSub(const char* chiaveBusta, int sezione, int riga, const char* testo,
                        int archivio);
int fnBackupLogBustaSub(const char* chiaveBusta, int sorgente, int destinazione);
int fnRipristinoLogBustaSub(const char* chiaveBusta, int sorgente, int destinazione);

}  // namespace kal::collab
