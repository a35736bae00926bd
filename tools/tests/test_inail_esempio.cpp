// The sample installation's 2024 INAIL values: INAIL's daily minimum wage of the year.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/tabella_inail.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/inail_2024.hpp"

namespace {

using namespace kal;
namespace tn = pds::tinail;

TEST(InailEsempio, MinimaleGiornalieroDel2024) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
    ASSERT_EQ(strumenti::scriviInail2024(), 0);
    std::string inail(static_cast<std::size_t>(tn::tracciato.lunghezza), '\0');
    ASSERT_EQ(labor::svc5::fnLeggiTabellaTINAIL_W32(2024, inail.data()), 1);
    EXPECT_EQ(pds::dec(inail.data(), tn::TN_MINIMALE_GIORNALIERO).testo(2), "56.87");
    EXPECT_EQ(labor::svc5::fnLeggiTabellaTINAIL_W32(2023, inail.data()), 0);
}

}  // namespace
