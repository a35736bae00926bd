/*
 * Copies character by character between a text and an array of codes, sized by the requested
 * length.
 */
#include "filing_desk/core/codici_testo.hpp"

#include <filesystem>
#include <system_error>

#include "platform/env/ambiente.hpp"

namespace kal::desk {

void sbTestoInCodici(std::vector<int16_t>& codici, std::string_view testo, int32_t lunghezza) {
    const std::size_t n = lunghezza > 0 ? static_cast<std::size_t>(lunghezza) : testo.size();
    codici.assign(n, 0);
    // The cast through unsigned char keeps the upper half of the code page positive: byte 0xE8
    // gives 232, not -24.
    for (std::size_t i = 0; i < n && i < testo.size(); ++i)
        codici[i] = static_cast<int16_t>(static_cast<unsigned char>(testo[i]));
}

std::string fnCodiciInTesto(const std::vector<int16_t>& codici, int32_t lunghezza) {
    const std::size_t n = lunghezza > 0 ? static_cast<std::size_t>(lunghezza) : codici.size();
    std::string testo(n, '\0');
    for (std::size_t i = 0; i < n && i < codici.size(); ++i)
        testo[i] = static_cast<char>(codici[i]);
    return testo;
}

bool fnEsisteFile(const std::string& percorso) {
    std::error_code errore;
    // With the error_code form, a failed file system query answers false instead of throwing.
    return std::filesystem::exists(env::percorsoReale(percorso), errore) && !errore;
}

}  // namespace kal::desk
