// The employee's fixed items on a solidarity-contract payslip: found only when a solidarity item's
// event is marked, heading and body items summed apart, a payslip item matched twice added twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/slot_evento_causale_cig.hpp"
#include "filing_engine/cig/totali_causali_solidarieta.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova_anagrafica::AZIENDA;

constexpr int DIPENDENTE = 7;

// Builds a March 2024 payslip with five items and the item table describing them. The R data, the
// event and the employee's fixed items are left to each test, since their presence or absence is
// what decides the totals.
class TotaliCausaliSolidarieta : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (auto [archivio, percorso] : {std::pair{"causa", "/usr/pag/base/causa"},
                                          {"evcig", "/usr/pag/0001/evcig"},
                                          {"rbuste", "/usr/pag/0001/rbuste"},
                                          {"dipcau", "/usr/pag/0001/dipcau"}})
            kal::testing::creaArchivio(archivio, percorso);
        // 501 the solidarity item, 502 a heading item, 503 and 504 body items (503 month-bound).
        causa(501, "SOLID2", ' ');
        causa(502, "PAGA  ", ' ');
        causa(503, "SUPER ", 'S');
        causa(504, "SUPER ", ' ');
        busta_ = prova_anagrafica::FixturePaghe::busta(2024, DIPENDENTE, 3, 'A').dati();
        azienda_.assign(2048, ' ');
        pds::setIntero(azienda_.data(), pds::ditte::DT_DITTA, AZIENDA);
        dipendente_.assign(2048, ' ');
        *pds::posto(dipendente_.data(), pds::dip::DIP_TIPO) = 'A';
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(dipendente_.data(), pds::dip::DIP_ANNO, 2024);
        // Zero bytes leave the item slots after the fifth without a code. The five filled below
        // repeat 502, to check that the search doesn't stop at the first match.
        voci_.assign(2048, '\0');
        voce(0, 501, 'C', "100");
        voce(1, 502, 'T', "30");
        voce(2, 503, 'C', "20");
        voce(3, 504, 'C', "5");
        voce(4, 502, 'T', "1");
    }

    void causa(int codice, const char* classe, char mensile) {
        std::string c(2048, ' ');
        pds::setIntero(c.data(), pds::causa::CA_CODICE, codice);
        pds::setTesto(c.data(), pds::causa::CA_CLASSE, classe);
        *pds::posto(c.data(), pds::causa::CA_575) = mensile;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    }
    // Fills repetition i of the payslip's item arrays. The letter goes into CB_SEGNO: T puts the
    // amount among the heading items and C among the body items.
    void voce(int i, int codice, char riga, const char* importo) {
        pds::setIntero(voci_.data(), pds::cbuste::CB_CODICE, codice, i);
        *pds::posto(voci_.data(), pds::cbuste::CB_SEGNO, i) = riga;
        pds::setDec(voci_.data(), pds::cbuste::CB_IMPORTO, *Dec::daTesto(importo), i);
    }
    // The R data tying item 501 to event 4 (slot 2), and the event with its solidarity flag.
    void evento(char flag) {
        std::string r(2048, '\0');
        namespace rb = pds::rbuste;
        *pds::posto(r.data(), rb::RB_TIPO) = 'R';
        // The payslip's key after its letter.
        for (const pds::Campo* c :
             {&rb::RB_ANNO, &rb::RB_DIPENDENTE, &rb::RB_MESE, &rb::RB_GENERE, &rb::RB_NUMERO})
            pds::copia(r.data(), busta_.data(), *c);
        // Item and event are paired by having the same repetition. Index 1 here is the slot that
        // the lookup reports as 2, because it counts from one.
        pds::setIntero(r.data(), rb::RB_CAUSALE_FONDO, 501, 1);
        pds::setIntero(r.data(), rb::RB_EVENTO_FONDO, 4, 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rbuste", r), 0);
        std::string e(2048, '\0');
        namespace ec = pds::evcig;
        // Year, month, position and event number must agree with the payslip and the R data for
        // the event to be found; the flag is the part that varies between tests.
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, 3);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), ec::EC_EVENTO, 4);
        *pds::posto(e.data(), ec::EC_SISTEMA_MARZO_2017) = flag;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    }
    // Adds a fixed item of the employee. The progressive keeps the records apart, so the same item
    // code can be filed twice.
    void fissa(int progressivo, int codice) {
        std::string r(128, '\0');
        namespace dc = pds::dipcau;
        *pds::posto(r.data(), dc::DC_TIPO) = 'A';
        pds::setIntero(r.data(), dc::DC_ANNO, 2024);
        pds::setIntero(r.data(), dc::DC_DIPENDENTE, DIPENDENTE);
        pds::setIntero(r.data(), dc::DC_PROGRESSIVO, progressivo);
        pds::setIntero(r.data(), dc::DC_CAUSALE, codice);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipcau", r), 0);
    }
    std::pair<std::string, std::string> totali() {
        // Both totals start at 9, not 0. A result of 0.00 then proves that the routine resets them
        // even when it finds nothing to add.
        std::string t = prova::dec7("9"), c = prova::dec7("9");
        sbTotaliCausaliSolidarieta(azienda_.data(), dipendente_.data(), busta_.data(), voci_.data(),
                                   t.data(), c.data());
        return {Dec::carica(t.data(), 7).testo(2), Dec::carica(c.data(), 7).testo(2)};
    }

    std::string busta_, azienda_, dipendente_, voci_;
};

