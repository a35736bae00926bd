// The building-fund slots of the worker's second pay record.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/tfr_funds/cassa_edile_tele_r2.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;

namespace t2 = pds::tele_r2;

// Each test fills the second pay record through metti and reads it back with codice and importo.
// The constructor prepares the input records once; teleR2_ alone is written by the calls under
// test and keeps its content between them, so the n-th successful call in a test lands in the n-th
// slot.
class SlotCassaEdile : public ::testing::Test {
  protected:
    SlotCassaEdile() {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        ditta_ = CostruttoreRecord("ditte").intero("DT_DITTA", 1).dati();
        dipendente_ = CostruttoreRecord("dip").testo("DIP_TIPO", "A").dati();
        busta_ = kal::testing::busta(2024, 7, 6, 'B', 0);
        // Fund entries n = 1 to 10 of the pay-item record: codes 100 + n and 200 + n.
        CostruttoreRecord causali("cbuste");
        for (int n = 1; n <= 10; ++n) {
            // The two code series never overlap (101 to 110 and 201 to 210), so a wrong entry
            // index or a swap of first and second code shows up as a different number.
            const int primo = 100 + n, secondo = 200 + n;
            causali.intero("CB_CODICE_CASSA_EDILE", primo, n - 1)
                .intero("CB_CODICE_CASSA_EDILE_2", secondo, n - 1);
        }
        // Item 0: 123.456 for 10 hours.
        causali_ = causali.decimale("CB_IMPORTO", "123.456").decimale("CB_QUANTITA", "10").dati();
        // Zero bytes make both slot groups free, and the codes of an unused slot read as 0.
        teleR2_.assign(t2::tracciato.lunghezza, '\0');
    }

    // Places pay item 0 under the given class: 1 when a slot took it, 0 when none was free. The
    // item is the same in each call, so what differs from slot to slot is the class.
    int metti(const char* classe) {
        return fnSlotCassaEdileTeleR2(ditta_.data(), dipendente_.data(), busta_.data(),
                                      causali_.data(), 0, classe, teleR2_.data());
    }
    int codice(const pds::Campo& campo, int occorrenza) const {
        return pds::intero(teleR2_.data(), campo, occorrenza);
    }
    // Three decimals let the rounding show: 123.456 rounded to the cent reads "123.460", while an
    // unrounded amount would read "123.456".
    std::string importo(const pds::Campo& campo, int occorrenza) const {
        return pds::dec(teleR2_.data(), campo, occorrenza).testo(3);
    }

    kal::testing::RadiceTemporanea radice_;
    std::string ditta_, dipendente_, busta_, causali_, teleR2_;
};

// The last character of the class picks the fund entry: S gives entry 1, the digits 4, 9 and 2
// their own number, and A entry 10. RECAS1 gets no codes, yet its amount is stored and its slot
// counts as taken: RECAS9 goes to slot 4, not back to slot 3.
TEST_F(SlotCassaEdile, PrimoSlotLiberoConICodiciDellaClasse) {
    struct Caso {
        const char* classe;
        int codice1, codice2;  // 0: no codes
    } casi[] = {{"RECASS", 101, 201}, {"RECAS4", 104, 204}, {"RECASA", 110, 210},
                {"RECAS1", 0, 0},     {"RECAS9", 109, 209}, {"RECAS2", 102, 202}};
    // Slots 0 to 4 in the first group, slot 5 the first of the second group.
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        // A failed call must end the test, because the slot expected for each later class depends
        // on all earlier ones having been stored.
        ASSERT_EQ(metti(casi[k].classe), 1) << casi[k].classe;
        const bool primo = k < 5;
        // The sixth class (k = 5) restarts at occurrence 0, now in the fields of the second group.
        const int j = primo ? static_cast<int>(k) : 0;
        EXPECT_EQ(
            codice(primo ? t2::TR2_CODICE_CASSA_EDILE : t2::TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO,
                   j),
            casi[k].codice1)
            << casi[k].classe;
        EXPECT_EQ(codice(primo ? t2::TR2_CODICE_CASSA_EDILE_2
                               : t2::TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO,
                         j),
                  casi[k].codice2)
            << casi[k].classe;
        // Without a fund code the amount is only rounded to the cent.
        EXPECT_EQ(importo(primo ? t2::TR2_BASE_FONDO : t2::TR2_BASE_FONDO_2, j), "123.460")
            << casi[k].classe;
    }
}

TEST_F(SlotCassaEdile, UndicesimaVoceNonMemorizzata) {
    // Five slots in each of the two groups make ten; the same class may fill them all, so repeated
    // entries are not merged.
    for (int k = 0; k < SLOT_CASSA_EDILE_TELE_R2; ++k)
        ASSERT_EQ(metti("RECAS4"), 1) << k;
    // Comparing the whole record, not just the slots, proves that the refused call left no byte
    // changed.
    const std::string pieno = teleR2_;
    EXPECT_EQ(metti("RECAS4"), 0);
    EXPECT_EQ(teleR2_, pieno);
    EXPECT_EQ(importo(t2::TR2_BASE_FONDO_2, 4), "123.460") << "the last slot";
    EXPECT_EQ(codice(t2::TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO, 4), 104);
    EXPECT_EQ(codice(t2::TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO, 4), 204);
}

TEST_F(SlotCassaEdile, ImportoMaggioratoDalFondo) {
    // A fund of 10 % whose contributions do not count: 123.46 + 12.346, rounded.
    pds::setIntero(busta_.data(), pds::buste::BU_CODICE_CASSA_EDILE, 3);
    // The fund number is read back from the pay slip, so the table records below carry the very
    // key the slip refers to.
    const int fondo = pds::intero(busta_.data(), pds::buste::BU_CODICE_CASSA_EDILE);
    // Only this test creates the fund table; the other tests run without it and without a fund
    // code on the slip.
    kal::testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    kal::testing::aggiungiRecord("/usr/pag/base/tabcae", CostruttoreRecord("tabcae")
                                                             .testo("TCE_TIPO", "2")
                                                             .intero("TCE_CODICE", fondo)
                                                             .decimale("TCE_PERC_GRATIFICA", "10")
                                                             .testo("TCE_MAGGIORAZIONE", "N")
                                                             .dati());
    kal::testing::aggiungiRecord(
        "/usr/pag/base/tabcae",
        CostruttoreRecord("tabcae").testo("TCE_TIPO", "3").intero("TCE_CODICE", fondo).dati());
    ASSERT_EQ(metti("RECAS3"), 1);
    // The order of rounding matters: 123.46 + 12.346 = 135.806 gives 135.81, while raising the
    // unrounded amount, 123.456 + 12.3456 = 135.8016, would give 135.80.
    EXPECT_EQ(importo(t2::TR2_BASE_FONDO, 0), "135.810");
}

}  // namespace
}  // namespace kal::filing
