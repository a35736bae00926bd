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
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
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

using kal::testing::CostruttoreRecord;
namespace bu = pds::buste;

// The worker of the fixtures: employee number and qualification.
constexpr struct {
    int numero;
    int qualifica;
} DIPENDENTE{7, 31};
// The declaration period.
constexpr struct {
    int anno;
    int mese;
} PERIODO{2023, 5};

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
                     .intero("MT_MESE", PERIODO.mese)
                     .intero("MT_ANNO", PERIODO.anno)
                     .testo("MT_POSIZIONE", "1234567890")
                     .testo("MT_LAVORATORE", "RSSMRA80A01H501U")
                     .intero("MT_PROGRESSIVO", 1)
                     .intero("MT_QUALIFICA", DIPENDENTE.qualifica)
                     .dati();
        dipendente_.assign(pds::dip::tracciato.lunghezza, ' ');
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE.numero);
        busta_ = busta('B', 0);
    }

    static void posizione(int numero, const char* codice, bool accentrata = false) {
        const std::string p = CostruttoreRecord("inps")
                                  .testo("IN_TIPO", "A")
                                  .intero("IN_DITTA", prova::AZIENDA)
                                  .intero("IN_NUMERO", numero)
                                  .testo("IN_CODICE", codice)
                                  .testo("IN_ACCENTRAMENTO", accentrata ? "S" : " ")
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    }
    static void tabella(int numero, const char* ante, const char* post) {
        const std::string t = CostruttoreRecord("tabe")
                                  .testo("TE_TIPO", "S")
                                  .intero("TE_NUMERO", numero)
                                  .testo("TE_CODICE_TFR_ANTE", ante)
                                  .testo("TE_CODICE_TFR_POST", post)
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", t), 0);
    }
    // A recovery of the company's rectfrso; `n` keeps the main keys apart.
    static void recupero(int n, int anno, int mese, int dipendente, int posizione,
                         const char* importo, char quota, int tabella) {
        const std::string r = CostruttoreRecord("rectfrso")
                                  .testo("RS_TIPO", "A")
                                  .intero("RS_CHIAVE_1", n)
                                  .intero("RS_DIPENDENTE", dipendente)
                                  .intero("RS_ANNO", anno)
                                  .intero("RS_MESE", mese)
                                  .decimale("RS_IMPORTO", importo)
                                  .testo("RS_TIPO_QUOTA", std::string(1, quota))
                                  .intero("RS_POSIZIONE", posizione)
                                  .intero("RS_TABELLA", tabella)
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rectfrso", r), 0);
    }
    static std::string busta(char genere, int numero) {
        std::string b(bu::tracciato.lunghezza, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, PERIODO.anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE.numero);
        pds::setIntero(b.data(), bu::BU_MESE, PERIODO.mese);
        pds::setTesto(b.data(), bu::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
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
    std::string parametri_ = prova::parametri(PERIODO.anno, PERIODO.mese);
    std::string mtele_, dipendente_, busta_;
};

TEST_F(RecuperiTfrLavoratore, TotaliPerQuotaConICodiciDellaTabella) {
    recupero(1, 2023, 5, DIPENDENTE.numero, 1, "100.00", ' ', 12);
    recupero(2, 2023, 5, DIPENDENTE.numero, 1, "20.50", ' ', 12);
    recupero(3, 2023, 5, DIPENDENTE.numero, 1, "30.00", 'X', 12);
    // Not of the worker's month, position or employee, or without an amount.
    recupero(4, 2023, 4, DIPENDENTE.numero, 1, "1000.00", ' ', 12);
    recupero(5, 2023, 5, DIPENDENTE.numero + 1, 1, "1000.00", ' ', 12);
    recupero(6, 2023, 5, DIPENDENTE.numero, 2, "1000.00", ' ', 12);
    recupero(7, 2023, 5, DIPENDENTE.numero, 1, "0.00", ' ', 14);
    int flag = 0x1;
    elabora(&flag);
    EXPECT_EQ(registrato(), "PF10 120.50;PF20 30.00;");
    EXPECT_EQ(flag, 0x1 | FLAG_RECUPERO_TFR);
}

TEST_F(RecuperiTfrLavoratore, SenzaCodiceSiRegistraLaTabella) {
    recupero(1, 2023, 5, DIPENDENTE.numero, 1, "40.00", ' ', 13);
    int flag = 0;
    elabora(&flag);
    EXPECT_EQ(registrato(), "#13;");
    EXPECT_EQ(flag, 0);
    recupero(2, 2023, 5, DIPENDENTE.numero, 1, "10.00", 'X', 13);
    elabora(&flag);
    EXPECT_EQ(registrato(), "PF21 10.00;#13;");
    EXPECT_EQ(flag, FLAG_RECUPERO_TFR);
}

TEST_F(RecuperiTfrLavoratore, PosizioneAccentrataContaOgniPosizione) {
    posizione(3, "5555555555", true);
    pds::setTesto(mtele_.data(), pds::mtele::MT_POSIZIONE, "5555555555");
    recupero(1, 2023, 5, DIPENDENTE.numero, 1, "10.00", ' ', 12);
    recupero(2, 2023, 5, DIPENDENTE.numero, 2, "5.00", ' ', 12);
    int flag = 0;
    elabora(&flag);
    EXPECT_EQ(registrato(), "PF10 15.00;");

    // A worker record of another position than the centralised one is left alone.
    ASSERT_EQ(fnCreaCopiaMtele402(), 0);
    pds::setTesto(mtele_.data(), pds::mtele::MT_POSIZIONE, "1234567890");
    elabora(&flag);
    EXPECT_EQ(registrato(), "");
}

TEST_F(RecuperiTfrLavoratore, DatiRDellaBustaBaseScelgonoLaTabella) {
    recupero(1, 2023, 5, DIPENDENTE.numero, 1, "10.00", ' ', 12);
    std::vector<char> datiR(pds::rbuste::tracciato.lunghezza, 0);
    pds::setIntero(datiR.data(), pds::rbuste::RB_TABELLA_FONDO, 14);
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
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu",
                                           testing::CostruttoreRecord("tabqu")
                                               .testo("TQ_TIPO", "2")
                                               .intero("TQ_CODICE", DIPENDENTE.qualifica)
                                               .testo("TQ_70", "  ")
                                               .dati()),
              0);
    recupero(1, 2023, 5, DIPENDENTE.numero, 1, "10.00", ' ', 12);
    busta_ = busta('L', 1);
    pds::setIntero(busta_.data(), bu::BU_QUALIFICA_CIL, DIPENDENTE.qualifica);
    pds::setData(busta_.data(), bu::BU_DATA_CIL, core::numeroGiorno(2023, 5, 31));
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
