// The instalments of the payment terms: keys with their bounds, item keys, the filtered load of
// one term's instalments, coded fields and the shares kept as exact decimals.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/pagamenti_banche/rate_pagamenti.hpp"
#include "platform/descriptors/uniarc01/rate_pagamenti.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace fs = std::filesystem;

class RatePagamenti : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        const std::string percorso = cUniBusRATESCAD().GetPathArchivio(false);
        fs::create_directories(fs::path(env::percorsoReale(percorso)).parent_path());
        const auto& t = pds::uniarc01::rate_pagamenti::tracciato;
        const auto chiavi = pds::descrizioniChiavi(t);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
    }
    testing::RadiceTemporanea radice;
};

TEST_F(RatePagamenti, CaricamentoFiltratoDelleRateDiUnTermine) {
    cUniBusRATESCAD r;
    ASSERT_GE(r.OpenArchivio(3, 1, 0), 0);
    // Term 5 in two instalments of 50 %; term 4's seventh instalment lies before term 5.
    for (auto [codice, numero] : {std::pair{4, 7}, {5, 1}, {5, 2}, {5, 3}, {6, 1}}) {
        r.SetDefault(true);
        r.SetKey0("P", codice, numero, false);
        r.ImpostaFldPercentualeDocumento(*core::Dec::daTesto("50"));
        ASSERT_EQ(r.Save(2), 0);
    }
    r.SetKey0("P", 5, 0, false);
    r.SetKey0("P", 5, cUniEnv01::MAX_LONG, true);
    EXPECT_EQ(r.FldNumeroRata(), 0);
    ASSERT_EQ(r.Load({}, true), 0);
    ASSERT_EQ(r.Items()->Count(), 3);
    EXPECT_TRUE(r.Items()->Item("K|P|5|1") != nullptr);
    EXPECT_TRUE(r.Items()->Item("K|P|5|3") != nullptr);
    // With the bound ("P", 5, 3) a load from term 4 stops at once on (P, 4, 7): 7 exceeds 3.
    r.SetKey0("P", 4, 0, false);
    r.SetKey0("P", 5, 3, true);
    EXPECT_EQ(r.Load({}, true), 1);
    EXPECT_EQ(r.Items()->Count(), 0);
    EXPECT_EQ(r.GetItemKey("P", 12, 3), "K|P|12|3");
    r.SetKey0("P", 12, 3, false);
    EXPECT_EQ(r.GetItemKey(), "K|P|12|3");
    EXPECT_EQ(r.GetItemKey("", 1, 1), "K|P|12|3");
}

TEST_F(RatePagamenti, CampiCodificati) {
    cUniBusRATESCAD r;
    r.ImpostaFldTipoScadenza(8);
    EXPECT_EQ(r.FldTipoScadenza(), 8);
    r.ImpostaFldTipoScadenza(5);
    EXPECT_EQ(r.FldTipoScadenza(), 1);
    EXPECT_EQ(cUniBusRATESCAD::GetValueTipoScadenzaFromEnum(64), 6);
    EXPECT_EQ(cUniBusRATESCAD::GetEnumTipoScadenzaFromValue(7), 0);
    r.ImpostaFldDecorrenza(3);
    EXPECT_EQ(r.FldDecorrenza(), 0);
    r.ImpostaFldAnticipata(true);
    EXPECT_TRUE(r.FldAnticipata());
    r.ImpostaFldPercentualeIVA(*core::Dec::daTesto("33.33333"));
    EXPECT_EQ(r.FldPercentualeIVA(), *core::Dec::daTesto("33.33333"));
    r.ImpostaFldGiorno(10);
    r.SetDefault(false);
    EXPECT_EQ(r.FldTipoRecord(), "P");
    EXPECT_EQ(r.FldGiorno(), 10);
}

}  // namespace
}  // namespace kal::archivi
