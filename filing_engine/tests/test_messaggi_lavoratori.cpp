// The headers of the L701 and moving-two-years lists of the employees' run, and the
// pay-treatment type of the worker's declaration record with the lists of the workers it could
// not classify.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/company/messaggi_lavoratori.hpp"
#include "filing_engine/tests/test_archivi_supporto.hpp"
#include "filing_engine/tests/test_driver_archivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using Righe = std::vector<std::string>;
using namespace prova;

// The text with every run of blanks made one: the report justifies its full lines.
std::string compatta(const std::string& testo) {
    std::string esito;
    // The first character is kept even when it is a blank, so a leading run shrinks to one blank
    // instead of vanishing.
    for (char c : testo)
        if (c != ' ' || esito.empty() || esito.back() != ' ') esito += c;
    return esito;
}

// Prepares company 1, empty pay tables, the temporary list archive and a report whose lines go to
// registro. The folders come first because the archives are created inside them. TearDown closes
// the report before the members, registro among them, are destroyed.
class MessaggiLavoratori : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/base", "/usr/base", "/usr/pag/base"})
            radice.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        for (const char* a : {"fonsol", "tabco", "idsett"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        ASSERT_GE(fnCreaArchivioLavTmp(), 0);
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    void TearDown() override { fnChiudiReport(); }

    // The report's lines without the company header.
    std::vector<std::string> righe() const {
        // Works on a copy, so registro keeps its header line and righe can be called again.
        std::vector<std::string> r = registro.righe();
        if (!r.empty()) r.erase(r.begin());
        return r;
    }
    // The letters of the lists noted so far, with the employee numbers.
    static std::string liste() {
        std::string esito;
        // A list record starts with its letter, followed by the employee number as a 2-byte
        // integer: letter M for employee 5 gives "M5;".
        for (const std::string& r : tutti(env::KalGetEnv32("HOME") + "/lav_tmp"))
            esito += std::string(1, r[0]) + std::to_string(core::caricaInt16(r.data() + 1)) + ";";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    kal::testing::RegistroReport registro;
};

// The comparison is exact, so the blanks added by justification count too. The message number
// stands only on the first line; the following lines start with a prefix of the same width, 11
// characters.
TEST_F(MessaggiLavoratori, RecuperoL701QuattroRighe) {
    sbMessaggioRecuperoL701(1);
    const std::string c = "        :  ";
    EXPECT_EQ(righe(),
              (Righe{"   1    :  Per  i  seguenti  dipendenti, in presenza del codice L701 - "
                     "Recupero",
                     c + "sgravi contributivi ex L.388/2000 art.145 c.13  calciatore Lega Pro,",
                     c + "il campo \"Tipo contribuzione\",  deve obbligatoriamente corrispondere",
                     c + "a uno dei seguenti codici: L2, L3, L4, L5, L6 e L7:"}));
}

TEST_F(MessaggiLavoratori, BiennioMobileDelFondoDelRecord) {
    std::string f(2048, ' ');
    f[0] = 'F';
    core::salvaInt16(f.data() + 1, 7);
    // The name is padded to the full 40 characters (15 + 25), so the replacement does not shift
    // the offsets written below.
    f.replace(3, 40, "FONDO TRASPORTI" + std::string(25, ' '));
    core::salvaInt16(f.data() + 211, 26);
    core::salvaInt16(f.data() + 213, 52);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
    std::string record(128, ' ');
    core::salvaInt16(record.data() + 1, 0);
    sbMessaggioBiennioMobile(1, record.data());
    core::salvaInt16(record.data() + 1, 9);  // no such fund
    sbMessaggioBiennioMobile(1, record.data());
    // Looks at the recorder itself, because righe() drops the first line and would hide a header
    // written alone.
    EXPECT_TRUE(registro.righe().empty()) << "fund 0 and a missing fund write nothing";
    core::salvaInt16(record.data() + 1, 7);
    sbMessaggioBiennioMobile(1, record.data());
    std::string testo;
    // The bar keeps the lines apart, so a sentence is found only if it stands whole on one line.
    for (const std::string& r : righe())
        testo += compatta(r) + "|";
    EXPECT_NE(testo.find("Sono state superate le 26/52 settimane previste nel biennio mobile."),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find("n.7"), std::string::npos) << testo;
    EXPECT_NE(testo.find("FONDO TRASPORTI"), std::string::npos) << testo;
    EXPECT_EQ(righe()[0].rfind("   1    :  ", 0), 0u) << "one numbered message";
}

// Adds the records the classification reads: employee 5, a payslip of March 2020 and the
// declaration record. Position 504 of mtele receives the type; the 'X' put there beforehand shows
// whether the function wrote it. A return of 1 goes with a written type, a return of 0 with the
// 'X' still in place.
class TipoTrattamento : public MessaggiLavoratori {
  protected:
    void SetUp() override {
        MessaggiLavoratori::SetUp();
        dipendente = kal::testing::CostruttoreRecord("dip")
                         .intero("DIP_NUMERO", 5)
                         .testo("DIP_COGNOME", "ROSSI")
                         .testo("DIP_NOME", "MARIO")
                         .dati();
        busta = kal::testing::CostruttoreRecord("buste")
                    .intero("BU_ANNO", 2020)
                    .intero("BU_MESE", 3)
                    .data("BU_DATA", 2020, 3, 31)
                    .dati();
        mtele[504] = 'X';
    }
    // An indemnity table with amounts in the given columns.
    static void tabellaIndennita(int codice, const std::vector<int>& colonne, char aggiuntive) {
        // Zero fill leaves the unlisted columns at a zero amount, so only the given offsets count
        // as filled.
        std::string t(2048, '\0');
        t[0] = '3';
        core::salvaInt16(t.data() + 1, static_cast<int16_t>(codice));
        t[3] = 'I';
        t[474] = aggiuntive;
        for (int offset : colonne)
            t.replace(offset, 7, dec7("1.00"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", t), 0);
    }
    static std::string qualifica(int settore, int sottocodice, int classe) {
        std::string q(2048, '\0');
        core::salvaInt16(q.data() + 1943, static_cast<int16_t>(settore));
        core::salvaInt16(q.data() + 1315, static_cast<int16_t>(sottocodice));
        core::salvaInt16(q.data() + 1775, static_cast<int16_t>(classe));
        return q;
    }
    // The indemnity code is rewritten in the employee record at each call, but mtele is not reset:
    // a test that expects an untouched type must put the 'X' back first.
    int tipo(const std::string& q, int indennita, int anno = 2020, int mese = 3) {
        core::salvaInt16(dipendente.data() + 254, static_cast<int16_t>(indennita));
        return fnTipoTrattamentoRetributivo(parametri(anno, mese).data(), dipendente.data(),
                                            mtele.data(), busta.data(), q.data());
    }

    std::string dipendente, busta;
    std::string mtele = std::string(2048, ' ');
};

// The columns fall into two groups. Amounts only in the first group, or none, give '0'; only in
// the second, '2'; in both, '1'. Some columns count only with 'S' at 474: 497 and 154 give '1'
// with 'S', but with 'N' 497 is ignored and 154 alone gives '2'.
TEST_F(TipoTrattamento, ColonneDellaTabellaIndennita) {
    struct Caso {
        std::vector<int> colonne;
        char aggiuntive;
        char tipo;
    };
    const Caso casi[] = {{{84, 112}, 'N', '0'},  {{84, 154}, 'N', '1'},  {{182}, 'N', '2'},
                         {{98, 168}, 'N', '1'},  {{497, 154}, 'S', '1'}, {{497, 154}, 'N', '2'},
                         {{683, 746}, 'S', '1'}, {{}, 'N', '0'}};
    // Each case gets a table number of its own, from 10 to 17, because the tables pile up in one
    // archive.
    int codice = 10;
    for (const Caso& c : casi) {
        tabellaIndennita(codice, c.colonne, c.aggiuntive);
        mtele[504] = 'X';
        EXPECT_EQ(tipo(qualifica(0, 0, 39), codice), 1) << codice;
        EXPECT_EQ(mtele[504], c.tipo) << "table " << codice;
        ++codice;
    }
    EXPECT_EQ(liste(), "");
}

// Only missing codes put the worker on a list: sector 0 notes M, and class 39 with indemnity 0
// notes L. A code that is given but has no record returns 0 without a note. L precedes M in the
// result although M was noted first.
TEST_F(TipoTrattamento, TabelleMancantiNelleListe) {
    EXPECT_EQ(tipo(qualifica(0, 0, 10), 3), 0);
    EXPECT_EQ(liste(), "M5;") << "no sector table";
    EXPECT_EQ(tipo(qualifica(0, 0, 39), 0), 0);
    EXPECT_EQ(liste(), "L5;M5;") << "class 39 without sector table: no indemnity table";
    EXPECT_EQ(tipo(qualifica(95, 3, 10), 3), 0) << "no validity record of the sector";
    EXPECT_EQ(tipo(qualifica(0, 0, 39), 77), 0) << "indemnity table not found";
    EXPECT_EQ(mtele[504], 'X');
    EXPECT_EQ(tipo(qualifica(0, 0, 10), 3, 2019, 4), 0) << "before May 2019";
    EXPECT_EQ(liste(), "L5;M5;");
}

// For a class other than 39 the sector's rate decides whether the indemnity table is consulted.
// Sector 95 with 3 finds 2.22 and goes on to table 10, where column 154 alone gives '2'; with 4
// the rate is 0 and the type stays unwritten.
TEST_F(TipoTrattamento, SettoreConAliquotaMalattia) {
    tabellaIndennita(10, {154}, 'N');
    for (int elemento : {1, 2}) {
        std::string e = kal::testing::CostruttoreRecord("idsett")
                            .testo("IS_TIPO", "D")
                            .intero("IS_SETTORE", 95)
                            .intero("IS_FASCIA", elemento == 1 ? 3 : 4)
                            .intero("IS_ELEMENTO", 1)
                            .data("IS_DECORRENZA", 2015, 1, 1)
                            .dati();
        e.replace(142, 7, dec7(elemento == 1 ? "2.22" : "0"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", e), 0);
    }
    EXPECT_EQ(tipo(qualifica(95, 3, 10), 10), 1);
    EXPECT_EQ(mtele[504], '2');
    mtele[504] = 'X';
    EXPECT_EQ(tipo(qualifica(95, 4, 10), 10), 0) << "a sector without sickness rate";
    EXPECT_EQ(mtele[504], 'X');
}

}  // namespace
}  // namespace kal::filing
