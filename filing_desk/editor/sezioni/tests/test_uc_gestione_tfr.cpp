// Where a worker's severance pay goes: the codes of the choice, of the enrolments and of the quota
// checked against their lists, each contribution row with an amount needing its contribution
// type of mapping 125, a changed contribution recovery stopping the save with its reminder, and a
// clean check posting one amount per contribution type (the rows of a type summed) and zero for a
// type that left the rows.

#include <gtest/gtest.h>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_gestione_tfr.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"

namespace kal::desk::editor {
namespace {

using Attesi = std::vector<std::pair<int, std::string>>;

class SezioneTfr : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* codice : {"TF01", "TF02", "TF03"})
            testing::aggiungiRecord("/usr/pag/base/codm10",
                                    testing::codiceDM10(codice, MAPPATURA_TIPI_CONTRIBUTO_TFR));
        testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10("M100", 116));
    }
    // The worker's special-data record of March 2024 with the fields given, in the section.
    std::unique_ptr<ucGestioneTFR> sezione(
        std::initializer_list<std::pair<const char*, const char*>> campi) {
        teleP = a.teleP();
        for (const auto& [campo, valore] : campi)
            EXPECT_TRUE(teleP->Campo(campo)->ImpostaValore(valore)) << campo;
        auto s = std::make_unique<ucGestioneTFR>();
        a.ospita(*s, *teleP);
        return s;
    }
    static Attesi messaggi(const cValidate& v) {
        Attesi m;
        for (const auto& voce : v.Log().messaggi())
            m.emplace_back(voce.livello, voce.testo);
        return m;
    }

    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> teleP;
};

TEST_F(SezioneTfr, CodiciERigheDiContribuzione) {
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<const char*, const char*>> campi;
        Attesi attesi;
        const char* macro;
    };
    const Caso casi[] = {
        {"codici validi",
         {{"TPTFRTIPSCE", "T1"},
          {"TPTFRISCPREVOBB", "P93"},
          {"TPTFRISCPREVCOM", "NO"},
          {"TPTFRTIPQUO", "QTFR"},
          {"TPTFRIMPPRE", "120.00"},
          {"TPTFRTIPIMP1", "TF01"}},
         {},
         ""},
        {"codici fuori lista",
         {{"TPTFRTIPSCE", "T3"},
          {"TPTFRISCPREVOBB", "A94"},
          {"TPTFRISCPREVCOM", "S3"},
          {"TPTFRTIPQUO", "QVAR"}},
         {{1, "Tipo scelta (Denunce individuali - Gestione TFR): valore non valido"},
          {1, "Iscrizione previdenza obbligatoria (Denunce individuali - Gestione TFR): valore "
              "non valido"},
          {1, "Iscrizione previdenza complementare (Denunce individuali - Gestione TFR): valore "
              "non valido"},
          {1, "Tipo quota (Denunce individuali - Gestione TFR): valore non valido"}},
         ""},
        // A type without an amount is not checked; an amount needs a type of mapping 125.
        {"righe",
         {{"TPTFRTIPIMP1", "ZZ99"},
          {"TPTFRIMPPRE2", "35.00"},
          {"TPTFRIMPPRE3", "10.00"},
          {"TPTFRTIPIMP3", "M100"}},
         {{2, "Tipo imp. (Denunce individuali - Gestione TFR)(riga 2): campo obbligatorio"},
          {2, "Tipo imp. (Denunce individuali - Gestione TFR)(riga 3): valore non valido"}},
         "TPTFRTIPIMP2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = sezione(c.campi);
        cValidate v;
        EXPECT_EQ(s->IUCGest_Validate(v), c.attesi.empty());
        EXPECT_EQ(messaggi(v), c.attesi);
        EXPECT_EQ(v.Macro(), c.macro);
    }
    // Letters typed into a code input become upper case.
    auto s = sezione({});
    prova::digita(s->KalInput(0), "sa");
    EXPECT_EQ(teleP->Campo("TPTFRTIPSCE")->Valore(), "SA");
    // The lists carry their title and header line.
    ui::VistaStatica lista;
    ucGestioneTFR::sbCaricaVistaCodiciTFR("TPTFRISCPREVOBB", lista);
    EXPECT_EQ(lista.titolo(), "Iscrizione previdenza obbligatoria");
    EXPECT_TRUE(lista.ContieneCodice("A93"));
    EXPECT_FALSE(lista.ContieneCodice("T1"));
}

