// The foreign-work section: the checks of its six rows, the rows kept without gaps, and the
// posting of one contribution per reconciliation code, codes gone first at zero.

#include <gtest/gtest.h>

#include <array>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_estero.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {
namespace {

// Mario Rossi (first qualification "1", a blue-collar worker) in March 2024, sent to a country
// with a partial agreement.
class SezioneEstero : public ::testing::Test {
  protected:
    void SetUp() override {
        record = a.vuoto(6);
        for (const auto& [n, v] : {std::pair{"TPTR_PER", "PC"},
                                   {"TPANNO", "2024"},
                                   {"TPMESE", "3"},
                                   {"TPMATRINPS", prova::POSIZIONE},
                                   {"TPCFDIP", prova::CF},
                                   {"TPNUMELE", "1"},
                                   {"TPDATRET", "1"}})
            ASSERT_TRUE(record->Campo(n)->ImpostaValore(v)) << n;
        mtele = a.mtele();
        mtele->Campo("MTDQUAL1")->ImpostaValore("1");
    }
    void riga(int n, const char* tipo, const char* imponibile, const char* tipoImponibile,
              const char* contributo) {
        const std::string c = std::to_string(n);
        record->Campo("TPESTTIP" + c)->ImpostaValore(tipo);
        record->Campo("TPESTIMPONIB" + c)->ImpostaValore(imponibile);
        record->Campo("TPESTTIPIMP" + c)->ImpostaValore(tipoImponibile);
        record->Campo("TPESTCONEST" + c)->ImpostaValore(contributo);
    }
    std::unique_ptr<ucDatiPart_Estero> sezione() {
        auto s = std::make_unique<ucDatiPart_Estero>();
        s->ImpostaProprieta("RecordMTele", mtele.get());
        a.ospita(*s, *record);
        return s;
    }

    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> record, mtele;
};

TEST_F(SezioneEstero, ControlliDelleRighe) {
    struct Caso {
        const char* descrizione;
        std::vector<std::array<const char*, 4>> righe;
        std::vector<std::pair<int, std::string>> attesi;
        const char* macro;
    };
    const std::string s = " (Denunce individuali - Dati retributivi - Estero)";
    const Caso casi[] = {
        {"nessuna riga", {}, {}, ""},
        {"tipo 03 alla riga 2",
         {{"04", "1500.00", "E", "22.50"}, {"03", "1500.00", "E", "10.00"}},
         {{2, "Tipo contribuzione" + s + "(riga 2): valore non valido"}},
         "TPESTTIP2"},
        {"tipo imponibile mancante",
         {{"06", "1500.00", "", "3.00"}},
         {{2, "Tipo imponibile" + s + "(riga 1): campo obbligatorio"}},
         "TPESTTIPIMP1"},
        {"imponibile mancante",
         {{"07", "", "", "12.00"}},
         {{2, "Tipo imponibile" + s + "(riga 1): campo obbligatorio"},
          {1, "Imponibile" + s + ": campo obbligatorio"}},
         "TPESTTIPIMP1"},
        {"contributo mancante",
         {{"04", "1500.00", "C", ""}},
         {{1, "Contributo" + s + ": campo obbligatorio"}},
         "TPESTCONEST1"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        SetUp();
        for (std::size_t i = 0; i < k.righe.size(); ++i)
            riga(static_cast<int>(i + 1), k.righe[i][0], k.righe[i][1], k.righe[i][2],
                 k.righe[i][3]);
        auto sez = sezione();
        cValidate v;
        EXPECT_EQ(sez->IUCGest_Validate(v), k.attesi.empty());
        ASSERT_EQ(v.Log().messaggi().size(), k.attesi.size());
        for (std::size_t i = 0; i < k.attesi.size(); ++i) {
            EXPECT_EQ(v.Log().messaggi()[i].livello, k.attesi[i].first);
            EXPECT_EQ(v.Log().messaggi()[i].testo, k.attesi[i].second);
        }
        EXPECT_EQ(v.Macro(), k.macro);
        EXPECT_EQ(v.ctl(), k.attesi.empty() ? nullptr : static_cast<QWidget*>(sez->Griglia()));
        if (!k.attesi.empty()) {
            EXPECT_TRUE(a.ospite->poste.empty()) << "nothing posted";
        }
    }
}

TEST_F(SezioneEstero, UnCodiceDiQuadraturaPerTipoEImponibile) {
    // Unemployment insurance (04) on the actual pay (E) in two rows, 10.00 and 5.00: one code
    // "104E" with 15.00; the family allowance fund (07) on the conventional pay, 20.00.
    riga(1, "04", "1500.00", "E", "10.00");
    riga(2, "07", "1500.00", "C", "20.00");
    riga(3, "04", "750.00", "E", "5.00");
    auto s = sezione();
    cValidate v;
    ASSERT_TRUE(s->IUCGest_Validate(v));
    const auto& poste = a.ospite->poste;
    ASSERT_EQ(poste.size(), 3u);
    EXPECT_EQ(poste[0].causale, "104E");
    EXPECT_EQ(poste[0].coppia, "TPESTCODTMP|TPESTCONEST1");
    EXPECT_EQ(poste[0].importo, "15.00");
    EXPECT_FALSE(poste[0].elimina);
    EXPECT_EQ(poste[1].causale, "107C");
    EXPECT_EQ(poste[1].importo, "20.00");
    EXPECT_EQ(poste[2].coppia, "") << "the balancing recomputed once";
    EXPECT_EQ(record->Campo("TPESTCONEST1")->Valore(), "10.00") << "the rows stay as typed";

    // Row 2 removed: its code goes to zero before the codes still there are posted again.
    a.ospite->poste.clear();
    riga(2, "", "", "", "");
    s->sbCompattaRigheGriglia(2);
    cValidate v2;
    ASSERT_TRUE(s->IUCGest_Validate(v2));
    ASSERT_EQ(a.ospite->poste.size(), 3u);
    EXPECT_EQ(a.ospite->poste[0].causale, "107C");
    EXPECT_TRUE(a.ospite->poste[0].elimina);
    EXPECT_EQ(a.ospite->poste[1].causale, "104E");
    EXPECT_EQ(a.ospite->poste[1].importo, "15.00");
}

TEST_F(SezioneEstero, F5SuiTipiOffreLaLoroLista) {
    prova::SceltaCodice scelta("07");
    auto s = sezione();
    ui::KalSpread& g = *s->Griglia();
    prova::premiF5(g, 0, 0);
    EXPECT_EQ(record->Campo("TPESTTIP1")->Valore(), "07");
    EXPECT_TRUE(g.item(0, 1)->flags() & Qt::ItemIsEnabled) << "the row opens";
    // The taxable amount offers no list.
    prova::premiF5(g, 0, 1);
    EXPECT_EQ(scelta.titoli.size(), 1u);
}

TEST_F(SezioneEstero, RigheSenzaVuotiECelleAperteDallAlto) {
    riga(1, "04", "1500.00", "E", "10.00");
    riga(2, "05", "1500.00", "E", "4.50");
    riga(3, "06", "1500.00", "E", "3.00");
    riga(4, "08", "", "", "7.00");
    auto s = sezione();
    ui::KalSpread* g = s->Griglia();
    auto aperta = [g](int colonna, int riga) {
        return (g->item(riga - 1, colonna - 1)->flags() & Qt::ItemIsEnabled) != 0;
    };
    EXPECT_FALSE(aperta(3, 4)) << "no taxable type without a taxable amount";
    EXPECT_TRUE(aperta(4, 4));
    EXPECT_TRUE(aperta(1, 5));
    EXPECT_FALSE(aperta(1, 6));
    riga(2, "", "1500.00", "E", "4.50");
    s->sbCompattaRigheGriglia(2);
    s->sbAbilitaCelleGriglia();
    EXPECT_EQ(record->Campo("TPESTTIP2")->Valore(), "06");
    EXPECT_EQ(record->Campo("TPESTTIP3")->Valore(), "08");
    EXPECT_TRUE(record->Campo("TPESTTIP4")->Vuoto());
    EXPECT_TRUE(record->Campo("TPESTCONEST6")->Vuoto());
    EXPECT_FALSE(aperta(1, 5));
}

}  // namespace
}  // namespace kal::desk::editor
