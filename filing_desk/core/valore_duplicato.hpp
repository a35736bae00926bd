#pragma once
// Whether a new row would repeat a value that another row of the same parent already holds.

#include <string>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

// True when another row of the record's archive, under the same parent key, holds the record's
// value in the named field. The kind of row is told by the field that starts it: "TDATR" (company
// declaration items: parent key 16 characters, progressive TDAPROREC), "TRVTR_PER" (36,
// TRVPROREC), "TSTR_PER" (36, TSPROREC), "TCCTR" (18, TCCPROREC); any other kind, or a record
// without that field or archive, answers false. The walk uses a copy: the record is not moved.
// A stored row finds itself, so the callers ask for new rows only.
bool fnEsisteValoreDuplicato(toolbox::AISRecord& record, const std::string& nomeCampo);

}  // namespace kal::desk
