// The notice-period section: each block governed by its year, the weeks' ceiling and the taxable
// amount an open block asks for unless its first amount over the ceiling is given, in the order
// the blocks stand; the previous month unchecked and without taxable or excess amounts.

#include <gtest/gtest.h>

#include <QApplication>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_preavviso.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {
namespace {

using R = ucDatiPart_Preavviso::Riga;

// Mario Rossi's special-data record of March 2024.
class SezionePreavviso : public ::testing::Test {
  protected:
    void SetUp() override { record = a.teleP(); }
    void campi(const std::vector<std::pair<const char*, const char*>>& valori) {
        for (const auto& [n, v] : valori)
            ASSERT_TRUE(record->Campo(n)->ImpostaValore(v)) << n;
    }
    std::unique_ptr<ucDatiPart_Preavviso> sezione(int32_t periodo = 0) {
        auto s = std::make_unique<ucDatiPart_Preavviso>();
        s->Periodo(periodo);
        a.ospita(*s, *record);
        return s;
    }

    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> record;
};

TEST_F(SezionePreavviso, IlNodoDelMeseEDelPrecedenteFannoLaSezione) {
    for (const char* nodo : {"DatiPart_Preavviso_C", "DatiPart_Preavviso_P"}) {
        auto s = creaSezione(fnClasseSezione(nodo));
        EXPECT_NE(dynamic_cast<ucDatiPart_Preavviso*>(s.get()), nullptr) << nodo;
    }
}

TEST_F(SezionePreavviso, LAnnoGovernaIlBlocco) {
    // Block 2 filled, block 3 with weeks but no year.
    campi({{"TPPREANNO2", "2023"},
           {"TPPREIMPONIB2", "1500.00"},
           {"TPPREDAL2", "45260"},
           {"TPPREAL2", "45290"},
           {"TPPRENSET2", "4"},
           {"TPPRENGG2", "31"},
           {"TPPREMASS21", "300.00"},
           {"TPPREGGUTI2", "26"},
           {"TPPRENSET3", "2"},
           {"TPPREMASS32", "120.00"},
           {"TPPRESETTUTI3", "2"}});
    auto s = sezione();
    for (const char* c : {"TPPRENSET3", "TPPREMASS32", "TPPRESETTUTI3"})
        EXPECT_TRUE(record->Campo(c)->Vuoto()) << c << ": a block without a year holds nothing";
    EXPECT_FALSE(record->IsChanged()) << "what the rule cleared at show is no change";
    for (int b = 0; b < ucDatiPart_Preavviso::BLOCCHI; ++b) {
        SCOPED_TRACE(b);
        EXPECT_TRUE(s->InputBlocco(b, R::Anno)->isEnabled());
        for (R riga : {R::Imponibile, R::Eccedenza, R::Eccedenza2, R::Dal, R::Al, R::Settimane,
                       R::Giorni, R::SettUtili, R::GiorniUtili})
            EXPECT_EQ(s->InputBlocco(b, riga)->isEnabled(), b == 1) << riga;
    }
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    // Emptying block 2's year empties and closes its fields; typing block 3's opens it, empty.
    prova::digita(s->InputBlocco(1, R::Anno), "");
    for (const char* c : {"TPPREIMPONIB2", "TPPREDAL2", "TPPREAL2", "TPPRENSET2", "TPPRENGG2",
                          "TPPREMASS21", "TPPREGGUTI2"})
        EXPECT_TRUE(record->Campo(c)->Vuoto()) << c;
    EXPECT_FALSE(s->InputBlocco(1, R::Settimane)->isEnabled());
    prova::digita(s->InputBlocco(2, R::Anno), "2024");
    EXPECT_TRUE(s->InputBlocco(2, R::Imponibile)->isEnabled());
    EXPECT_TRUE(record->Campo("TPPREIMPONIB3")->Vuoto());
}

TEST_F(SezionePreavviso, SettimaneEImponibileDeiBlocchiAperti) {
    struct Caso {
        const char* descrizione;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<std::pair<int, std::string>> attesi;
        int blocco;  // of the first faulty control, -1 none
        R riga;
    };
    const std::string p = " (Denunce individuali - Dati retributivi - Preavviso ";
    const Caso casi[] = {
        {"52 settimane",
         {{"TPPREANNO1", "2024"}, {"TPPRENSET", "52"}, {"TPPREIMPONIB", "1000.00"}},
         {},
         -1,
         R::Anno},
        {"53 settimane",
         {{"TPPREANNO1", "2024"}, {"TPPRENSET", "53"}, {"TPPREIMPONIB", "1000.00"}},
         {{2, "N. settimane" + p + "1): valore non valido (valore massimo 52)"}},
         0,
         R::Settimane},
        {"blocco 3 senza imponibile",
         {{"TPPREANNO3", "2024"}, {"TPPRENSET3", "2"}},
         {{1, "Imponibile" + p + "3): campo obbligatorio"}},
         2,
         R::Imponibile},
        {"settimane del blocco 1 e imponibile del blocco 2",
         {{"TPPREANNO1", "2024"},
          {"TPPRENSET", "60"},
          {"TPPREIMPONIB", "1000.00"},
          {"TPPREANNO2", "2023"}},
         {{2, "N. settimane" + p + "1): valore non valido (valore massimo 52)"},
          {1, "Imponibile" + p + "2): campo obbligatorio"}},
         0,
         R::Settimane},
        {"le settimane del blocco 3 prima dell'imponibile del blocco 1",
         {{"TPPREANNO1", "2024"},
          {"TPPREANNO3", "2023"},
          {"TPPRENSET3", "60"},
          {"TPPREIMPONIB3", "800.00"}},
         {{2, "N. settimane" + p + "3): valore non valido (valore massimo 52)"},
          {1, "Imponibile" + p + "1): campo obbligatorio"}},
         2,
         R::Settimane},
        {"settimane senza anno", {{"TPPRENSET", "53"}}, {}, -1, R::Anno},
        {"blocco 3 con la sola eccedenza del massimale",
         {{"TPPREANNO3", "2024"}, {"TPPREMASS31", "2500.00"}},
         {},
         -1,
         R::Anno},
        {"blocco 3 con la sola seconda eccedenza",
         {{"TPPREANNO3", "2024"}, {"TPPREMASS32", "2500.00"}},
         {{1, "Imponibile" + p + "3): campo obbligatorio"}},
         2,
         R::Imponibile},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        SetUp();
        campi(k.valori);
        auto s = sezione();
        cValidate v;
        EXPECT_EQ(s->IUCGest_Validate(v), k.attesi.empty());
        ASSERT_EQ(v.Log().messaggi().size(), k.attesi.size());
        for (std::size_t i = 0; i < k.attesi.size(); ++i) {
            EXPECT_EQ(v.Log().messaggi()[i].livello, k.attesi[i].first);
            EXPECT_EQ(v.Log().messaggi()[i].testo, k.attesi[i].second);
        }
        EXPECT_EQ(v.ctl(), k.blocco < 0 ? nullptr : s->InputBlocco(k.blocco, k.riga));
    }
}

TEST_F(SezionePreavviso, MesePrecedenteSenzaImponibileENonControllato) {
    campi({{"TPPREANNO1", "2024"}, {"TPPRENSET", "60"}});
    auto s = sezione(1);
    for (int b = 0; b < ucDatiPart_Preavviso::BLOCCHI; ++b) {
        for (R riga : {R::Imponibile, R::Eccedenza, R::Eccedenza2})
            EXPECT_TRUE(s->InputBlocco(b, riga)->isHidden()) << b << " " << riga;
        EXPECT_FALSE(s->InputBlocco(b, R::GiorniUtili)->isHidden()) << b;
        EXPECT_FALSE(s->InputBlocco(b, R::Settimane)->isHidden()) << b;
    }
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    EXPECT_TRUE(v.Log().messaggi().empty());
    record->Campo("TPPRENGG1")->ImpostaValore("10");
    EXPECT_FALSE(s->AltriCampiCompilati(*record));
}

}  // namespace
}  // namespace kal::desk::editor
