#pragma once
// How a logged step becomes a line of the log of the current operation: the operands' labels and
// values, the marker in front, the line filed under the step's section.

#include <cstddef>
#include <string>

#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/calctrace/log_calcoli_binding.hpp"
#include "platform/core/decimale.hpp"

namespace kal::calclog {

// The log of the current operation, or null when the binding names no scratch area: the step is
// then computed and not recorded.
AreaLavoroLog* areaDi(const LogCalcoliBinding& binding);

// The label of an operand: its text (kind 0), or the engine's label of the field (kind 1), or
// "campo +<offset>" when the engine has none.
std::string descrizioneOperando(const LogCalcoliBinding& binding, const char* indirizzo,
                                const LogCalcoliArg& arg);
// The same label appended to `testo`; false when it is empty (nothing appended).
bool aggiungiDescrizione(std::string& testo, const LogCalcoliBinding& binding,
                         const char* indirizzo, const LogCalcoliArg& arg);

// "label value", or the value alone when the label is empty.
std::string voce(const std::string& descrizione, core::Dec valore);
// The same appended to `testo`.
void aggiungiVoce(std::string& testo, const std::string& descrizione, core::Dec valore);

// A line's beginning: the marker and a blank, when there is a marker, in a text with room for
// `lunghezza` more characters.
std::string inizioRiga(const char* marcatore, std::size_t lunghezza);

// Files `testo` under `sezione` with the marker in front ("@ ...", "&& ...").
void registraRiga(AreaLavoroLog& area, int sezione, const char* marcatore,
                  const std::string& testo);

}  // namespace kal::calclog
