#pragma once
// The mapping of archive names into a caller's text, for the paths opened again and again.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kal::env {

// The hash of a path for the tables looked up at every open of an archive: the paths of one
// installation share their beginning and differ in their last folders and names, so the length
// and the last sixteen bytes are mixed (equal hashes still compare the whole path); a name of
// eight to fifteen bytes is read whole in two words that overlap. A few steps, where a hash of
// every byte cost a hundred.
struct HashPercorso {
    using is_transparent = void;
    std::size_t operator()(std::string_view p) const noexcept {
        const std::size_t n = p.size();
        uint64_t a = n, b = 0;
        if (n >= 8) {
            uint64_t c = 0;
            std::memcpy(&c, p.data() + (n >= 16 ? n - 16 : 0), 8);
            std::memcpy(&b, p.data() + n - 8, 8);
            a ^= c;
        } else {
            for (const char x : p)
                b = b * 131 + static_cast<unsigned char>(x);
        }
        uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
        return static_cast<std::size_t>(h);
    }
};

// percorsoReale into a caller's text, whose room is used again: an archive opened again and again
// maps its name without allocating. The name may be that text itself.
void percorsoReale(std::string_view nome, std::string& risultato);

}  // namespace kal::env
