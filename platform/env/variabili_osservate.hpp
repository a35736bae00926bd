#pragma once
// A few variables of the environment whose values a copy depends on (the TEMP folder, the paths
// mapped from the archive root): whether they still hold the values read last is told without going over the whole
// environment while its array stands as it was.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <cstring>

#include <unistd.h>

namespace kal::env {

class VariabiliOsservate {
  public:
    static constexpr std::size_t MASSIMO = 4;
    // The names, at most MASSIMO (an empty one is left out), each held by the caller for the life
    // of the object.
    explicit VariabiliOsservate(std::initializer_list<std::string_view> nomi);

    // Whether each variable holds, as getenv would give it (its first entry), the value it held
    // at the last `leggi`, or is still missing; false before the first `leggi`. In line: it is
    // asked at every open of an archive.
    bool uguali() const {
        char** e = environ;
        if (!letto_ || e == nullptr || e != ambiente_ || e[voci_] != nullptr ||
            (voci_ > 0 && e[voci_ - 1] != ultima_))
            return false;
        for (std::size_t k = 0; k < numeroTrovate_; ++k) {
            const std::size_t i = trovate_[k];
            if (e[posizione_[i]] != voce_[i]) return false;
            const char* v = voce_[i] + nomi_[i].size() + 1;
            const std::string& atteso = valore_[i];
            if (std::strncmp(v, atteso.data(), atteso.size()) != 0 || v[atteso.size()] != '\0')
                return false;
        }
        return true;
    }
    // Reads the values now.
    void leggi();
    // Whether the values read now are those of the last `leggi`; the array they are read from
    // is remembered, so that `uguali` compares there from now on.
    bool stessiValoriRiletti();

  private:
    std::array<std::string_view, MASSIMO> nomi_{};
    std::size_t numero_ = 0;
    bool letto_ = false;
    // The environment's array as it was read: the array, its number of entries and its last one.
    // A variable added, removed or set again changes one of them or the entry of the variable.
    char** ambiente_ = nullptr;
    std::size_t voci_ = 0;
    const char* ultima_ = nullptr;
    // For each variable: whether it was there, its entry and where, and its value (an entry's
    // text may also be written over in place).
    std::array<bool, MASSIMO> presente_{};
    std::array<std::size_t, MASSIMO> posizione_{};
    std::array<const char*, MASSIMO> voce_{};
    std::array<std::string, MASSIMO> valore_{};
    // The variables found at the last `leggi`, in order: only they are compared by `uguali`.
    std::array<unsigned char, MASSIMO> trovate_{};
    std::size_t numeroTrovate_ = 0;
};

}  // namespace kal::env
