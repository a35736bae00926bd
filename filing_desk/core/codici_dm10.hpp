#pragma once
// The DM10 contribution codes as the desk looks them up: the codes of a mapping (one mapping
// number, or any of a list) in the declaration's own table "\lav\base\codtele" when it holds the
// mapping, else in the DM10 table (the payroll area's when installed, else the labour area's).

#include <cstdint>
#include <string>
#include <vector>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

// The mappings a look-up accepts: one number, or (when `lista` is not empty) any of a list.
struct MappaturaDM10 {
    int32_t codice = 0;
    std::vector<int32_t> lista;
};

// True when the table at `percorso` holds a code of the mapping.
bool fnEsisteMappaDM10(const MappaturaDM10& mappatura, const std::string& percorso);
// The table that holds the mapping's codes: codtele when it holds the mapping, else codm10.
std::string fnTabellaMappaDM10(const MappaturaDM10& mappatura);
// True when the code is in the mapping's table and belongs to the mapping (any code of the table
// for a single mapping of 0 or less).
bool fnValidaCodiceDM10(const MappaturaDM10& mappatura, const std::string& codice);
// The code's record (codtele for a code beginning with "*", else codm10) into `record`.
bool fnLeggiCodiceDM10(const std::string& codice, std::string& record);
// The F5 list of the mapping's codes from the field's current code; a chosen code is written into
// the field.
void sbVistaCodiciDM10(const MappaturaDM10& mappatura, toolbox::AISRecord& record,
                       const std::string& nomeCampo);

}  // namespace kal::desk
