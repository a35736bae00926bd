#include "platform/core/handle.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

using namespace kal::core;

namespace {

struct Finestra {
    int tipo = 1;
};
struct Callback {
    int tipo = 2;
};

TEST(Handle, AnObjectIsFoundByItsHandleAndItsTypeOnly) {
    Finestra f;
    Callback c;
    const uint32_t hf = registraHandle(&f);
    const uint32_t hc = registraHandle(&c);
    ASSERT_NE(hf, 0u);
    ASSERT_NE(hc, 0u);
    EXPECT_NE(hf, hc);
    EXPECT_EQ(risolviHandle<Finestra>(hf), &f);
    EXPECT_EQ(risolviHandle<Callback>(hc), &c);
    EXPECT_EQ(risolviHandle<Callback>(hf), nullptr) << "another type";
    EXPECT_EQ(risolviHandle<Finestra>(0), nullptr);
    EXPECT_EQ(registraHandle<Finestra>(nullptr), 0u);
    for (const uint32_t sconosciuto : {hc + 1000u, 1u << 20, 0xFFFFFFFFu})
        EXPECT_EQ(risolviHandle<Finestra>(sconosciuto), nullptr) << sconosciuto;
    rilasciaHandle(hf);
    rilasciaHandle(hf);  // twice: nothing more
    EXPECT_EQ(risolviHandle<Finestra>(hf), nullptr) << "released";
    // The freed handle is the next one given, to an object of any type.
    Callback altro;
    EXPECT_EQ(registraHandle(&altro), hf);
    EXPECT_EQ(risolviHandle<Callback>(hf), &altro);
    EXPECT_EQ(risolviHandle<Finestra>(hf), nullptr);
    rilasciaHandle(hf);
    rilasciaHandle(hc);
}

// Thousands of objects held at once: every handle keeps its object while the table grows.
TEST(Handle, ManyObjectsHeldAtOnceKeepTheirHandles) {
    std::vector<Finestra> finestre(20000);
    std::vector<uint32_t> handle;
    for (Finestra& f : finestre)
        handle.push_back(registraHandle(&f));
    for (std::size_t i = 0; i < finestre.size(); ++i)
        ASSERT_EQ(risolviHandle<Finestra>(handle[i]), &finestre[i]) << i;
    for (const uint32_t h : handle)
        rilasciaHandle(h);
    for (const uint32_t h : handle)
        ASSERT_EQ(risolviHandle<Finestra>(h), nullptr) << h;
}

// Other threads resolve handles while one thread registers and releases objects of two types
// over the same handles: a resolve gives null or an object of the type asked, never an object of
// the other type, and the handles held throughout always give their objects.
TEST(Handle, ResolvesInOtherThreadsNeverMixObjectsAndTypes) {
    constexpr int FISSI = 64, MOBILI = 256;
    std::vector<Finestra> fissi(FISSI);
    std::vector<uint32_t> handleFissi;
    for (Finestra& f : fissi)
        handleFissi.push_back(registraHandle(&f));
    std::vector<Finestra> finestre(MOBILI);
    std::vector<Callback> callback(MOBILI);
    std::atomic<bool> fine{false};
    std::atomic<long> errori{0};
    const uint32_t massimo = handleFissi.back() + 2 * MOBILI;
    std::vector<std::thread> lettori;
    for (int t = 0; t < 3; ++t) {
        lettori.emplace_back([&] {
            while (!fine.load()) {
                for (uint32_t h = 1; h <= massimo; ++h) {
                    if (const Finestra* f = risolviHandle<Finestra>(h);
                        f != nullptr && f->tipo != 1)
                        ++errori;
                    if (const Callback* c = risolviHandle<Callback>(h);
                        c != nullptr && c->tipo != 2)
                        ++errori;
                }
                for (int i = 0; i < FISSI; ++i)
                    if (risolviHandle<Finestra>(handleFissi[static_cast<std::size_t>(i)]) !=
                        &fissi[static_cast<std::size_t>(i)])
                        ++errori;
            }
        });
    }
    for (int giro = 0; giro < 400; ++giro) {
        std::vector<uint32_t> dati;
        for (int i = 0; i < MOBILI; ++i) {
            const auto k = static_cast<std::size_t>(i);
            dati.push_back((i + giro) % 2 == 0 ? registraHandle(&finestre[k])
                                               : registraHandle(&callback[k]));
        }
        for (const uint32_t h : dati)
            rilasciaHandle(h);
    }
    fine = true;
    for (std::thread& t : lettori)
        t.join();
    EXPECT_EQ(errori.load(), 0);
    for (const uint32_t h : handleFissi)
        rilasciaHandle(h);
}

}  // namespace
