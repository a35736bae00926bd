// The data-import definitions: the code tables and the fields two properties share, the
// descriptions, the operation stored as text, the buffer cut to the layout, and the numbering of
// the users' import definitions per module.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/tabelle_generali/definizioni_acquisizione.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

TEST(DefinizioniAcquisizione, CampiECodici) {
    testing::RadiceTemporanea radice;
    cUniBusSPEACQ s;
    s.SetDefault(true);
    EXPECT_EQ(s.FldTipoRecord(), "A");
    s.ImpostaFldTipoFile(5);
    EXPECT_EQ(s.FldTipoFile(), 5);
    s.ImpostaFldTipoFile(6);
    EXPECT_EQ(s.FldTipoFile(), 0);
    EXPECT_EQ(cUniBusSPEACQ::GetEnumTipoFile("t"), 0);
    s.ImpostaFldTipoFile(2);
    EXPECT_EQ(s.FldTipoFileDescrizione(), "File di testo con delimitatore");
    EXPECT_EQ(s.FldTipoFileDescrizione(0, true), "");
    EXPECT_EQ(s.FldTipoFileDescrizione(0, false, true), "File di testo con delimitatore");
    s.ImpostaFldTipoDelimitatore(2);
    EXPECT_EQ(s.FldTipoDelimitatoreDescrizione(), "Punto e virgola");
    s.ImpostaFldTipoDelimitatore(9);
    EXPECT_EQ(s.FldTipoDelimitatore(), 9);
    EXPECT_EQ(cUniBusSPEACQ::GetValueDelimitatore(9), "");
    EXPECT_EQ(cUniBusSPEACQ::GetValueDelimitatore(1), "\t");

    // Identifier kind and rule kind share one field with codes that do not overlap.
    s.ImpostaFldIdentificativoTipo(3);
    EXPECT_EQ(s.FldIdentificativoTipo(), 3);
    EXPECT_EQ(s.FldTipoRegola(), 0);
    s.ImpostaFldTipoRegola(2);
    EXPECT_EQ(s.FldIdentificativoTipo(), 0);
    EXPECT_EQ(s.FldTipoRegolaDescrizione(2, false, true), "ESCLUSIONE");
    EXPECT_EQ(s.FldTipoRegolaDescrizione(3), "");
    EXPECT_EQ(s.FldIdentificativoTipoDescrizione(4, true), "Fissa");
    s.ImpostaFldColonna("C");
    EXPECT_EQ(s.FldIdentificativoColonna(), "C");
    s.ImpostaFldPathFile("/srv/import/movimenti.csv");
    EXPECT_EQ(s.FldValoreCampoSoftwareEsterni(), "/srv/import/movimenti.csv");
    s.ImpostaFldTipoField(3);
    s.ImpostaFldTipoFieldVastra(8);
    EXPECT_EQ(s.FldTipoField(), 3);
    EXPECT_EQ(s.FldTipoFieldVastra(), 8);
    s.ImpostaFldMultilinea(true);
    EXPECT_TRUE(s.FldMultilinea());
    s.ImpostaFldMultilinea(false);
    EXPECT_FALSE(s.FldMultilinea());

    s.ImpostaFldOperazione(0);
    EXPECT_EQ(s.FldOperazione(), 0);
    s.ImpostaFldOperazione(12);
    EXPECT_EQ(s.FldOperazione(), 12);
    s.ImpostaFldOperazione(-3);
    EXPECT_EQ(s.FldOperazione(), -3);

    EXPECT_EQ(cUniBusSPEACQ::GetValoriDescFormatoData(),
              "gg_mm_aaaa;1|gg_mm_aa;2|ggmmaaaa;3|ggmmaa;4|aaaa_mm_gg;5|aa_mm_gg;6|aaaammgg;7|"
              "aammgg;8|");
    // The buffer ends with the last field of the layout.
    const auto& ultimo = pds::uniarc01::definizioni_acquisizione::SPEACQTIPOVERT;
    EXPECT_EQ(s.Buffer().size(), static_cast<std::size_t>(ultimo.offset + ultimo.lunghezza));
    EXPECT_EQ(s.GetItemKey("CONT", 2001, "S", 1, 2, 3, 4, 5), "K|CONT|2001|S|1|2|3|4|5");
    EXPECT_EQ(s.IsValid(0), 0);
}

TEST(DefinizioniAcquisizione, CodiceDellaSpecificaUtente) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.dati() + "/Base/SpeAcq";
    struct Riga {
        const char* modulo;
        int32_t codice;
        const char* tipo;
    };
    struct Caso {
        const char* nome;
        std::vector<Riga> righe;
        const char* modulo;
        int32_t atteso;
    };
    const Caso casi[] = {
        {"vuoto", {}, "CONT", 2001},
        {"solo di sistema", {{"CONT", 15, "A"}, {"CONT", 2000, "A"}}, "CONT", 2001},
        {"utente con associazioni",
         {{"CONT", 2001, "A"}, {"CONT", 2007, "S"}, {"MAG", 2050, "A"}},
         "CONT",
         2008},
        {"altro modulo dopo", {{"CONT", 2003, "A"}, {"MAG", 2100, "A"}}, "CONT", 2004},
        {"ultimo modulo", {{"CONT", 2003, "A"}, {"MAG", 2100, "A"}}, "MAG", 2101},
        {"maiuscole contano", {{"CONT", 2003, "A"}}, "cont", 2001},
        {"nessun codice rimasto", {{"CONT", 9999, "A"}}, "CONT", -2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::filesystem::create_directories(
            std::filesystem::path(env::percorsoReale(percorso)).parent_path());
        std::filesystem::remove(env::percorsoReale(percorso) + ".dat");
        std::filesystem::remove(env::percorsoReale(percorso) + ".idx");
        const auto& t = pds::uniarc01::definizioni_acquisizione::tracciato;
        const auto chiavi = pds::descrizioniChiavi(t);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
        {
            cUniBusSPEACQ s;
            ASSERT_GE(s.OpenArchivio(3, 1, 0), 0);
            for (const auto& r : c.righe) {
                s.SetDefault(true);
                s.SetKey0(r.modulo, r.codice, r.tipo, 0, 0, 0, 0, 0, false);
                ASSERT_EQ(s.Save(2), 0);
            }
        }
        cUniBusSPEACQ s;
        EXPECT_EQ(s.GetNextCodiceSpecifica(c.modulo), c.atteso);
        EXPECT_TRUE(s.IsArchivioClosed());
        EXPECT_EQ(s.Error()->ErrorCount(), 0);
    }
}

}  // namespace
}  // namespace kal::archivi
