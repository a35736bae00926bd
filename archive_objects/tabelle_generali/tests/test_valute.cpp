// The currencies on a fixture "valuta": coded fields, loads bounded by key (none on key 2), the
// first and last header, and the view only when named.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/tabelle_generali/valute.hpp"
#include "platform/descriptors/uniarc01/valute.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

TEST(Valute, CampiCaricamentiEPrimoUltimo) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.dati() + "/Base/valuta";
    std::filesystem::create_directories(env::percorsoReale(radice.dati() + "/Base"));
    const auto& t = pds::uniarc01::valute::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
    cUniBusVALUTATestata v;
    EXPECT_EQ(v.GetNomeArchivio(), "valuta");
    EXPECT_EQ(v.FindFirstLast(), 1);
    ASSERT_GE(v.OpenArchivio(3, 1, 0), 0);
    struct Valuta {
        const char* codice;
        const char* nome;
        int tipo;
    };
    for (const Valuta& x : {Valuta{"CHF", "Franco svizzero", 3}, Valuta{"EUR", "Euro", 1},
                            Valuta{"USD", "Dollaro USA", 3}}) {
        v.SetDefault(true);
        v.SetKey0(1, x.codice);
        v.ImpostaFldDenominazione(x.nome);
        v.ImpostaFldTipoValuta(x.tipo);
        ASSERT_EQ(v.Save(2), 0);
    }
    EXPECT_EQ(v.FldTipoRecord(), 1);
    v.ImpostaFldTipoValuta(7);
    EXPECT_EQ(v.Record()->Campo("VAL1TIPOVALUTA")->Valore(), "");
    EXPECT_EQ(v.FldTipoValuta(), 0);
    v.ImpostaFldTipoRecord(5);
    EXPECT_EQ(v.FldTipoRecord(), 0);

    v.SetKey0(1, "");
    v.SetKey0(1, "EUR", 0, true);
    EXPECT_EQ(v.Load("", true, true), 0);
    std::vector<std::string> presi;
    for (const auto& i : *v.Items())
        presi.push_back(i->Key());
    EXPECT_EQ(presi, (std::vector<std::string>{"K|CHF", "K|EUR"}));
    v.CloseArchivio();
    // A filtered load on key 2 takes nothing.
    ASSERT_GE(v.OpenArchivio(1, 1, 2), 0);
    v.Record()->Svuota();
    EXPECT_EQ(v.Load("", true, true), 1);
    EXPECT_EQ(v.Load("", true, false), 0);
    v.CloseArchivio();

    EXPECT_EQ(v.FindFirstLast(false), 0);
    EXPECT_EQ(v.FldCodice(), "CHF");
    EXPECT_EQ(v.FindFirstLast(true), 0);
    EXPECT_EQ(v.FldCodice(), "USD");
    EXPECT_TRUE(v.IsArchivioClosed());
    // No view without its name.
    EXPECT_EQ(v.Vista(), 0);
    EXPECT_EQ(v.FldCodice(), "USD");
    EXPECT_EQ(v.Error()->ErrorCount(), 0);
}

}  // namespace
}  // namespace kal::archivi
