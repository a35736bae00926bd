#pragma once
// The slots of a process-wide table that other threads read without its lock: they grow by
// segments (64 slots, then twice as many at each segment) and never move, so that a slot found by
// its number stays where it is for the life of the table. Only the table's writers, under their
// own lock, make segments; a reader finds a slot with one atomic load.

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <utility>

namespace kal::core {

template <class Posto>
class PostiStabili {
  public:
    PostiStabili() = default;
    ~PostiStabili() {
        for (std::atomic<Posto*>& s : segmenti_)
            delete[] s.load(std::memory_order_relaxed);
    }
    PostiStabili(const PostiStabili&) = delete;
    PostiStabili& operator=(const PostiStabili&) = delete;

    // Every slot number below this one can be made.
    static constexpr std::size_t CAPIENZA = (std::size_t{1} << 32) - 1;

    // The slot `numero`, or null when its segment was never made: its slots were never written.
    Posto* trova(std::size_t numero) const {
        if (numero >= CAPIENZA) return nullptr;
        const auto [segmento, posto] = dove(numero);
        Posto* s = segmenti_[segmento].load(std::memory_order_acquire);
        return s == nullptr ? nullptr : s + posto;
    }

    // The slot `numero` (below CAPIENZA), its segment made when missing with value-initialised
    // slots. Only under the writers' lock.
    Posto& crea(std::size_t numero) {
        const auto [segmento, posto] = dove(numero);
        Posto* s = segmenti_[segmento].load(std::memory_order_relaxed);
        if (s == nullptr) {
            s = new Posto[PRIMO << segmento]();
            segmenti_[segmento].store(s, std::memory_order_release);
        }
        return s[posto];
    }

  private:
    static constexpr std::size_t PRIMO = 64;
    static constexpr int SEGMENTI = 27;  // 64 x (2^27 - 1) slots: more than CAPIENZA

    // Segment k holds the slots from 64 x (2^k - 1), 64 x 2^k of them.
    static std::pair<int, std::size_t> dove(std::size_t numero) {
        const int segmento = static_cast<int>(std::bit_width(numero / PRIMO + 1)) - 1;
        return {segmento, numero - PRIMO * ((std::size_t{1} << segmento) - 1)};
    }

    std::array<std::atomic<Posto*>, SEGMENTI> segmenti_{};
};

}  // namespace kal::core
