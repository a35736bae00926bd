// The carry-over of an earlier month's declaration into the previous-month records of a worker:
// which data are copied, the master-data fields by period and company flag, the section flags,
// and the special records.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/riporto_mese_precedente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

const std::string LAVORATORE = "RSSMRA80A01H501U";
const std::string POSIZIONE = "1234567890";
const std::string ALTRA_POSIZIONE = "5555555555";

class RiportoMesePrecedente : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_s", "tele_cg"})
            prova::creaDaModello(a);
        mtele_ = prova::recordTele("mtele", "DC", 2023, 3, POSIZIONE, LAVORATORE, 1);
        teleR_ = prova::recordTele("tele_r", "RP", 2023, 3, POSIZIONE, LAVORATORE, 1, 2, 0);
        teleP_ = prova::recordTele("tele_p", "PP", 2023, 3, POSIZIONE, LAVORATORE, 1, 2);
        indicatori_.assign(190, 'N');
    }

    // The earlier declaration of `mese` 2023: its mtele record (another position), pay data,
    // special data and one special record of kind B.
    void denuncia(int mese, int anno = 2023) {
        std::string m =
            prova::recordTele("mtele", "DC", anno, mese, ALTRA_POSIZIONE, LAVORATORE, 1);
        m.replace(126, 5, "ABCL1");
        m.replace(153, 7, prova::dec7("153.00"));
        m.replace(267, 7, prova::dec7("267.00"));
        m.replace(367, 7, prova::dec7("367.00"));
        m.replace(274, 7, prova::dec7("274.00"));
        m.replace(257, 10, "CODICE-257");
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", m), 0);
        std::string r =
            prova::recordTele("tele_r", "RC", anno, mese, ALTRA_POSIZIONE, LAVORATORE, 1, 1, 0);
        r.replace(500, 5, "DATI!");
        r.replace(800, 7, prova::dec7("8.00"));
        r[1005] = 'S';
        r[1013] = 'N';
        core::salvaInt16(r.data() + 110, 14);
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_r", r), 0);
        std::string p =
            prova::recordTele("tele_p", "PC", anno, mese, ALTRA_POSIZIONE, LAVORATORE, 1, 1);
        p.replace(600, 6, "SPECIA");
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_p", p), 0);
        std::string s = prova::recordTele("tele_s", "BC", anno, mese, POSIZIONE, LAVORATORE, 1, 1);
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_s", s), 0);
        core::salvaInt16(teleR_.data() + 1329, static_cast<int16_t>(anno));
        core::salvaInt16(teleR_.data() + 1331, static_cast<int16_t>(mese));
    }
    int riporta() {
        return fnRiportoDatiMesePrecedente(prova::AZIENDA, mtele_.data(), teleR_.data(),
                                           teleP_.data(), indicatori_.data());
    }
    std::string importo(int offset) const {
        return core::Dec::carica(teleR_.data() + offset, 7).testo(2);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string mtele_, teleR_, teleP_, indicatori_;
};

TEST_F(RiportoMesePrecedente, SenzaDenunciaDelPeriodoNienteCambia) {
    const std::string prima = teleR_;
    EXPECT_EQ(riporta(), 0);  // no period
    core::salvaInt16(teleR_.data() + 1329, 2023);
    core::salvaInt16(teleR_.data() + 1331, 2);
    const std::string conPeriodo = teleR_;
    EXPECT_EQ(riporta(), 0);  // no declaration of February
    EXPECT_EQ(teleR_, conPeriodo);
    EXPECT_EQ(indicatori_, std::string(190, 'N'));
}

