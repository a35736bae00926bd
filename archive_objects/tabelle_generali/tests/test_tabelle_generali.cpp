// The general tables on fixture "TabGen" and "Unita": the archive by table, the row of a code or
// of an alphanumeric code and year, the last code, the description required, item keys.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/base/codici_tabelle_generali.hpp"
#include "archive_objects/base/vista.hpp"
#include "archive_objects/tabelle_generali/tabelle_generali.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

void costruisci(const std::string& percorso) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto& t = pds::uniarc01::tabelle_generali::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

TEST(TabelleGenerali, RigheCodiciEArchivi) {
    testing::RadiceTemporanea radice;
    costruisci(radice.dati() + "/Base/TabGen");
    costruisci(radice.dati() + "/Base/Unita");
    cUniBusTabGen t;
    EXPECT_EQ(t.GetPathArchivio(), radice.dati() + "/Base/TabGen");
    t.ImpostaTipoTabella(5);
    EXPECT_EQ(t.GetPathArchivio(), radice.dati() + "/Base/Unita");
    EXPECT_EQ(t.GetNomeArchivio(), "TabGen");
    EXPECT_EQ(cUniBusTabGen::TipoRecord(4), "CM");
    EXPECT_EQ(cUniBusTabGen::TipoRecord(10), "");
    EXPECT_EQ(fnDescrizioneTipoTabella(5), "Unita' di misura");
    EXPECT_EQ(t.GetLastCodice(), 0);

    t.ImpostaTipoTabella(4);
    ASSERT_GE(t.OpenArchivio(3, 1, 0), 0);
    struct Riga {
        int32_t anno, codice;
        const char* alfa;
        const char* descrizione;
    };
    for (const Riga& r : {Riga{2024, 1, "A", "Autonomo occasionale"},
                          Riga{2024, 2, "M", "Provvigioni non abituali"},
                          Riga{2023, 1, "A", "Autonomo occasionale 2023"}}) {
        t.SetDefault(true);
        t.SetKey0(t.TipoRecord(4), r.anno, r.codice);
        t.ImpostaFldCodiceAlfanumerico(r.alfa);
        t.ImpostaFldDescrizione(r.descrizione);
        ASSERT_EQ(t.IsValid(0), 0);
        ASSERT_EQ(t.Save(2), 0);
    }
    t.CloseArchivio();
    EXPECT_EQ(t.ReadTabella(2, "", 2024), 0);
    EXPECT_EQ(t.FldDescrizione(), "Provvigioni non abituali");
    EXPECT_EQ(t.ReadTabella(0, "A", 2023), 0);
    EXPECT_EQ(t.FldDescrizione(), "Autonomo occasionale 2023");
    EXPECT_EQ(t.ReadTabella(3, "", 2024), 1);
    EXPECT_TRUE(t.IsArchivioClosed());
    EXPECT_EQ(t.GetLastCodice(true), 2);
    EXPECT_EQ(t.FldCodice(), 2);
    EXPECT_EQ(t.GetItemKey(), "K|CM|2024|2");
    t.ImpostaFldDescrizione("");
    EXPECT_EQ(t.IsValid(0), 1);
    EXPECT_EQ(t.Messages()->Item(0)->Testo(), "Campo 'Descrizione' non valorizzato.");
    EXPECT_EQ(t.IsValid(1), 0);
    EXPECT_EQ(t.GetPdsNameVista(3, true), "UnitagV0.x");
    // The view of the payment causals of 2024: the filter record hands the table and its year.
    std::string visto, titolo;
    int colonna = -1;
    impostaServizioVista([&](const std::string&, std::string& buffer, const std::string&, int,
                             const ImpostazioneVista& impostazione) {
        visto = buffer;
        titolo = impostazione.titolo;
        colonna = impostazione.colonnaDefinizione;
        return 0;
    });
    t.ImpostaAnnoTabella(2024);
    EXPECT_EQ(t.Vista(1), 0);
    EXPECT_EQ(titolo, "Causali Pagamento");
    EXPECT_EQ(colonna, 0);
    // The extended view shows the definition's third column alone, and its answer is not used.
    EXPECT_EQ(t.Vista(3), 0);
    EXPECT_EQ(colonna, 3);
    EXPECT_EQ(t.Vista(1), 0);
    toolbox::AISRecord letto(pds::uniarc01::tabelle_generali::tracciato);
    letto.ImpostaBuffer(visto);
    EXPECT_EQ(letto.Campo("TABGENFILTROTAB")->Valore(), "CM");
    EXPECT_EQ(letto.Campo("TABGENFILTROANN")->Intero(), 2024);
    impostaServizioVista({});
    EXPECT_EQ(t.Error()->ErrorCount(), 0);
}

}  // namespace
}  // namespace kal::archivi
