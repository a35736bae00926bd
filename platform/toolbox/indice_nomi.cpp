#include "platform/toolbox/indice_nomi.hpp"

#include <algorithm>
#include <bit>

namespace kal::toolbox {

namespace {

constexpr std::uint64_t ogni(std::uint8_t b) {
    return 0x0101010101010101ULL * b;
}

// Bit 7 of each byte of `x` in 'A'..'Z' (or, with `da` = 'a', in 'a'..'z').
std::uint64_t lettere(std::uint64_t x, char da) {
    const std::uint64_t settebit = x & ogni(0x7F);
    const std::uint64_t almenoDa = settebit + ogni(static_cast<std::uint8_t>(0x80 - da));
    const std::uint64_t oltre = settebit + ogni(static_cast<std::uint8_t>(0x80 - da - 26));
    return almenoDa & ~oltre & ~x & ogni(0x80);
}

}  // namespace

void IndiceNomi::colloca(const Voce& voce) {
    const std::size_t maschera = voci_.size() - 1;
    std::size_t i = posto(voce.hash, maschera);
    while (voci_[i].valore != Assente)
        i = (i + 1) & maschera;
    voci_[i] = voce;
}

void IndiceNomi::disponi(std::size_t posti) {
    std::vector<Voce> vecchie(posti);
    vecchie.swap(voci_);
    for (const Voce& v : vecchie)
        if (v.valore != Assente) colloca(v);
}

void IndiceNomi::riserva(std::size_t numero) {
    // At least twice as many slots as names: a probe meets a free slot soon.
    const std::size_t posti = std::bit_ceil(std::max<std::size_t>(2 * numero, 8));
    if (posti > voci_.size()) disponi(posti);
    parole_.reserve(parole_.size() + 4 * numero);
}

bool IndiceNomi::aggiungi(std::string_view nome, std::uint32_t valore) {
    if (nome.empty() || valore == Assente) return false;
    const Chiave k = chiave(nome);
    if (trova(k) != Assente) return false;
    if (2 * (numero_ + 1) > voci_.size())
        disponi(std::bit_ceil(std::max<std::size_t>(2 * (numero_ + 1), 8)));
    Voce v;
    v.hash = k.hash;
    v.valore = valore;
    v.lunghezza = static_cast<std::uint32_t>(nome.size());
    v.parole = static_cast<std::uint32_t>(parole_.size());
    for (std::size_t i = 0; i < nome.size(); i += 8) {
        const std::uint64_t w = parola(nome.data() + i, nome.size() - i);
        const std::uint64_t maiuscola = w ^ (lettere(w, 'a') >> 2);
        parole_.push_back(maiuscola);
        parole_.push_back(lettere(maiuscola, 'A') >> 2);
    }
    colloca(v);
    ++numero_;
    return true;
}

}  // namespace kal::toolbox
