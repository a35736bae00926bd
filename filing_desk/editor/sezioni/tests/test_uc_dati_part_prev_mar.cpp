// The seafarers' pension section: the record's year tells which frame may hold values (the
// average daily pay up to 2014, the pay components, contract and landing day from 2015), the
// landing day stays within the record's month, and the previous month is not checked.

#include <gtest/gtest.h>

#include <QApplication>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_prev_mar.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {
namespace {

using I = ucDatiPart_PrevMar::Input;
using Valori = std::vector<std::pair<const char*, const char*>>;

// Mario Rossi's special-data record, of the month each case gives.
class SezionePrevMar : public ::testing::Test {
  protected:
    // Some tests call this again by hand: it replaces the record, so values set for one case don't
    // reach the next. A section from the earlier case must be gone by then, because it was hosted
    // on the record that is freed here.
    void SetUp() override { record = a.teleP(); }
    // A failed ASSERT_TRUE leaves just this helper, not the calling test, which goes on with the
    // fields filled so far; the trailing n names the field that refused its value.
    void campi(const Valori& valori) {
        for (const auto& [n, v] : valori)
            ASSERT_TRUE(record->Campo(n)->ImpostaValore(v)) << n;
    }
    // The period is set before the section is hosted on the record. Here 0 is the declared month
    // and 1 the month before. The section is returned to a local of the test, so it ends before
    // the fixture's record.
    std::unique_ptr<ucDatiPart_PrevMar> sezione(int32_t periodo = 0) {
        auto s = std::make_unique<ucDatiPart_PrevMar>();
        s->Periodo(periodo);
        a.ospita(*s, *record);
        return s;
    }

