#pragma once
// Company-list files of the wizard folder, in the selection-file form that the payroll services
// read: one company code per line.

#include <cstdint>
#include <string>
#include <vector>

namespace kal::desk {

// The path of a list of the wizard folder.
std::string fnPathListaDitte(const std::string& cartellaWizard, const std::string& nome);

// The first `numeroDitte` codes of the list, stopping at the first entry that holds no company.
std::vector<int32_t> fnLeggiListaDitte(const std::string& path, int32_t numeroDitte);

// Writes the list anew; false when the file cannot be written.
bool fnScriviListaDitte(const std::string& path, const std::vector<int32_t>& codici);

}  // namespace kal::desk
