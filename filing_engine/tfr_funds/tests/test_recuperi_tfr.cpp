// The TFR recoveries of a solidarity-contract worker: the month's rectfrso records totalled by
// quota, the solidarity table's codes, the position rules, and the start from an adjustment
// payslip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/archivio_mtele402.hpp"
#include "filing_engine/tfr_funds/recuperi_tfr.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/mtele402.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace lf = labor::files;
namespace m4 = pds::mtele402;

constexpr int DIPENDENTE = 7;
constexpr int QUALIFICA = 31;

class RecuperiTfrLavoratore : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"inps", "tabe", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"rectfrso", "buste", "abuste", "rbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        posizione(1, "1234567890");
        posizione(2, "9999999999");
        tabella(12, "PF10", "PF20");
        tabella(13, "    ", "PF21");
        tabella(14, "PF11", "PF22");
        ASSERT_EQ(fnCreaCopiaMtele402(), 0);
        mtele_ = kal::testing::CostruttoreRecord("mtele")
                     .testo("MT_TIPO", "DC")
                     .intero("MT_MESE", 5)
                     .intero("MT_ANNO", 2023)
                     .testo("MT_POSIZIONE", "1234567890")
                     .testo("MT_LAVORATORE", "RSSMRA80A01H501U")
                     .intero("MT_PROGRESSIVO", 1)
                     .intero("MT_QUALIFICA", QUALIFICA)
                     .dati();
        dipendente_.assign(2048, ' ');
        core::salvaInt16(dipendente_.data() + 2, DIPENDENTE);
        busta_ = busta('B', 0);
    }

    static void posizione(int numero, const char* codice, bool accentrata = false) {
        std::string p(512, ' ');
        p[0] = 'A';
        core::salvaInt16(p.data() + 1, prova::AZIENDA);
        core::salvaInt16(p.data() + 3, static_cast<int16_t>(numero));
        p.replace(35, 10, codice);
        if (accentrata) p[487] = 'S';
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    }
    static void tabella(int numero, const char* ante, const char* post) {
        std::string t(2048, ' ');
        t[0] = 'S';
        core::salvaInt16(t.data() + 1, static_cast<int16_t>(numero));
        t.replace(36, 4, ante);
        t.replace(113, 4, post);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", t), 0);
    }
    // A recovery of the company's rectfrso; `n` keeps the main keys apart.
    static void recupero(int n, int anno, int mese, int dipendente, int posizione,
                         const char* importo, char quota, int tabella) {
        std::string r(512, ' ');
        r[0] = 'A';
        for (int k = 1; k <= 11; k += 2)
            core::salvaInt16(r.data() + k, 0);
        core::salvaInt16(r.data() + 1, static_cast<int16_t>(n));
        core::salvaInt16(r.data() + 9, static_cast<int16_t>(dipendente));
        core::salvaInt16(r.data() + 83, static_cast<int16_t>(anno));
        core::salvaInt16(r.data() + 85, static_cast<int16_t>(mese));
        r.replace(87, 7, prova::dec7(importo));
        r[274] = quota;
        core::salvaInt16(r.data() + 294, static_cast<int16_t>(posizione));
        core::salvaInt16(r.data() + 298, static_cast<int16_t>(tabella));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rectfrso", r), 0);
    }
    static std::string busta(char genere, int numero) {
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2023);
        core::salvaInt16(b.data() + 3, DIPENDENTE);
        core::salvaInt16(b.data() + 5, 5);
        b[7] = genere;
        core::salvaInt16(b.data() + 8, static_cast<int16_t>(numero));
        return b;
    }

    void elabora(int* flag) {
        sbElaboraRecuperiTFR(parametri_.data(), mtele_.data(), nullptr, dipendente_.data(),
                             busta_.data(), flag);
    }
    // The worker's mtele402 slots as "code amount;" and the tables as "#n;".
    std::string registrato() const {
        std::string esito;
        for (const std::string& r : prova::tutti(env::KalGetEnv32("HOME") + "/mtele402")) {
            for (int i = 0; i < m4::M4_CODICE.ripetizioni; ++i)
                if (pds::testo(r.data(), m4::M4_CODICE, i) != "    ")
                    esito += std::string(pds::testo(r.data(), m4::M4_CODICE, i)) + " " +
                             kal::testing::importo(r.data(), m4::M4_IMPORTO, i) + ";";
            for (int i = 0; i < m4::M4_TABELLA.ripetizioni; ++i)
                if (long t = pds::intero(r.data(), m4::M4_TABELLA, i); t != 0)
                    esito += "#" + std::to_string(t) + ";";
            if (pds::testo(r.data(), m4::M4_BUSTA) != busta_.substr(0, 10)) esito += "altra busta;";
        }
        return esito;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string parametri_ = prova::parametri(2023, 5);
    std::string mtele_, dipendente_, busta_;
};

