// The payment terms on a temporary installation: coded fields, keys and item keys, the term of a
// code, the first and last term.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/pagamenti_banche/pagamenti.hpp"
#include "platform/descriptors/uniarc01/pagamenti.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace fs = std::filesystem;

class Pagamenti : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        const std::string percorso = cUniBusPagamenti().GetPathArchivio(false);
        fs::create_directories(fs::path(env::percorsoReale(percorso)).parent_path());
        const auto& t = pds::uniarc01::pagamenti::tracciato;
        const auto chiavi = pds::descrizioniChiavi(t);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
    }
    void salva(std::initializer_list<std::pair<int, const char*>> termini) {
        cUniBusPagamenti p;
        ASSERT_GE(p.OpenArchivio(3, 1, 0), 0);
        for (const auto& [codice, descrizione] : termini) {
            p.SetDefault(true);
            p.SetKey0("P", codice);
            p.ImpostaFldDenominazione(descrizione);
            ASSERT_EQ(p.Save(2), 0) << codice;
        }
    }
    testing::RadiceTemporanea radice;
};

TEST_F(Pagamenti, CampiCodificati) {
    cUniBusPagamenti p;
    EXPECT_EQ(cUniBusPagamenti::FldDecodificaTipoPagamento(0), "");
    EXPECT_EQ(cUniBusPagamenti::FldDecodificaTipoPagamento(8), "");
    EXPECT_EQ(cUniBusPagamenti::FldDecodificaTipoPagamento(3), "Tratte");
    EXPECT_EQ(cUniBusPagamenti::FldDecodificaTipoPagamento(5), "Contante");
    struct Caso {
        int scritto, letto;
    };
    for (const Caso c : {Caso{1, 1}, {3, 1}, {2, 2}, {64, 64}, {128, 1}}) {
        p.ImpostaFldTipoScadenza(c.scritto);
        EXPECT_EQ(p.FldTipoScadenza(), c.letto) << c.scritto;
    }
    p.ImpostaFldDecorrenza(8);
    EXPECT_EQ(p.FldDecorrenza(), 0);
    p.ImpostaFldDecorrenza(4);
    EXPECT_EQ(p.FldDecorrenza(), 4);
    p.ImpostaFldAddebitoImposta(2);
    EXPECT_EQ(p.FldAddebitoImposta(), 2);
    p.ImpostaFldRatePersonalizzate(true);
    EXPECT_TRUE(p.FldRatePersonalizzate());
    p.ImpostaFldRatePersonalizzate(false);
    EXPECT_FALSE(p.FldRatePersonalizzate());
    p.ImpostaFldTipologiaPagamentoXML("TP02");
    p.ImpostaFldModalitaPagamentoXML("MP05");
    EXPECT_EQ(p.FldModalitaPagamentoXML(), "MP05");
    p.ImpostaFldCodice(12);
    EXPECT_EQ(p.GetItemKey(), "K|12");
    EXPECT_EQ(p.GetItemKey("7"), "K|7");
}

TEST_F(Pagamenti, TermineDelCodiceEPrimoEUltimo) {
    cUniBusPagamenti p;
    EXPECT_EQ(p.FindFirstLast(false), 1);
    EXPECT_EQ(p.FindFirstLast(true), 1);
    salva({{30, "RIMESSA DIRETTA 30 GG"}, {5, "RI.BA. 30/60 GG DF FM"}, {60, "BONIFICO 60 GG"}});
    EXPECT_EQ(p.ReadPagamento(5), 0);
    EXPECT_EQ(p.FldDenominazione(), "RI.BA. 30/60 GG DF FM");
    EXPECT_EQ(p.ReadPagamento(6), 1);
    EXPECT_TRUE(p.IsArchivioClosed());
    p.ImpostaOttimizzaCicli(true);
    EXPECT_EQ(p.ReadPagamento(30), 0);
    EXPECT_FALSE(p.IsArchivioClosed()) << "kept open between calls";
    p.ImpostaOttimizzaCicli(false);
    p.CloseArchivio();
    EXPECT_EQ(p.FindFirstLast(false), 0);
    EXPECT_EQ(p.FldCodice(), 5);
    EXPECT_EQ(p.FindFirstLast(true), 0);
    EXPECT_EQ(p.FldCodice(), 60);
    EXPECT_TRUE(p.IsArchivioClosed());
    EXPECT_EQ(p.IsValid(0), 0);
    ASSERT_GE(p.OpenArchivio(1, 1, 0), 0);
    p.SetKey0("P", 0);
    p.SetKey0("P", cUniEnv01::MAX_LONG, true);
    ASSERT_EQ(p.Load({}, true), 0);
    EXPECT_EQ(p.Items()->Count(), 3);
    EXPECT_TRUE(p.Items()->Item("K|30") != nullptr) << "items keyed by the code alone";
    EXPECT_EQ(p.Error()->ErrorCount(), 0);
    // A key bound of MAX_LONG becomes the highest 2-byte code.
    p.SetKey0("P", cUniEnv01::MAX_LONG);
    EXPECT_EQ(p.FldCodice(), cUniEnv01::MAX_INT);
}

}  // namespace
}  // namespace kal::archivi