// Heading: 30 + 1 = 31. Body: 503 is worth 20 and is matched by fixed items 2 and 4, giving 40.
// 502 counts although its month flag is blank, so that flag filters body items and not heading
// ones. The 100 of 501 stays out because it isn't a fixed item.
TEST_F(TotaliCausaliSolidarieta, VociFisseDellaBustaSommateTestataECorpo) {
    evento('X');
    fissa(1, 502);
    fissa(2, 503);
    fissa(3, 504);
    fissa(4, 503);
    // 502 stands twice on the payslip (30 + 1); 503 is matched by two fixed items; 504 is not
    // month-bound.
    EXPECT_EQ(totali(), (std::pair<std::string, std::string>{"31.00", "40.00"}));
}

// Fixed item 502 would give 31 in the heading if the event were marked. With a blank flag the
// totals must be zero, so the mark is checked before the fixed items count.
TEST_F(TotaliCausaliSolidarieta, SenzaEventoMarcatoTotaliAZero) {
    evento(' ');
    fissa(1, 502);
    EXPECT_EQ(totali(), (std::pair<std::string, std::string>{"0.00", "0.00"}));
}

// Without R data there is no way from the solidarity item to an event, and the result is the same
// as for an unmarked event.
TEST_F(TotaliCausaliSolidarieta, SenzaDatiRTotaliAZero) {
    fissa(1, 502);
    EXPECT_EQ(totali(), (std::pair<std::string, std::string>{"0.00", "0.00"}));
}

TEST_F(TotaliCausaliSolidarieta, SlotDellEventoDellaCausale) {
    evento('X');
    std::string r(2048, '\0');
    r[0] = 'R';
    // Builds the key of the R data from the payslip's nine bytes after the type letter. The read
    // that follows needs it in order to fill r.
    r.replace(1, 9, busta_.substr(1, 9));
    std::vector<char> letto(2048, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta_.data(), r.data(), 1, 0), 0);
    // The event buffer is optional: with a null pointer the slot is still returned, and with a
    // buffer the event record is also copied into it.
    EXPECT_EQ(fnSlotEventoCausaleCig(501, busta_.data(), r.data(), nullptr), 2);
    EXPECT_EQ(fnSlotEventoCausaleCig(501, busta_.data(), r.data(), letto.data()), 2);
    EXPECT_EQ(pds::intero(letto.data(), pds::evcig::EC_EVENTO), 4);
    // 502 is in no slot of the R data, so the answer is -1.
    EXPECT_EQ(fnSlotEventoCausaleCig(502, busta_.data(), r.data(), nullptr), -1);
    // The change is made in memory alone. Item 501 still matches slot 2, but event 9 isn't in the
    // archive, so a matching code without its event also gives -1.
    pds::setIntero(r.data(), pds::rbuste::RB_EVENTO_FONDO, 9, 1);  // an event that does not exist
    EXPECT_EQ(fnSlotEventoCausaleCig(501, busta_.data(), r.data(), letto.data()), -1);
}

}  // namespace
}  // namespace kal::filing
