// The building-fund slots of the worker's second pay record.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/tfr_funds/cassa_edile_tele_r2.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;

constexpr int FONDO = 3;

class SlotCassaEdile : public ::testing::Test {
  protected:
    SlotCassaEdile() {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        ditta_ = CostruttoreRecord("ditte").intero("DT_DITTA", 1).dati();
        dipendente_ = CostruttoreRecord("dip").testo("DIP_TIPO", "A").dati();
        busta_ = kal::testing::busta(2024, 7, 6, 'B', 0);
        causali_.assign(2048, '\0');
        // Fund entries n = 1 to 10 of the pay-item record: codes 100 + n and 200 + n.
        for (int n = 1; n <= 10; ++n) {
            core::salvaInt16(causali_.data() + 1308 + 2 * n, static_cast<int16_t>(100 + n));
            core::salvaInt16(causali_.data() + 1328 + 2 * n, static_cast<int16_t>(200 + n));
        }
        // Item 0: 123.456 for 10 hours.
        Dec::daTesto("123.456")->salva(causali_.data() + 970, 7);
        Dec::daTesto("10")->salva(causali_.data() + 130, 7);
        teleR2_.assign(4096, '\0');
    }

    int metti(const char* classe) {
        return fnSlotCassaEdileTeleR2(ditta_.data(), dipendente_.data(), busta_.data(),
                                      causali_.data(), 0, classe, teleR2_.data());
    }
    int codice(int offset) const { return core::caricaInt16(teleR2_.data() + offset); }
    std::string importo(int offset) const {
        return Dec::carica(teleR2_.data() + offset, 7).testo(3);
    }

    kal::testing::RadiceTemporanea radice_;
    std::string ditta_, dipendente_, busta_, causali_, teleR2_;
};

TEST_F(SlotCassaEdile, PrimoSlotLiberoConICodiciDellaClasse) {
    struct Caso {
        const char* classe;
        int codice1, codice2;  // 0: no codes
    } casi[] = {{"RECASS", 101, 201}, {"RECAS4", 104, 204}, {"RECASA", 110, 210},
                {"RECAS1", 0, 0},     {"RECAS9", 109, 209}, {"RECAS2", 102, 202}};
    const int posti[][3] = {{38, 48, 58}, {40, 50, 65}, {42, 52, 72},
                            {44, 54, 79}, {46, 56, 86}, {163, 173, 183}};
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        ASSERT_EQ(metti(casi[k].classe), 1) << casi[k].classe;
        EXPECT_EQ(codice(posti[k][0]), casi[k].codice1) << casi[k].classe;
        EXPECT_EQ(codice(posti[k][1]), casi[k].codice2) << casi[k].classe;
        // Without a fund code the amount is only rounded to the cent.
        EXPECT_EQ(importo(posti[k][2]), "123.460") << casi[k].classe;
    }
}

TEST_F(SlotCassaEdile, UndicesimaVoceNonMemorizzata) {
    for (int k = 0; k < SLOT_CASSA_EDILE_TELE_R2; ++k)
        ASSERT_EQ(metti("RECAS4"), 1) << k;
    const std::string pieno = teleR2_;
    EXPECT_EQ(metti("RECAS4"), 0);
    EXPECT_EQ(teleR2_, pieno);
    EXPECT_EQ(importo(148 + 7 * 9), "123.460") << "the last slot";
    EXPECT_EQ(codice(153 + 18), 104);
    EXPECT_EQ(codice(163 + 18), 204);
}

TEST_F(SlotCassaEdile, ImportoMaggioratoDalFondo) {
    // A fund of 10 % whose contributions do not count: 123.46 + 12.346, rounded.
    core::salvaInt16(busta_.data() + 110, FONDO);
    kal::testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    kal::testing::aggiungiRecord("/usr/pag/base/tabcae", CostruttoreRecord("tabcae")
                                                             .testo("TCE_TIPO", "2")
                                                             .intero("TCE_CODICE", FONDO)
                                                             .decimale("TCE_PERC_GRATIFICA", "10")
                                                             .testo("TCE_MAGGIORAZIONE", "N")
                                                             .dati());
    kal::testing::aggiungiRecord(
        "/usr/pag/base/tabcae",
        CostruttoreRecord("tabcae").testo("TCE_TIPO", "3").intero("TCE_CODICE", FONDO).dati());
    ASSERT_EQ(metti("RECAS3"), 1);
    EXPECT_EQ(importo(58), "135.810");
}

}  // namespace
}  // namespace kal::filing