TEST_F(RiportoMesePrecedente, CopiaDatiRetributiviAnagraficiEIndicatori) {
    denuncia(2);
    ASSERT_EQ(riporta(), 1);
    // The worker key stays; the data part is the earlier month's.
    EXPECT_EQ(teleR_.substr(0, 2), "RP");
    EXPECT_EQ(core::caricaInt16(teleR_.data() + 2), 3);
    EXPECT_EQ(teleR_.substr(500, 5), "DATI!");
    EXPECT_EQ(core::caricaInt16(teleR_.data() + 110), 14);
    EXPECT_EQ(core::caricaInt16(teleR_.data() + 1329), 2023);
    EXPECT_EQ(core::caricaInt16(teleR_.data() + 1331), 2);
    EXPECT_EQ(importo(800), "8.00");
    // Master data: another position is noted; "L1" from 2015 on is not carried.
    EXPECT_EQ(teleR_.substr(1333, 10), ALTRA_POSIZIONE);
    EXPECT_EQ(teleR_.substr(1343, 5), "ABC  ");
    EXPECT_EQ(importo(1348), "153.00");
    EXPECT_EQ(importo(1355), "267.00");
    EXPECT_EQ(importo(1315), "367.00");
    EXPECT_EQ(importo(1362), "274.00");
    EXPECT_EQ(teleR_.substr(1407, 10), "CODICE-257");
    EXPECT_EQ(indicatori_[22], 'S');
    EXPECT_EQ(indicatori_[23], 'S');
    EXPECT_EQ(indicatori_[24], 'N');
    EXPECT_EQ(indicatori_[40], 'S');
    // Special data and records.
    EXPECT_EQ(teleP_.substr(0, 2), "PP");
    EXPECT_EQ(teleP_.substr(600, 6), "SPECIA");
    int copie = 0;
    for (const std::string& s : prova::tutti("/usr/lav/0001/tele_s"))
        if (s.substr(0, 2) == "BP" && core::caricaInt16(s.data() + 2) == 3 &&
            core::caricaInt16(s.data() + 34) == 2)
            ++copie;
    EXPECT_EQ(copie, 1);
}

TEST_F(RiportoMesePrecedente, ImportoDiFebbraioSoloPerFebbraio) {
    denuncia(1);
    ASSERT_EQ(riporta(), 1);
    EXPECT_EQ(importo(1348), "0.00");
    EXPECT_EQ(importo(1355), "267.00");
}

TEST_F(RiportoMesePrecedente, PrimaDiOttobre2011SiAzzeraLImporto800) {
    mtele_ = prova::recordTele("mtele", "DC", 2011, 10, POSIZIONE, LAVORATORE, 1);
    denuncia(9, 2011);
    ASSERT_EQ(riporta(), 1);
    EXPECT_EQ(importo(800), "0.00");
    // Before 2015 "L1" is carried.
    EXPECT_EQ(teleR_.substr(1346, 2), "L1");
}

TEST_F(RiportoMesePrecedente, FlagAziendaTieneLaPosizioneEIlValore367) {
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    std::string ditta(2048, ' ');
    ditta[0] = 'A';
    core::salvaInt16(ditta.data() + 1, prova::AZIENDA);
    ditta[569] = 'S';
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0);
    mtele_[127] = 'F';
    denuncia(2);
    teleR_.replace(1315, 7, prova::dec7("1.00"));
    ASSERT_EQ(riporta(), 1);
    // The data part came over whole; the fields kept by the flag are those of the earlier
    // pay data, not of its mtele record.
    EXPECT_NE(teleR_.substr(1333, 10), ALTRA_POSIZIONE);
    EXPECT_EQ(importo(1315), "0.00");
    EXPECT_EQ(importo(1362), "0.00");
    EXPECT_EQ(importo(1355), "267.00");
}

TEST_F(RiportoMesePrecedente, ArchivioSpecialeMancanteDaZero) {
    denuncia(2);
    for (const char* estensione : {".dat", ".idx"})
        std::remove((env::percorsoReale("/usr/lav/0001/tele_s") + estensione).c_str());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_s");
    EXPECT_EQ(riporta(), 0);
    EXPECT_EQ(teleP_.substr(600, 6), "SPECIA");
}

}  // namespace
}  // namespace kal::filing