TEST_F(RecuperiTfrLavoratore, TotaliPerQuotaConICodiciDellaTabella) {
    recupero(1, 2023, 5, DIPENDENTE, 1, "100.00", ' ', 12);
    recupero(2, 2023, 5, DIPENDENTE, 1, "20.50", ' ', 12);
    recupero(3, 2023, 5, DIPENDENTE, 1, "30.00", 'X', 12);
    // Not of the worker's month, position or employee, or without an amount.
    recupero(4, 2023, 4, DIPENDENTE, 1, "1000.00", ' ', 12);
    recupero(5, 2023, 5, DIPENDENTE + 1, 1, "1000.00", ' ', 12);
    recupero(6, 2023, 5, DIPENDENTE, 2, "1000.00", ' ', 12);
    recupero(7, 2023, 5, DIPENDENTE, 1, "0.00", ' ', 14);
    int flag = 0x1;
    elabora(&flag);
    EXPECT_EQ(registrato(), "PF10 120.50;PF20 30.00;");
    EXPECT_EQ(flag, 0x1 | FLAG_RECUPERO_TFR);
}

TEST_F(RecuperiTfrLavoratore, SenzaCodiceSiRegistraLaTabella) {
    recupero(1, 2023, 5, DIPENDENTE, 1, "40.00", ' ', 13);
    int flag = 0;
    elabora(&flag);
    EXPECT_EQ(registrato(), "#13;");
    EXPECT_EQ(flag, 0);
    recupero(2, 2023, 5, DIPENDENTE, 1, "10.00", 'X', 13);
    elabora(&flag);
    EXPECT_EQ(registrato(), "PF21 10.00;#13;");
    EXPECT_EQ(flag, FLAG_RECUPERO_TFR);
}

TEST_F(RecuperiTfrLavoratore, PosizioneAccentrataContaOgniPosizione) {
    posizione(3, "5555555555", true);
    mtele_.replace(6, 10, "5555555555");
    recupero(1, 2023, 5, DIPENDENTE, 1, "10.00", ' ', 12);
    recupero(2, 2023, 5, DIPENDENTE, 2, "5.00", ' ', 12);
    int flag = 0;
    elabora(&flag);
    EXPECT_EQ(registrato(), "PF10 15.00;");

    // A worker record of another position than the centralised one is left alone.
    ASSERT_EQ(fnCreaCopiaMtele402(), 0);
    mtele_.replace(6, 10, "1234567890");
    elabora(&flag);
    EXPECT_EQ(registrato(), "");
}

TEST_F(RecuperiTfrLavoratore, DatiRDellaBustaBaseScelgonoLaTabella) {
    recupero(1, 2023, 5, DIPENDENTE, 1, "10.00", ' ', 12);
    std::vector<char> datiR(2048, 0);
    core::salvaInt16(datiR.data() + 1757, 14);
    ASSERT_EQ(lf::fnLAVAccessoDatiArchivioRBusteWithPathNameW32(busta_.data(), datiR.data(),
                                                                lf::MODO_SCRIVI, 1, 0),
              0);
    int flag = 0;
    elabora(&flag);
    EXPECT_EQ(registrato(), "PF11 10.00;");
    // A payslip of another kind keeps the records' table.
    ASSERT_EQ(fnCreaCopiaMtele402(), 0);
    busta_ = busta('C', 1);
    elabora(&flag);
    EXPECT_EQ(registrato(), "PF10 10.00;");
}

TEST_F(RecuperiTfrLavoratore, ArchivioMancanteSegnalato) {
    std::remove(env::percorsoReale("/usr/pag/0001/rectfrso.dat").c_str());
    std::remove(env::percorsoReale("/usr/pag/0001/rectfrso.idx").c_str());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/rectfrso");
    int flag = 0;
    elabora(&flag);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(registrato(), "");
    EXPECT_EQ(flag, 0);
}

TEST_F(RecuperiTfrLavoratore, BustaDiConguaglioSenzaBustaBaseDelMese) {
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", QUALIFICA)
                                                                .testo("TQ_70", "  ")
                                                                .dati()),
        0);
    recupero(1, 2023, 5, DIPENDENTE, 1, "10.00", ' ', 12);
    busta_ = busta('L', 1);
    core::salvaInt16(busta_.data() + 571, QUALIFICA);
    core::salvaInt32(busta_.data() + 121, core::numeroGiorno(2023, 5, 31));
    const std::string riferimento = busta('B', 0);
    int flag = 0;
    // Without the new-adjustment data of the reference payslip nothing is done.
    sbRecuperiTfrBustaConguaglio(parametri_.data(), nullptr, dipendente_.data(), nullptr,
                                 busta_.data(), riferimento.data(), mtele_.data(), &flag);
    EXPECT_EQ(registrato(), "");
    std::vector<char> conguaglio(2048, ' ');
    ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(
                  riferimento.data(), conguaglio.data(), lf::MODO_SCRIVI, 1, 0),
              0);
    sbRecuperiTfrBustaConguaglio(parametri_.data(), nullptr, dipendente_.data(), nullptr,
                                 busta_.data(), riferimento.data(), mtele_.data(), &flag);
    EXPECT_EQ(registrato(), "PF10 10.00;");
    EXPECT_EQ(flag, FLAG_RECUPERO_TFR);

    // The base payslip of the month takes the recoveries itself.
    ASSERT_EQ(fnCreaCopiaMtele402(), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", riferimento), 0);
    sbRecuperiTfrBustaConguaglio(parametri_.data(), nullptr, dipendente_.data(), nullptr,
                                 busta_.data(), riferimento.data(), mtele_.data(), &flag);
    EXPECT_EQ(registrato(), "");
}

}  // namespace
}  // namespace kal::filing
