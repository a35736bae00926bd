#include "platform/labor/ambito_letture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/isam/modifiche_nome.hpp"

namespace {

using namespace kal;

// Keeps, in the open scope, the answer `dati` to the question `domanda` of the archive.
void tieni(const std::string& archivio, const std::string& domanda, const std::string& dati,
           int esito = 0) {
    labor::tieniLettura(archivio, domanda, labor::modificheLettura(archivio), esito, dati.data(),
                        dati.size());
}

// The kept answer, or "-" when none is handed out.
std::string tenuta(const std::string& archivio, const std::string& domanda) {
    const labor::LetturaTenuta* t = labor::letturaTenuta(archivio, domanda);
    return t == nullptr ? "-" : std::to_string(t->esito) + ":" + std::string(t->dati);
}

// Questions that differ by a byte anywhere, by their length or only in the archive asked, each
// with an answer of its own; the same questions in the next scope are not answered from the last
// one's.
TEST(AmbitoLetture, EachQuestionGetsItsOwnAnswerWithinItsScope) {
    struct Domanda {
        std::string archivio, domanda, dati;
        int esito;
    };
    const std::vector<Domanda> domande = {
        {"/usr/pag/base/tabco", std::string("1\0\0\0\x05", 5), "contratto 5", 1},
        {"/usr/pag/base/tabco", std::string("1\0\0\0\x06", 5), "contratto 6", 1},
        {"/usr/pag/base/tabco", std::string("1\0\0\0\x05\0", 6), "contratto 5 esteso", 0},
        {"/usr/pag/base/tabqu", std::string("1\0\0\0\x05", 5), "qualifica 5", 1},
        {"dip", "", "nessuna domanda", 111},
        {"dip", "abc", "tre byte", 0},
        {"dip", "axc", "tre byte, quello in mezzo", 0},
        {"dip", "12345678", "una parola", 0},
        {"dip", "1234x678", "una parola, un byte in mezzo", 0},
        {"dip", "12345678x", "una parola e un byte", 0},
        {"dip", std::string(40, 'k'), "domanda lunga", 0},
        {"dip", std::string(39, 'k') + 'j', "domanda lunga, ultimo byte", 0},
    };
    for (int giro = 0; giro < 2; ++giro) {
        const labor::AmbitoLettureBusta ambito;
        for (const Domanda& d : domande)
            EXPECT_EQ(tenuta(d.archivio, d.domanda), "-") << d.dati << ", giro " << giro;
        for (const Domanda& d : domande)
            tieni(d.archivio, d.domanda, d.dati + " " + std::to_string(giro), d.esito);
        for (const Domanda& d : domande)
            EXPECT_EQ(tenuta(d.archivio, d.domanda),
                      std::to_string(d.esito) + ":" + d.dati + " " + std::to_string(giro))
                << d.dati;
    }
    EXPECT_EQ(tenuta(domande[0].archivio, domande[0].domanda), "-") << "no scope open";
}

// A change of an archive counted by the process drops the reads kept of that archive only, also
// among more archives than the few whose counters are remembered by name; a scope that keeps far
// more reads than a payslip starts keeping afresh and never answers a question with another's.
TEST(AmbitoLetture, ChangesAndManyReadsNeverHandOutAStaleOrForeignAnswer) {
    const labor::AmbitoLettureBusta ambito;
    std::vector<std::string> archivi;
    for (int i = 0; i < 12; ++i)
        archivi.push_back("/usr/pag/0001/archivio" + std::to_string(i));
    for (const std::string& a : archivi)
        tieni(a, "k", a);
    isam::contaModificaArchivio(archivi[3]);
    for (const std::string& a : archivi)
        EXPECT_EQ(tenuta(a, "k"), a == archivi[3] ? "-" : "0:" + a) << a;
    tieni(archivi[3], "k", "di nuovo");
    EXPECT_EQ(tenuta(archivi[3], "k"), "0:di nuovo");

    for (int i = 0; i < 3000; ++i) {
        const std::string domanda = "domanda " + std::to_string(i);
        tieni("/usr/pag/base/tabe", domanda, "risposta " + std::to_string(i));
        ASSERT_EQ(tenuta("/usr/pag/base/tabe", domanda), "0:risposta " + std::to_string(i)) << i;
    }
    for (int i = 0; i < 3000; ++i) {
        const std::string t = tenuta("/usr/pag/base/tabe", "domanda " + std::to_string(i));
        EXPECT_TRUE(t == "-" || t == "0:risposta " + std::to_string(i)) << i << " " << t;
    }
    EXPECT_EQ(tenuta("/usr/pag/base/tabe", "domanda 2999"), "0:risposta 2999");
}

}  // namespace
