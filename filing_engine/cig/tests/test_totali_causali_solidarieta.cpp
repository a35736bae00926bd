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
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova_anagrafica::AZIENDA;

constexpr int DIPENDENTE = 7;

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
        core::salvaInt16(azienda_.data() + 1, AZIENDA);
        dipendente_.assign(2048, ' ');
        dipendente_[1] = 'A';
        core::salvaInt16(dipendente_.data() + 2, DIPENDENTE);
        core::salvaInt16(dipendente_.data() + 1821, 2024);
        voci_.assign(2048, '\0');
        voce(0, 501, 'C', "100");
        voce(1, 502, 'T', "30");
        voce(2, 503, 'C', "20");
        voce(3, 504, 'C', "5");
        voce(4, 502, 'T', "1");
    }

    void causa(int codice, const char* classe, char mensile) {
        std::string c(2048, ' ');
        core::salvaInt16(c.data() + 1, static_cast<int16_t>(codice));
        c.replace(133, 6, classe);
        c[575] = mensile;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    }
    void voce(int i, int codice, char riga, const char* importo) {
        core::salvaInt16(voci_.data() + 10 + 2 * i, static_cast<int16_t>(codice));
        voci_[90 + i] = riga;
        Dec::daTesto(importo)->salva(voci_.data() + 970 + 7 * i, 7);
    }
    // The R data tying item 501 to event 4 (slot 2), and the event with its solidarity flag.
    void evento(char flag) {
        std::string r(2048, '\0');
        r[0] = 'R';
        r.replace(1, 9, busta_.substr(1, 9));
        core::salvaInt16(r.data() + 1130, 501);
        core::salvaInt16(r.data() + 1091, 4);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rbuste", r), 0);
        std::string e(2048, '\0');
        core::salvaInt16(e.data() + 0, 2024);
        core::salvaInt16(e.data() + 2, 3);
        core::salvaInt16(e.data() + 4, 1);
        core::salvaInt16(e.data() + 6, 4);
        e[265] = flag;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    }
    void fissa(int progressivo, int codice) {
        std::string r(128, '\0');
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, 2024);
        core::salvaInt16(r.data() + 3, DIPENDENTE);
        core::salvaInt16(r.data() + 5, static_cast<int16_t>(progressivo));
        core::salvaInt16(r.data() + 7, static_cast<int16_t>(codice));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipcau", r), 0);
    }
    std::pair<std::string, std::string> totali() {
        std::string t = prova::dec7("9"), c = prova::dec7("9");
        sbTotaliCausaliSolidarieta(azienda_.data(), dipendente_.data(), busta_.data(), voci_.data(),
                                   t.data(), c.data());
        return {Dec::carica(t.data(), 7).testo(2), Dec::carica(c.data(), 7).testo(2)};
    }

    std::string busta_, azienda_, dipendente_, voci_;
};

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

TEST_F(TotaliCausaliSolidarieta, SenzaEventoMarcatoTotaliAZero) {
    evento(' ');
    fissa(1, 502);
    EXPECT_EQ(totali(), (std::pair<std::string, std::string>{"0.00", "0.00"}));
}

TEST_F(TotaliCausaliSolidarieta, SenzaDatiRTotaliAZero) {
    fissa(1, 502);
    EXPECT_EQ(totali(), (std::pair<std::string, std::string>{"0.00", "0.00"}));
}

TEST_F(TotaliCausaliSolidarieta, SlotDellEventoDellaCausale) {
    evento('X');
    std::string r(2048, '\0');
    r[0] = 'R';
    r.replace(1, 9, busta_.substr(1, 9));
    std::vector<char> letto(2048, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta_.data(), r.data(), 1, 0), 0);
    EXPECT_EQ(fnSlotEventoCausaleCig(501, busta_.data(), r.data(), nullptr), 2);
    EXPECT_EQ(fnSlotEventoCausaleCig(501, busta_.data(), r.data(), letto.data()), 2);
    EXPECT_EQ(core::caricaInt16(letto.data() + 6), 4);
    EXPECT_EQ(fnSlotEventoCausaleCig(502, busta_.data(), r.data(), nullptr), -1);
    core::salvaInt16(r.data() + 1091, 9);  // an event that does not exist
    EXPECT_EQ(fnSlotEventoCausaleCig(501, busta_.data(), r.data(), letto.data()), -1);
}

}  // namespace
}  // namespace kal::filing
