#pragma once
// The fields of a record by name (`IndiceNomi`), letter case ignored: an open-addressing table of
// the names in their capital form, packed eight bytes to a word. A look-up hashes the name once,
// probes neighbouring slots from the hash's own and compares the words of the one name of equal
// hash and length; it allocates nothing and keeps no pointer into the names it was given.
//
// Field names are ASCII identifiers: only the letters a-z have another case, every other byte
// (also one past 127) matches only itself.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace kal::toolbox {

class IndiceNomi {
  public:
    // The answer for a name the index does not hold.
    static constexpr std::uint32_t Assente = 0xFFFFFFFFu;

    // A name prepared for look-ups: its hash and the first `ParoleInChiave` words of its bytes,
    // so that several indexes can be asked without reading it again.
    static constexpr std::size_t ParoleInChiave = 4;
    struct Chiave {
        std::string_view nome;
        std::uint64_t hash;
        std::uint64_t parole[ParoleInChiave];  // only the name's own words are set
    };
    static Chiave chiave(std::string_view nome) {
        Chiave k;
        k.nome = nome;
        std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ nome.size();
        for (std::size_t i = 0, j = 0; i < nome.size(); i += 8, ++j) {
            const std::uint64_t w = parola(nome.data() + i, nome.size() - i);
            if (j < ParoleInChiave) k.parole[j] = w;
            // Bit 5 of every byte set: a letter and its capital hash alike.
            h = (h ^ (w | ogniByte(0x20))) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 29;
        }
        k.hash = h;
        return k;
    }

    // Room for `numero` names without growing.
    void riserva(std::size_t numero);
    // Adds a non-empty name with its value (below Assente); false, and nothing added, when the
    // index holds the name already (in any letter case) or the name is empty.
    bool aggiungi(std::string_view nome, std::uint32_t valore);

    // The value of the name; Assente when there is none.
    std::uint32_t trova(const Chiave& chiave) const {
        if (voci_.empty() || chiave.nome.empty()) return Assente;
        const std::size_t maschera = voci_.size() - 1;
        for (std::size_t i = posto(chiave.hash, maschera);; i = (i + 1) & maschera) {
            const Voce& v = voci_[i];
            if (v.valore == Assente) return Assente;
            if (v.hash == chiave.hash && v.lunghezza == chiave.nome.size() && uguale(v, chiave))
                return v.valore;
        }
    }
    std::uint32_t trova(std::string_view nome) const { return trova(chiave(nome)); }

    bool vuoto() const { return numero_ == 0; }
    std::size_t numero() const { return numero_; }

  private:
    struct Voce {
        std::uint64_t hash = 0;
        std::uint32_t valore = Assente;  // Assente: a free slot
        std::uint32_t lunghezza = 0;
        std::uint32_t parole = 0;  // where the name's pairs of words start in parole_
    };

    static constexpr std::uint64_t ogniByte(std::uint8_t b) { return 0x0101010101010101ULL * b; }

    // Eight bytes from `p`, or the last `n` (below eight) packed into one word: for one length
    // the word tells the bytes apart (the loads overlap but cover every byte), and each byte of
    // the word is one of the name's. Fixed-size loads only: the copy of a variable length costs
    // more than the rest of the look-up.
    static std::uint64_t parola(const char* p, std::size_t n) {
        if (n >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            return w;
        }
        if (n >= 4) {
            std::uint32_t a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            return a | (static_cast<std::uint64_t>(b) << 32);
        }
        const auto byte = [p](std::size_t i) {
            return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]));
        };
        return byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
    }

    // The first slot of a hash: its two halves folded, so that the low bits take the high ones.
    static std::size_t posto(std::uint64_t hash, std::size_t maschera) {
        return static_cast<std::size_t>(hash ^ (hash >> 32)) & maschera;
    }

    // Each stored word comes with the mask of its capitals' bit 5: a word of the name matches
    // when it differs from the stored one in those bits at most.
    bool uguale(const Voce& voce, const Chiave& chiave) const {
        const std::uint64_t* p = parole_.data() + voce.parole;
        const std::size_t n = chiave.nome.size();
        for (std::size_t i = 0, j = 0; i < n; i += 8, ++j, p += 2) {
            const std::uint64_t w =
                j < ParoleInChiave ? chiave.parole[j] : parola(chiave.nome.data() + i, n - i);
            if (((w ^ p[0]) & ~p[1]) != 0) return false;
        }
        return true;
    }

    void disponi(std::size_t posti);
    void colloca(const Voce& voce);

    // A power of two slots, at most half of them taken; empty while no name was added.
    std::vector<Voce> voci_;
    // For each name, word by word: the word in capitals and the mask of its capitals' bit 5.
    std::vector<std::uint64_t> parole_;
    std::size_t numero_ = 0;
};

}  // namespace kal::toolbox
