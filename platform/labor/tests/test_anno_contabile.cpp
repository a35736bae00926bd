// The labour area's accounting year follows the calendar day: the last day of 2024 and the first
// of 2025 give their own years.

#include <gtest/gtest.h>

#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/labor/anno_contabile.hpp"

namespace kal::labor {
namespace {

TEST(AnnoContabile, AnnoDelGiornoCorrente) {
    const std::pair<int32_t, int32_t> casi[] = {
        {core::numeroGiorno(2024, 12, 31), 2024},
        {core::numeroGiorno(2025, 1, 1), 2025},
    };
    for (const auto& [giorno, atteso] : casi) {
        base::impostaGiornoCorrente(giorno);
        int32_t anno = 0;
        EXPECT_EQ(fnLeggiAnnoContabileLavW32(anno), 0);
        EXPECT_EQ(anno, atteso);
    }
    base::impostaGiornoCorrente(0);
}

}  // namespace
}  // namespace kal::labor