TEST_F(SezioneTfr, RecuperoContribuzioneCambiato) {
    struct Caso {
        const char* ora;
        const char* prima;
    };
    for (const Caso& c : {Caso{"40.00", "Si sta inserendo/modificando"},
                          Caso{"", "Si sta eliminando"}}) {
        SCOPED_TRACE(c.ora);
        auto s = sezione({{"TPTFRRECCON", "25.00"},
                          {"TPTFRIMPPRE", "120.00"},
                          {"TPTFRTIPIMP1", "TF01"}});
        a.ospite->poste.clear();
        teleP->Campo("TPTFRRECCON")->ImpostaValore(c.ora);
        cValidate v;
        EXPECT_FALSE(s->IUCGest_Validate(v));
        ASSERT_EQ(v.Log().messaggi().size(), 1u);
        EXPECT_EQ(v.Log().messaggi()[0].livello, 3);
        EXPECT_EQ(v.Log().messaggi()[0].testo,
                  std::string(c.prima) +
                      " una causale presente sia nella Denuncia aziendale - Recuperi fondo "
                      "tesoreria che nella sezione Denuncia individuale - Gestione TFR - Recupero "
                      "contribuzione.\r\nRicordarsi di effettuare la modifica in entrambe le "
                      "sezioni.");
        EXPECT_TRUE(a.ospite->poste.empty());
        // Back to its value at show, the save goes through.
        teleP->Campo("TPTFRRECCON")->ImpostaValore("25.00");
        cValidate dopo;
        EXPECT_TRUE(s->IUCGest_Validate(dopo));
    }
}

TEST_F(SezioneTfr, TipiDiContributoPostati) {
    // TF01 on rows 1 and 3 (100.00 + 20.00 = 120.00), TF02 on row 2 (30.00).
    auto s = sezione({{"TPTFRIMPPRE", "100.00"},
                      {"TPTFRTIPIMP1", "TF01"},
                      {"TPTFRIMPPRE2", "30.00"},
                      {"TPTFRTIPIMP2", "TF02"},
                      {"TPTFRIMPPRE3", "20.00"},
                      {"TPTFRTIPIMP3", "TF01"}});
    cValidate v;
    ASSERT_TRUE(s->IUCGest_Validate(v));
    auto& poste = a.ospite->poste;
    ASSERT_EQ(poste.size(), 2u);
    EXPECT_EQ(poste[0].coppia, "TPTFRTIPIMP1|TPTFRIMPPRE");
    EXPECT_EQ(poste[0].causale, "TF01");
    EXPECT_EQ(poste[0].importo, "120.00000");
    EXPECT_EQ(poste[1].coppia, "TPTFRTIPIMP2|TPTFRIMPPRE2");
    EXPECT_EQ(poste[1].importo, "30.00000");
    EXPECT_EQ(a.ospite->ricalcoli, 1);
    // The record keeps its three rows.
    EXPECT_EQ(teleP->Campo("TPTFRTIPIMP3")->Valore(), "TF01");
    // TF02 leaves the rows for TF03: it is posted with its last amount to be removed, then TF01
    // (now 150.00 alone) and TF03.
    poste.clear();
    for (const auto& [campo, valore] : {std::pair{"TPTFRIMPPRE", "150.00"},
                                        {"TPTFRIMPPRE2", "10.00"},
                                        {"TPTFRTIPIMP2", "TF03"},
                                        {"TPTFRIMPPRE3", ""},
                                        {"TPTFRTIPIMP3", ""}})
        teleP->Campo(campo)->ImpostaValore(valore);
    cValidate dopo;
    ASSERT_TRUE(s->IUCGest_Validate(dopo));
    ASSERT_EQ(poste.size(), 3u);
    EXPECT_EQ(poste[0].causale, "TF02");
    EXPECT_TRUE(poste[0].elimina);
    EXPECT_EQ(poste[1].causale, "TF01");
    EXPECT_EQ(poste[1].importo, "150.00000");
    EXPECT_FALSE(poste[1].elimina);
    EXPECT_EQ(poste[2].causale, "TF03");
    EXPECT_EQ(poste[2].importo, "10.00000");
    EXPECT_EQ(a.ospite->ricalcoli, 2);
}

}  // namespace
}  // namespace kal::desk::editor
