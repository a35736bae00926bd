// December 2023: the November payslip's item 10624 and the entertainment fund's bases of July to
// October.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contributi/dicembre_2023.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
using testing::dec;

constexpr int DIPENDENTE = 7;

class Dicembre2023 : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dip", "buste", "abuste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        std::string settore = pds::Record(pds::tabae::tracciato).immagine();
        pds::setLettera(settore.data(), pds::tabae::TB_TIPO, 'A');
        pds::setIntero(settore.data(), pds::tabae::TB_SETTORE, 4);
        pds::setTesto(settore.data(), pds::tabae::TB_CODICE_ENTE_MAPPATO, "0001", 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", settore), 0);
    }
    void anagrafica(char spettacolo, char regime) {
        std::string a = pds::Record(pds::dip::tracciato).immagine();
        pds::setLettera(a.data(), pds::dip::DIP_TIPO, 'A');
        pds::setIntero(a.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a.data(), pds::dip::DIP_ANNO, 2023);
        pds::setLettera(a.data(), pds::dip::DIP_SPETTACOLO, spettacolo);
        pds::setLettera(a.data(), pds::dip::DIP_GRUPPO_LAVORATORE, regime);
        ASSERT_EQ(testing::aggiungiRecord("dip", a), 0);
    }
    void busta(int mese, char genere, const char* inps, const char* ente, const char* base1202,
               int causale = 0) {
        std::string b = pds::Record(bu::tracciato).immagine();
        pds::setLettera(b.data(), bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, 2023);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b.data(), bu::BU_GENERE, genere);
        pds::setIntero(b.data(), bu::BU_SETTORE, 4);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec(inps));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_1202, dec(base1202));
        ASSERT_EQ(testing::aggiungiRecord("buste", b), 0);
        namespace ab = pds::abuste;
        std::string d = pds::Record(ab::tracciato).immagine();
        pds::setLettera(d.data(), ab::AB_TIPO, 'D');
        pds::setIntero(d.data(), ab::AB_ANNO, 2023);
        pds::setIntero(d.data(), ab::AB_DIPENDENTE, DIPENDENTE);
        pds::setIntero(d.data(), ab::AB_MESE, mese);
        pds::setLettera(d.data(), ab::AB_GENERE, genere);
        pds::setDec(d.data(), pds::abuste::AB_IMPONIBILI_ENTI, dec(ente), 1);
        ASSERT_EQ(testing::aggiungiRecord("abuste", d), 0);
        namespace cb = pds::cbuste;
        std::string c = pds::Record(cb::tracciato).immagine();
        pds::setLettera(c.data(), cb::CB_TIPO, 'C');
        pds::setIntero(c.data(), cb::CB_ANNO, 2023);
        pds::setIntero(c.data(), cb::CB_DIPENDENTE, DIPENDENTE);
        pds::setIntero(c.data(), cb::CB_MESE, mese);
        pds::setLettera(c.data(), cb::CB_GENERE, genere);
        pds::setIntero(c.data(), pds::cbuste::CB_CODICE, causale, 0);
        ASSERT_EQ(testing::aggiungiRecord("cbuste", c), 0);
    }
    testing::RadiceTemporanea radice_;
};

TEST_F(Dicembre2023, SoloDicembre2023) {
    EXPECT_EQ(fnDicembre2023(12, 2023), 1);
    EXPECT_EQ(fnDicembre2023(11, 2023), 0);
    EXPECT_EQ(fnDicembre2023(12, 2024), 0);
}

TEST_F(Dicembre2023, CondizioneDellaBustaDiNovembre) {
    anagrafica('S', '2');
    busta(11, 'B', "0", "0", "0", 10624);
    EXPECT_EQ(fnCondizioneBustaNovembre2023(1, DIPENDENTE, 2023), 1);
    EXPECT_EQ(fnCondizioneBustaNovembre2023(1, DIPENDENTE + 1, 2023), 0);
}

TEST_F(Dicembre2023, SenzaLaVoceONelRegimeSbagliato) {
    anagrafica('S', '1');
    busta(11, 'B', "0", "0", "0", 10624);
    EXPECT_EQ(fnCondizioneBustaNovembre2023(1, DIPENDENTE, 2023), 0);
}

TEST_F(Dicembre2023, TotaleEnteDaLuglioAOttobre) {
    busta(6, 'B', "0", "999", "0");      // before July
    busta(7, 'B', "0", "100.00", "0");   // the fund's base of the other data
    busta(8, 'A', "0", "0", "40.00");    // none there: the payslip's own base
    busta(9, 'B', "500", "80.00", "0");  // an INPS base: left out
    busta(10, 'B', "0", "25.50", "0");
    busta(11, 'B', "0", "999", "0");  // after October
    char totale[7];
    EXPECT_EQ(fnTotaleEnteBusteLuglioOttobre(DIPENDENTE, 2023, totale), 0);
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "165.50");
}

}  // namespace
}  // namespace kal::payslip