    // Declared before the record it produces, so it is destroyed after it.
    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> record;
};

// Follows the path from tree node to section: the node's name gives the class name, and the class
// name gives the object. Both the "_C" and the "_P" node must end in this same class.
TEST_F(SezionePrevMar, INodiDelMeseEDelPrecedenteFannoLaSezione) {
    for (const char* nodo : {"DatiPart_PrevMar_C", "DatiPart_PrevMar_P"}) {
        auto s = creaSezione(fnClasseSezione(nodo));
        EXPECT_NE(dynamic_cast<ucDatiPart_PrevMar*>(s.get()), nullptr) << nodo;
    }
    // Both frames open, the check box bound to the contract field.
    SetUp();
    auto s = sezione();
    for (I i : {I::RetrMedia, I::CompFisse, I::CompVariabili, I::CompStraord, I::GiornoSbarco})
        EXPECT_TRUE(s->KalInput(i)->isEnabled()) << i;
    // The click alone writes "S" to the record, with no confirmation or validation in between.
    s->KalCheck(0)->click();
    EXPECT_EQ(record->Campo("TPPMCONTRINDAZ")->Valore(), "S");
}

TEST_F(SezionePrevMar, LAnnoDecideIlRiquadro) {
    // Shared tail of the messages for fields used too early; each expected text puts the field's
    // label in front of it.
    const std::string dal2015 =
        ": campo utilizzabile a partire dalle denunce di competenza Gennaio 2015";
    // For each case, the messages as level and full text in the order the log holds them, and a
    // function giving the input to be focused. It is a function and not a pointer because each
    // case builds its own section.
    struct Caso {
        const char* descrizione;
        Valori valori;
        std::vector<std::pair<int, std::string>> attesi;
        QWidget* (*primo)(ucDatiPart_PrevMar&);
    };
    // The return type is spelled out because a lambda converts just to a function pointer with the
    // same return type; without it this one would return nullptr_t.
    const auto nessuno = [](ucDatiPart_PrevMar&) -> QWidget* { return nullptr; };
    const auto sbarco = [](ucDatiPart_PrevMar& s) -> QWidget* {
        return s.KalInput(I::GiornoSbarco);
    };
    // The day's range is checked before the year. With April 2014, day 31 and contract "S", the
    // log gets the level 2 fault on the day, then two level 1 faults: the contract, then the day
    // again as a field of 2015. A contract of "N" in 2014 is no fault, and empty fields raise
    // none.
    const Caso casi[] = {
        {"2014: la sola retribuzione media",
         {{"TPANNO", "2014"}, {"TPMESE", "6"}, {"TPMARRETR", "95"}, {"TPPMCONTRINDAZ", "N"}},
         {},
         nessuno},
        {"dicembre 2013 come il 2014",
         {{"TPANNO", "2013"}, {"TPMESE", "12"}, {"TPPMGIOSBARCO", "5"}},
         {{1, "Giorno sbarco" + dal2015}},
         sbarco},
        {"2015: retribuzione media non piu' utilizzabile",
         {{"TPANNO", "2015"}, {"TPMESE", "1"}, {"TPMARRETR", "95"}},
         {{1,
           "Retribuzione media giornaliera: campo non pi\xF9 utilizzabile a partire dalle "
           "denunce di competenza Gennaio 2015"}},
         [](ucDatiPart_PrevMar& s) -> QWidget* { return s.KalInput(I::RetrMedia); }},
        {"2024: i cinque campi del 2015, sbarco nel mese",
         {{"TPANNO", "2024"},
          {"TPMESE", "3"},
          {"TPPMCOMPRETFIS", "2150"},
          {"TPPMCOMPRETVAR", "311"},
          {"TPPMCOMPRETSTR", "120"},
          {"TPPMGIOSBARCO", "31"},
          {"TPPMCONTRINDAZ", "S"}},
         {},
         nessuno},
        // April has 30 days.
        {"aprile 2015, sbarco il 31",
         {{"TPANNO", "2015"}, {"TPMESE", "4"}, {"TPPMGIOSBARCO", "31"}},
         {{2, "Giorno sbarco: valore non valido"}},
         sbarco},
        {"aprile 2015, sbarco il 30",
         {{"TPANNO", "2015"}, {"TPMESE", "4"}, {"TPPMGIOSBARCO", "30"}},
         {},
         nessuno},
        // February: 29 days in the leap year 2016, 28 in 2015.
        {"febbraio 2016, sbarco il 29",
         {{"TPANNO", "2016"}, {"TPMESE", "2"}, {"TPPMGIOSBARCO", "29"}},
         {},
         nessuno},
        {"febbraio 2015, sbarco il 29",
         {{"TPANNO", "2015"}, {"TPMESE", "2"}, {"TPPMGIOSBARCO", "29"}},
         {{2, "Giorno sbarco: valore non valido"}},
         sbarco},
        {"dicembre 2024, sbarco il 31",
         {{"TPANNO", "2024"}, {"TPMESE", "12"}, {"TPPMGIOSBARCO", "31"}},
         {},
         nessuno},
        {"aprile 2014, sbarco il 31 e contratto",
         {{"TPANNO", "2014"}, {"TPMESE", "4"}, {"TPPMGIOSBARCO", "31"}, {"TPPMCONTRINDAZ", "S"}},
         {{2, "Giorno sbarco: valore non valido"},
          {1, "Contratto aziendale/individuale" + dal2015},
          {1, "Giorno sbarco" + dal2015}},
         sbarco},
        {"2014, le tre componenti",
         {{"TPANNO", "2014"},
          {"TPMESE", "5"},
          {"TPPMCOMPRETFIS", "2000"},
          {"TPPMCOMPRETVAR", "300"},
          {"TPPMCOMPRETSTR", "100"}},
         {{1, "Componenti fisse retribuzione" + dal2015},
          {1, "Componenti variabili retribuzione" + dal2015},
          {1, "Componenti straordinari retribuzione" + dal2015}},
         [](ucDatiPart_PrevMar& s) -> QWidget* { return s.KalInput(I::CompFisse); }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        SetUp();
        campi(k.valori);
        auto s = sezione();
        // A new validator for each case, so its log and its first control start empty.
        cValidate v;
        // Level 1 messages also make the result false: December 2013 with day 5 has nothing worse
        // and still fails.
        EXPECT_EQ(s->IUCGest_Validate(v), k.attesi.empty());
        // Fatal on purpose: the loop below indexes the log by the expected count.
        ASSERT_EQ(v.Log().messaggi().size(), k.attesi.size());
        for (std::size_t i = 0; i < k.attesi.size(); ++i) {
            EXPECT_EQ(v.Log().messaggi()[i].livello, k.attesi[i].first);
            EXPECT_EQ(v.Log().messaggi()[i].testo, k.attesi[i].second);
        }
        // The validator keeps the control of the first fault. With the three components of 2014 it
        // stays on the fixed one though two more faults follow; with no fault it is null.
        EXPECT_EQ(v.ctl(), k.primo(*s));
    }
}

// Each of these values is reported for the declared month: day 31 in April, and a fixed component,
// a contract and a landing day in 2014. The silence therefore comes from the period alone.
TEST_F(SezionePrevMar, MesePrecedenteNonControllato) {
    campi({{"TPANNO", "2014"},
           {"TPMESE", "4"},
           {"TPPMGIOSBARCO", "31"},
           {"TPPMCOMPRETFIS", "2000"},
           {"TPPMCONTRINDAZ", "S"}});
    auto s = sezione(1);
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    EXPECT_TRUE(v.Log().messaggi().empty());
}

}  // namespace
}  // namespace kal::desk::editor
