#include "filing_desk/core/posizioni_agricole.hpp"

namespace kal::desk {

namespace {
constexpr std::size_t OFFSET_CIDA = 546;
constexpr std::size_t LUNGHEZZA_CIDA = 10;
}  // namespace

std::string fnCidaDaPosizioneAgricola(std::string_view record) {
    if (record.size() <= OFFSET_CIDA) return {};
    return std::string(record.substr(OFFSET_CIDA, LUNGHEZZA_CIDA));
}

}  // namespace kal::desk
