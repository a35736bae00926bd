// The headers of the L701 and moving-two-years lists of the employees' run, and the
// pay-treatment type of the worker's declaration record with the lists of the workers it could
// not classify.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/messaggi_lavoratori.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "testing/testi_prova.hpp"

namespace kal::filing {
namespace {

using Righe = std::vector<std::string>;
using namespace prova;
namespace tc = pds::tabco;

// An amount column of the indemnity table: the group and the column in it.
struct Colonna {
    // Points at a column group descriptor, such as &tc::TC_INDENNITA_A. Nothing is copied or
    // owned, so the descriptor has to outlive the Colonna.
    const pds::Campo* gruppo;
    // Counted from zero within the group and handed on to setDec; the cases below use 0, 2 and 4.
    int colonna;
};

using testing::compatta;

// Gives each test a fresh root with the archives the messages read, a report whose lines end up in
// `registro`, and an empty lav_tmp. Company 1 is created here because the messages are asked for
// company 1.
class MessaggiLavoratori : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders come first, since the archives created below are placed in them.
        for (const char* c : {"/usr/lav/base", "/usr/base", "/usr/pag/base"})
            radice.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        for (const char* a : {"fonsol", "tabco", "idsett"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // without the temporary list archive.
        ASSERT_GE(fnCreaArchivioLavTmp(), 0);
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    // Runs before the members are destroyed, so the report is closed while `registro` and the
    // temporary root still exist.
    void TearDown() override { fnChiudiReport(); }

    // The report's lines without the company header.
    std::vector<std::string> righe() const {
        // Works on a copy, so the recorder keeps its header line. The check for empty matters
        // because erasing the first element of an empty vector is undefined.
        std::vector<std::string> r = registro.righe();
        if (!r.empty()) r.erase(r.begin());
        return r;
    }
    // The letters of the lists noted so far, with the employee numbers.
    static std::string liste() {
        // Turns each lav_tmp record into its letter, number and a semicolon: letter M for employee
        // 5 gives "M5;". The order is that of reading the archive, not of writing: an L noted
        // after an M still comes out as "L5;M5;".
        std::string esito;
        for (const std::string& r : tutti(env::KalGetEnv32("HOME") + "/lav_tmp"))
            esito += std::string(pds::testo(r.data(), pds::lav_tmp::LT_TIPO)) +
                     std::to_string(pds::intero(r.data(), pds::lav_tmp::LT_NUMERO)) + ";";
        return esito;
    }

    // Declared first, hence destroyed last: the temporary root outlives the prompt and the report
    // recorder.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    kal::testing::RegistroReport registro;
};

// Compares the whole vector, so an extra, missing or differently split line fails as well as a
// changed word.
TEST_F(MessaggiLavoratori, RecuperoL701QuattroRighe) {
    sbMessaggioRecuperoL701(1);
    // Eight blanks and a colon, the same width as "   1    :  ", so that continuation lines align
    // under the numbered one.
    const std::string c = "        :  ";
    EXPECT_EQ(righe(),
              (Righe{"   1    :  Per  i  seguenti  dipendenti, in presenza del codice L701 - "
                     "Recupero",
                     c + "sgravi contributivi ex L.388/2000 art.145 c.13  calciatore Lega Pro,",
                     c + "il campo \"Tipo contribuzione\",  deve obbligatoriamente corrispondere",
                     c + "a uno dei seguenti codici: L2, L3, L4, L5, L6 e L7:"}));
}

// The record passed in carries only a fund number in LT_NUMERO; the description and the two week
// limits in the message have to come from the fonsol record with that number.
TEST_F(MessaggiLavoratori, BiennioMobileDelFondoDelRecord) {
    std::string f(2048, ' ');
    pds::setTesto(f.data(), pds::fonsol::FS_TIPO, "F");
    pds::setIntero(f.data(), pds::fonsol::FS_CODICE, 7);
    pds::setTesto(f.data(), pds::fonsol::FS_DESCRIZIONE, "FONDO TRASPORTI");
    // The two limits differ so that "26/52" in the message also proves their order.
    pds::setIntero(f.data(), pds::fonsol::FS_SETTIMANE_1, 26);
    pds::setIntero(f.data(), pds::fonsol::FS_SETTIMANE_2, 52);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
    std::string record(128, ' ');
    pds::setIntero(record.data(), pds::lav_tmp::LT_NUMERO, 0);
    sbMessaggioBiennioMobile(1, record.data());
    pds::setIntero(record.data(), pds::lav_tmp::LT_NUMERO, 9);  // no such fund
    sbMessaggioBiennioMobile(1, record.data());
    // Looks at the raw recorder instead of righe(), which drops the first line and would hide a
    // header printed on its own.
    EXPECT_TRUE(registro.righe().empty()) << "fund 0 and a missing fund write nothing";
    pds::setIntero(record.data(), pds::lav_tmp::LT_NUMERO, 7);
    sbMessaggioBiennioMobile(1, record.data());
    std::string testo;
    // The bar closes each line, so a sentence searched for below is found only if it stands whole
    // within one line.
    for (const std::string& r : righe())
        testo += compatta(r) + "|";
    EXPECT_NE(testo.find("Sono state superate le 26/52 settimane previste nel biennio mobile."),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find("n.7"), std::string::npos) << testo;
    EXPECT_NE(testo.find("FONDO TRASPORTI"), std::string::npos) << testo;
    // rfind with position 0 tests for a prefix. The number is still 1 after the two silent calls,
    // so those did not use up a message number.
    EXPECT_EQ(righe()[0].rfind("   1    :  ", 0), 0u) << "one numbered message";
}

// Prepares the records fnTipoTrattamentoRetributivo reads. A result of 1 comes with a digit
// written in MT_INDICATORE_QUALIFICA; a result of 0 leaves the 'X' placed there, which is how the
// tests see that nothing was written.
class TipoTrattamento : public MessaggiLavoratori {
  protected:
    void SetUp() override {
        // An override replaces the base SetUp, so it is called by hand; without it there would be
        // no archives or report.
        MessaggiLavoratori::SetUp();
        // Number 5 is the one that shows up in the lists, as in "M5;".
        dipendente = kal::testing::CostruttoreRecord("dip")
                         .intero("DIP_NUMERO", 5)
                         .testo("DIP_COGNOME", "ROSSI")
                         .testo("DIP_NOME", "MARIO")
                         .dati();
        // March 2020 matches the default year and month of tipo().
        busta = kal::testing::CostruttoreRecord("buste")
                    .intero("BU_ANNO", 2020)
                    .intero("BU_MESE", 3)
                    .data("BU_DATA", 2020, 3, 31)
                    .dati();
        *pds::posto(mtele.data(), pds::mtele::MT_INDICATORE_QUALIFICA) = 'X';
    }
    // An indemnity table with amounts in the given columns.
    static void tabellaIndennita(int codice, const std::vector<Colonna>& colonne, char aggiuntive) {
        // The key parts are type "3", the code and level "I". Each listed column gets the same
        // 1.00, so the tables of the cases differ in which columns are filled, not in the amounts.
        std::string t(2048, '\0');
        pds::setTesto(t.data(), tc::TC_TIPO, "3");
        pds::setIntero(t.data(), tc::TC_CONTRATTO_NUMERO, codice);
        pds::setTesto(t.data(), tc::TC_LIVELLO, "I");
        pds::setTesto(t.data(), tc::TC_COLONNE_AGGIUNTIVE, std::string(1, aggiuntive));
        for (const Colonna& c : colonne)
            pds::setDec(t.data(), *c.gruppo, kal::testing::dec("1.00"), c.colonna);
        // A fatal assertion leaves only this helper; the calling test goes on, and its own
        // expectations then fail too.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", t), 0);
    }
    static std::string qualifica(int settore, int sottocodice, int classe) {
        std::string q(2048, '\0');
        pds::setIntero(q.data(), pds::tabqu::TQ_SETTORE, settore);
        pds::setIntero(q.data(), pds::tabqu::TQ_FASCIA, sottocodice);
        pds::setIntero(q.data(), pds::tabqu::TQ_CLASSE_INPS, classe);
        return q;
    }
    // Stores the indemnity table code in the shared employee record before the call. Both that
    // record and `mtele` keep their changes from one call to the next, so a test that checks the
    // digit again has to put 'X' back first.
    int tipo(const std::string& q, int indennita, int anno = 2020, int mese = 3) {
        pds::setIntero(dipendente.data(), pds::dip::DIP_TABELLA_INDENNITA, indennita);
        return fnTipoTrattamentoRetributivo(parametri(anno, mese).data(), dipendente.data(),
                                            mtele.data(), busta.data(), q.data());
    }

    std::string dipendente, busta;
    std::string mtele = std::string(2048, ' ');
};

// Amounts only in A columns give '0', in both A and B '1', only in B '2', and none at all '0'. The
// further groups A2, A4 and B4 count only when the table carries 'S'.
TEST_F(TipoTrattamento, ColonneDellaTabellaIndennita) {
    struct Caso {
        std::vector<Colonna> colonne;
        char aggiuntive;
        char tipo;
    };
    // The letter is the group and the digit the column; a "g" form such as a4g0 means column 0 of
    // the additional group A4.
    const Colonna a0{&tc::TC_INDENNITA_A, 0}, a2{&tc::TC_INDENNITA_A, 2},
        a4{&tc::TC_INDENNITA_A, 4}, b0{&tc::TC_INDENNITA_B, 0}, b2{&tc::TC_INDENNITA_B, 2},
        b4{&tc::TC_INDENNITA_B, 4}, a2g0{&tc::TC_INDENNITA_A2, 0}, a4g0{&tc::TC_INDENNITA_A4, 0},
        b4g4{&tc::TC_INDENNITA_B4, 4};
    // The pair {a2g0, b0} shows the switch: with 'S' the A2 amount counts beside B and gives '1',
    // with 'N' it is ignored, B stands alone and the result is '2'.
    const Caso casi[] = {{{a0, a4}, 'N', '0'},     {{a0, b0}, 'N', '1'},   {{b4}, 'N', '2'},
                         {{a2, b2}, 'N', '1'},     {{a2g0, b0}, 'S', '1'}, {{a2g0, b0}, 'N', '2'},
                         {{a4g0, b4g4}, 'S', '1'}, {{}, 'N', '0'}};
    // Each case gets its own table code, from 10 upwards, so it cannot pick up the table of an
    // earlier case.
    int codice = 10;
    for (const Caso& c : casi) {
        tabellaIndennita(codice, c.colonne, c.aggiuntive);
        *pds::posto(mtele.data(), pds::mtele::MT_INDICATORE_QUALIFICA) = 'X';
        // Class 39 is classified here with sector 0, the value that with class 10 puts the
        // employee in a list instead.
        EXPECT_EQ(tipo(qualifica(0, 0, 39), codice), 1) << codice;
        EXPECT_EQ(*pds::posto(mtele.data(), pds::mtele::MT_INDICATORE_QUALIFICA), c.tipo)
            << "table " << codice;
        ++codice;
    }
    // Employees that could be classified leave no trace in the lists.
    EXPECT_EQ(liste(), "");
}

// Only two of the failures are listed: M for a missing sector table, L for class 39 without an
// indemnity table code. The others return 0 silently, and the final check proves that the lists
// did not grow.
TEST_F(TipoTrattamento, TabelleMancantiNelleListe) {
    EXPECT_EQ(tipo(qualifica(0, 0, 10), 3), 0);
    EXPECT_EQ(liste(), "M5;") << "no sector table";
    EXPECT_EQ(tipo(qualifica(0, 0, 39), 0), 0);
    EXPECT_EQ(liste(), "L5;M5;") << "class 39 without sector table: no indemnity table";
    EXPECT_EQ(tipo(qualifica(95, 3, 10), 3), 0) << "no validity record of the sector";
    EXPECT_EQ(tipo(qualifica(0, 0, 39), 77), 0) << "indemnity table not found";
    EXPECT_EQ(*pds::posto(mtele.data(), pds::mtele::MT_INDICATORE_QUALIFICA), 'X');
    // Same arguments as the first call of this test apart from the period, April 2019.
    EXPECT_EQ(tipo(qualifica(0, 0, 10), 3, 2019, 4), 0) << "before May 2019";
    EXPECT_EQ(liste(), "L5;M5;");
}

// Two bands of sector 95 differ only in the sickness rate, 2.22 for band 3 and zero for band 4, so
// the different results can come only from the rate.
TEST_F(TipoTrattamento, SettoreConAliquotaMalattia) {
    // Only a B column is filled, hence the '2' expected for the band that has a rate.
    tabellaIndennita(10, {{&tc::TC_INDENNITA_B, 0}}, 'N');
    for (int elemento : {1, 2}) {
        std::string e = kal::testing::CostruttoreRecord("idsett")
                            .testo("IS_TIPO", "D")
                            .intero("IS_SETTORE", 95)
                            .intero("IS_FASCIA", elemento == 1 ? 3 : 4)
                            .intero("IS_ELEMENTO", 1)
                            .data("IS_DECORRENZA", 2015, 1, 1)
                            .decimale("IS_IMPORTO_142", elemento == 1 ? "2.22" : "0")
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", e), 0);
    }
    EXPECT_EQ(tipo(qualifica(95, 3, 10), 10), 1);
    EXPECT_EQ(*pds::posto(mtele.data(), pds::mtele::MT_INDICATORE_QUALIFICA), '2');
    *pds::posto(mtele.data(), pds::mtele::MT_INDICATORE_QUALIFICA) = 'X';
    // Table 10 exists and served the previous call, yet the zero rate stops the classification
    // before a digit is written.
    EXPECT_EQ(tipo(qualifica(95, 4, 10), 10), 0) << "a sector without sickness rate";
    EXPECT_EQ(*pds::posto(mtele.data(), pds::mtele::MT_INDICATORE_QUALIFICA), 'X');
}

}  // namespace
}  // namespace kal::filing
