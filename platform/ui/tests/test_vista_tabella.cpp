#include "platform/ui/vista_tabella.hpp"

#include "platform/ui/definizioni_viste.hpp"

#include <gtest/gtest.h>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

#include "platform/descriptors/campi.hpp"
namespace {

using namespace kal;
namespace ld = pds::lavditte;

// Records what the view shows and answers with a chosen line.
struct PresentatoreRegistrato : ui::PresentatoreVistaTabella {
    int risposta = -1;
    std::vector<std::vector<std::string>> righe;
    std::string testo;
    int mostra(const std::string&, const std::string& t, const std::vector<ui::ColonnaVista>&,
               const std::vector<std::vector<std::string>>& r) override {
        testo = t;
        righe = r;
        return risposta;
    }
};

// Skips company 2 and marks the others in their name.
struct Filtro : ui::IRecordRead {
    int OnRecordRead(toolbox::AISRecord& r) override {
        if (pds::intero(r.Buffer().data(), ld::LD_DITTA) == 2) return 0;
        pds::posto(r.Dati(), ld::LD_RAGIONE_SOCIALE)[10] = '*';
        return 1;
    }
};

// Writes an extra display column after the record image, in the room the line has there.
struct Riempimento : ui::IFillLineNotify {
    void OnFillLine(std::string& riga) override {
        riga.replace(ld::tracciato.lunghezza, 5, "EXTRA");
    }
};

class VistaTabellaTest : public ::testing::Test {
  protected:
    kal::testing::RadiceTemporanea radice_;
    PresentatoreRegistrato presentatore_;
    std::string percorso_;

    void SetUp() override {
        ui::impostaPresentatoreVistaTabella(&presentatore_);
        radice_.cartellaDati("/usr/lav/base");
        percorso_ = env::percorsoReale("/usr/lav/base/lavditte");
        kal::testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        isam::ArchivioAperto a(percorso_.c_str(), 'u', 'a');
        ASSERT_TRUE(a);
        for (int ditta = 1; ditta <= 4; ++ditta) {
            auto r = kal::testing::CostruttoreRecord(ld::tracciato)
                         .testo("LD_TIPO", "A")
                         .intero("LD_DITTA", ditta)
                         .testo("LD_RAGIONE_SOCIALE", "DITTA " + std::to_string(ditta))
                         .dati();
            ASSERT_EQ(isam::isamwa(a.handle(), r.data()), 0);
        }
    }
    void TearDown() override { ui::impostaPresentatoreVistaTabella(nullptr); }

