// The atypical contribution section: "Al" open only with "Dal", the date order, what a period
// asks for in the order the fields stand, and the contribution changed only through the detail of
// its reconciliation lines.

#include <gtest/gtest.h>

#include <QPushButton>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_atipica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

using I = ucDatiPart_Atipica::Input;

// Mario Rossi's special-data record of March 2024.
class SezioneAtipica : public ::testing::Test {
  protected:
    void SetUp() override {
        teleP = a.teleP();
        mtele = a.mtele();
    }
    void TearDown() override { finestreSezioni().dettaglioMappatura = {}; }
    // The period's days of March 2024, 0 for none.
    void periodo(int dal, int al) {
        if (dal > 0) teleP->Campo("TPCADAL")->ImpostaIntero(core::numeroGiorno(2024, 3, dal));
        if (al > 0) teleP->Campo("TPCAAL")->ImpostaIntero(core::numeroGiorno(2024, 3, al));
    }
    std::unique_ptr<ucDatiPart_Atipica> sezione() {
        auto s = std::make_unique<ucDatiPart_Atipica>();
        EXPECT_TRUE(s->ImpostaProprieta("RecordMTele", mtele.get()));
        a.ospita(*s, *teleP);
        return s;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> teleP, mtele;
};

TEST_F(SezioneAtipica, IlNodoDelMeseFaLaSezioneEAlSoloConDal) {
    auto creata = creaSezione(fnClasseSezione("DatiPart_Atipica_C"));
    EXPECT_NE(dynamic_cast<ucDatiPart_Atipica*>(creata.get()), nullptr);
    // A record with "Al" but no "Dal": at show "Al" is emptied and closed, and that is no change.
    periodo(0, 29);
    auto s = sezione();
    EXPECT_TRUE(teleP->Campo("TPCAAL")->Vuoto());
    EXPECT_FALSE(teleP->IsChanged());
    EXPECT_FALSE(s->KalInput(I::Al)->isEnabled());
    prova::digita(s->KalInput(I::Dal), "04/03/2024");
    EXPECT_TRUE(s->KalInput(I::Al)->isEnabled());
    EXPECT_FALSE(s->AltriCampiCompilati(*teleP));
}

TEST_F(SezioneAtipica, OrdineDelleDateEDatiDelPeriodo) {
    const std::string p = " (Denunce individuali - Dati retributivi - Atipica): ";
    struct Caso {
        const char* descrizione;
        int dal, al;
        bool settimane, imponibile, contributo;
        std::vector<std::pair<int, std::string>> attesi;
        QWidget* (*primo)(ucDatiPart_Atipica&);
    };
    const auto nessuno = [](ucDatiPart_Atipica&) -> QWidget* { return nullptr; };
    const auto al = [](ucDatiPart_Atipica& s) -> QWidget* { return s.KalInput(I::Al); };
    const Caso casi[] = {
        {"senza Dal nulla e' richiesto", 0, 0, true, true, true, {}, nessuno},
        {"Al uguale a Dal", 4, 4, true, true, true, {}, nessuno},
        {"Al il giorno prima di Dal",
         5,
         4,
         true,
         true,
         true,
         {{2, "Al" + p + "data non valida"}},
         al},
        {"Dal soltanto",
         4,
         0,
         false,
         false,
         false,
         {{1, "Al" + p + "campo obbligatorio"},
          {1, "N. settimane" + p + "campo obbligatorio"},
          {1, "Imponibile" + p + "campo obbligatorio"},
          {1, "Contributo" + p + "campo obbligatorio"}},
         al},
        {"manca il solo contributo",
         4,
         29,
         true,
         true,
         false,
         {{1, "Contributo" + p + "campo obbligatorio"}},
         [](ucDatiPart_Atipica& s) -> QWidget* { return s.cmdDettaglio(0); }},
        {"date invertite e settimane mancanti",
         29,
         4,
         false,
         true,
         true,
         {{2, "Al" + p + "data non valida"}, {1, "N. settimane" + p + "campo obbligatorio"}},
         al},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        SetUp();
        periodo(k.dal, k.al);
        if (k.settimane) teleP->Campo("TPCASETT")->ImpostaValore("4");
        if (k.imponibile) teleP->Campo("TPCAIMPONIB")->ImpostaValore("3200");
        if (k.contributo) teleP->Campo("TPCACONTR")->ImpostaValore("123.45");
        auto s = sezione();
        cValidate v;
        EXPECT_EQ(s->IUCGest_Validate(v), k.attesi.empty());
        ASSERT_EQ(v.Log().messaggi().size(), k.attesi.size());
        for (std::size_t i = 0; i < k.attesi.size(); ++i) {
            EXPECT_EQ(v.Log().messaggi()[i].livello, k.attesi[i].first);
            EXPECT_EQ(v.Log().messaggi()[i].testo, k.attesi[i].second);
        }
        EXPECT_EQ(v.ctl(), k.primo(*s));
    }
}

TEST_F(SezioneAtipica, IlContributoDalleRigheDiQuadratura) {
    for (const bool conferma : {true, false}) {
        SCOPED_TRACE(conferma);
        SetUp();
        a.ospite->ricalcoli = 0;
        auto s = sezione();
        const core::Dec importo = *core::Dec::daTesto("123.45");
        int aperture = 0;
        finestreSezioni().dettaglioMappatura = [&](const DettaglioMappatura& d,
                                                   std::string& totale) {
            ++aperture;
            EXPECT_EQ(d.codiceMappatura, 102);
            EXPECT_EQ(d.anno, 2024);
            EXPECT_EQ(d.mese, 3);
            EXPECT_EQ(d.codiceFiscale, prova::CF);
            EXPECT_EQ(d.recordMTele, mtele.get());
            totale.assign(7, '\0');
            importo.salva(totale.data(), 7);
            return conferma;
        };
        s->KeyUp(112, Qt::ControlModifier);
        EXPECT_EQ(aperture, 1);
        if (conferma) {
            EXPECT_EQ(teleP->Campo("TPCACONTR")->Decimale(), importo);
            EXPECT_EQ(a.ospite->ricalcoli, 1);
        } else {
            EXPECT_TRUE(teleP->Campo("TPCACONTR")->Vuoto());
            EXPECT_EQ(a.ospite->ricalcoli, 0);
        }
    }
}

}  // namespace
}  // namespace kal::desk::editor
