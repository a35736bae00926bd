#include "payslip_engine/eventi/immagine_record.hpp"

#include <algorithm>
#include <cstddef>

namespace kal::payslip {

std::span<char> immagine(std::vector<char>& r, const isam::ArchivioAperto& a) {
    return {r.data(), std::min(r.size(), static_cast<std::size_t>(a.lunghezzaRecord()))};
}

}  // namespace kal::payslip