    static std::string chiave(int ditta) {
        return kal::testing::CostruttoreRecord(ld::tracciato)
            .testo("LD_TIPO", "A")
            .intero("LD_DITTA", ditta)
            .dati();
    }
    static void colonne(ui::VistaTabella& v) {
        v.AggiungiColonna("LD_DITTA", "Codice", ld::LD_DITTA.offset, 1, 2, 6);
        v.AggiungiColonna("LD_RAGIONE_SOCIALE", "Ragione sociale", ld::LD_RAGIONE_SOCIALE.offset, 0,
                          40, 30);
        v.AggiungiColonna("EXTRA", "Altro", ld::tracciato.lunghezza, 0, 5, 5);
    }
};

TEST_F(VistaTabellaTest, ListsFromTheStartKeyThroughFilterAndFillerAndGivesTheChosenRecord) {
    ui::VistaTabella v;
    colonne(v);
    Filtro filtro;
    Riempimento riempimento;
    v.ImpostaFiltro(&filtro);
    v.ImpostaRiempimento(&riempimento);
    presentatore_.risposta = 1;
    std::string k = chiave(2);
    ASSERT_EQ(v.Mostra("lavditte", percorso_, k, "Scegliere la ditta", 0), 0);
    const std::vector<std::vector<std::string>> attese = {{"3", "DITTA 3   *", "EXTRA"},
                                                          {"4", "DITTA 4   *", "EXTRA"}};
    EXPECT_EQ(presentatore_.righe, attese);
    EXPECT_EQ(presentatore_.testo, "Scegliere la ditta");
    EXPECT_EQ(k.size(), static_cast<size_t>(ld::tracciato.lunghezza));
    EXPECT_EQ(pds::intero(k.data(), ld::LD_DITTA), 4)
        << "the chosen line gives back its record, as the filter left it";
    EXPECT_EQ(pds::testo(k, ld::LD_RAGIONE_SOCIALE)[10], '*');
}

TEST_F(VistaTabellaTest, LeavingTheListOrAMissingArchiveGivesNoChoice) {
    ui::VistaTabella v;
    colonne(v);
    v.ImpostaMassimoRighe(2);
    std::string k = chiave(1);
    const std::string prima = k;
    presentatore_.risposta = -1;
    EXPECT_EQ(v.Mostra("lavditte", percorso_, k, "", 0), 1);
    EXPECT_EQ(presentatore_.righe.size(), 2u) << "at most the maximum number of rows";
    EXPECT_EQ(k, prima);
    EXPECT_EQ(v.Mostra("lavditte", percorso_ + "_assente", k, "", 0), -1);
    EXPECT_EQ(v.Mostra("lavditte", "", k, "", 0), -1) << "no archive given";
}

TEST_F(VistaTabellaTest, AFixedColumnListsOnlyTheRecordsOfTheStartKey) {
    ui::VistaTabella v;
    v.AggiungiColonna("LD_DITTA", "Codice", ld::LD_DITTA.offset, 1, 2, 6, 1);
    std::string k = chiave(3);
    presentatore_.risposta = 0;
    ASSERT_EQ(v.Mostra("lavditte", percorso_, k, "", 0), 0);
    const std::vector<std::vector<std::string>> attese = {{"3"}};
    EXPECT_EQ(presentatore_.righe, attese);
}

TEST_F(VistaTabellaTest, ANamedViewWithoutColumnsTakesThoseOfItsDefinition) {
    ui::VistaTabella v;
    std::string k = chiave(1);
    presentatore_.risposta = -1;
    EXPECT_EQ(v.Mostra("lavditte", percorso_, k, "", 0), -1) << "no definition, no list";
    ui::VistaTabella inps;
    EXPECT_EQ(inps.Mostra("lavinpv1", percorso_, k, "", 0), 1);
    ASSERT_FALSE(inps.colonne().empty());
    EXPECT_EQ(inps.titolo(), "Posizioni INPS");
    ui::VistaTabella ced;
    EXPECT_TRUE(ui::fnDefinizioneVista("lavcedv1", ced));
    EXPECT_EQ(ced.percorsoArchivio(), env::percorsoReale("/usr/lav/base/ced"))
        << "the sender table's view names its own archive";
}

// A definition narrowed to one of its columns keeps that column alone; a number past its
// columns leaves none, so no list is shown.
TEST_F(VistaTabellaTest, ADefinitionNarrowedToOneColumn) {
    ui::VistaTabella inps;
    ASSERT_TRUE(ui::fnDefinizioneVista("lavinpv1", inps));
    ASSERT_GE(inps.colonne().size(), 2u);
    const ui::ColonnaVista seconda = inps.colonne()[1];
    inps.TieniSoloColonna(2);
    ASSERT_EQ(inps.colonne().size(), 1u);
    EXPECT_EQ(inps.colonne()[0].nome, seconda.nome);
    inps.TieniSoloColonna(5);
    EXPECT_TRUE(inps.colonne().empty());
}

TEST(VistaTabellaColonne, ShowsEachKindInItsDisplayForm) {
    std::string riga(20, ' ');
    core::salvaInt16(riga.data(), -12);
    core::Dec::daTesto("1234.5")->salva(riga.data() + 2, 7);
    core::salvaInt32(riga.data() + 9, core::numeroGiorno(2024, 3, 31));
    riga.replace(13, 5, " AB  ");
    const struct {
        ui::ColonnaVista colonna;
        const char* atteso;
    } casi[] = {
        {{"I", "", 0, 1, 2, 4, {}}, "-12"},         {{"D", "", 2, 5, 7, 10, {}}, "1234,50"},
        {{"T", "", 9, 6, 4, 10, {}}, "31/03/2024"}, {{"S", "", 13, 0, 5, 5, {}}, "AB"},
        {{"X", "", 18, 0, 5, 5, {}}, ""},           {{"A", "", 0, 501, 2, 4, {}}, "-12"},
        {{"P", "", 13, 100, 5, 5, {}}, "AB"},       {{"L", "", 13, 2100, 5, 5, {}}, "AB"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ui::VistaTabella::testoColonna(c.colonna, riga), c.atteso) << c.colonna.nome;
    // A 4-byte integer (an archive class's long code) as its number; of another length, nothing.
    EXPECT_EQ(ui::VistaTabella::testoColonna({"N", "", 9, 2, 4, 10, {}}, riga),
              std::to_string(core::numeroGiorno(2024, 3, 31)));
    EXPECT_EQ(ui::VistaTabella::testoColonna({"M", "", 9, 2, 2, 10, {}}, riga), "");
}

}  // namespace
