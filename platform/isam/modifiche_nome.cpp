#include "platform/isam/modifiche_nome.hpp"

#include <array>
#include <cstddef>

namespace kal::isam {

namespace {

constexpr std::size_t POSTI = 4096;
std::array<std::atomic<std::uint64_t>, POSTI> modifiche{};

std::size_t posto(std::string_view percorso) {
    const std::size_t barra = percorso.find_last_of("/\\");
    if (barra != std::string_view::npos) percorso.remove_prefix(barra + 1);
    std::uint32_t h = 2166136261u;
    for (const char c : percorso) {
        const char minuscola = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        h = (h ^ static_cast<unsigned char>(minuscola)) * 16777619u;
    }
    return h % POSTI;
}

}  // namespace

const std::atomic<std::uint64_t>& modificheArchivioNome(std::string_view percorso) {
    return modifiche[posto(percorso)];
}

void contaModificaArchivio(std::string_view percorso) {
    postoModificheArchivio(percorso).fetch_add(1, std::memory_order_acq_rel);
}

std::atomic<std::uint64_t>& postoModificheArchivio(std::string_view percorso) {
    return modifiche[posto(percorso)];
}

}  // namespace kal::isam
