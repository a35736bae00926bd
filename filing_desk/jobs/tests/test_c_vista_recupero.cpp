// The recovery codes of the public-sector pension section: the check of a code, the descriptions
// the archive keeps, the instance's own work archive, its rename and the two pick lists.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_desk/core/voce_vista_statica.hpp"
#include "filing_desk/jobs/c_vista_recupero.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

bool fileArchivio(const std::string& percorso) {
    std::error_code e;
    for (const char* estensione : {".dat", ".idx"})
        if (std::filesystem::exists(env::percorsoReale(percorso + estensione), e)) return true;
    return false;
}

TEST(CodiciRecupero, IlCodiceEDellaTabellaOppureNo) {
    testing::RadiceTemporanea radice;
    const struct {
        const char* codice;
        bool valido;
    } casi[] = {{"1", true},  {"57", true}, {"A", true}, {"Y", true},    {"58", false},
                {"Z", false}, {"0", false}, {"", false}, {"570", false}, {"a", false}};
    for (const auto& c : casi) {
        std::string descrizione = "prima";
        EXPECT_EQ(fnValidaCodiceRecupero(c.codice, descrizione), c.valido) << c.codice;
        if (!c.valido) {
            EXPECT_EQ(descrizione, "prima") << c.codice;
        }
    }
    std::vector<std::string> codici;
    sbCaricaCodiciRecupero(codici);
    ASSERT_EQ(codici.size(), 82u);
    EXPECT_EQ(codici.front(), "1|Trasformazione CFL lett. B");
    EXPECT_EQ(codici[56].substr(0, 3), "57|");
    EXPECT_EQ(codici[57].substr(0, 2), "A|");
    EXPECT_EQ(codici.back().substr(0, 2), "Y|");
    sbSvuotaCodiciRecupero(&codici);
    EXPECT_TRUE(codici.empty());
    sbSvuotaCodiciRecupero(nullptr);
}

TEST(CodiciRecupero, LaDescrizioneSuUnaRigaDiDuecentocinquantaCaratteri) {
    testing::RadiceTemporanea radice;
    std::string tre, quattordici;
    ASSERT_TRUE(fnValidaCodiceRecupero("3", tre));
    EXPECT_EQ(
        tre,
        "Esonero contributivo soglia mensile articolo unico, commi 118 e seguenti, della legge "
        "23 dicembre 2014, n. 190 (Circ. n. 178/2015)");
    ASSERT_TRUE(fnValidaCodiceRecupero("14", quattordici));
    // Its three lines joined by blanks run to 251 characters: the archive keeps 250, and the
    // closing parenthesis is lost.
    EXPECT_EQ(quattordici.size(), 250u);
    EXPECT_EQ(quattordici.rfind("Articolo 222, comma 2, D.L 19 maggio 2020 n.34,", 0), 0u);
    EXPECT_NE(quattordici.find("dall'articolo 58-quater"), std::string::npos) << quattordici;
    EXPECT_EQ(quattordici.substr(quattordici.size() - 23), "n.126 (Circ. n. 57/2021")
        << quattordici;
}

TEST(CodiciRecupero, LArchivioDellIstanzaEDiNomeProprioESparisceConLei) {
    testing::RadiceTemporanea radice;
    std::string primo, rinominato;
    {
        cVistaRecupero a;
        cVistaRecupero b;
        primo = a.PercorsoArchivio();
        ASSERT_FALSE(primo.empty());
        EXPECT_NE(primo, b.PercorsoArchivio());
        EXPECT_TRUE(fileArchivio(primo));
        // To its own name: nothing changes, the archive is still there.
        EXPECT_TRUE(a.RenameArc(std::filesystem::path(primo).filename().string()));
        EXPECT_TRUE(a.ValidazioneValore("57"));
        EXPECT_TRUE(a.RenameArc("recuperi_prova"));
        rinominato = a.PercorsoArchivio();
        EXPECT_EQ(std::filesystem::path(rinominato).filename().string(), "recuperi_prova");
        EXPECT_FALSE(fileArchivio(primo));
        std::string descrizione;
        EXPECT_TRUE(a.ValidazioneValore("2", &descrizione));
        EXPECT_EQ(descrizione, "Legge 247/2007");
        // Without its files the rename refuses and the path stays.
        std::filesystem::remove(env::percorsoReale(rinominato + ".idx"));
        EXPECT_FALSE(a.RenameArc("altro"));
        EXPECT_EQ(a.PercorsoArchivio(), rinominato);
    }
    EXPECT_FALSE(fileArchivio(primo));
    EXPECT_FALSE(fileArchivio(rinominato));
}

// A pick list that, while on screen, is asked for again: the second answers at once.
struct ListeRegistrate : ui::PresentatoreVistaTabella, ui::PresentatoreVistaStatica {
    int mostra(const std::string& titolo, const std::string&,
               const std::vector<ui::ColonnaVista>& colonne,
               const std::vector<std::vector<std::string>>& righe) override {
        titoli.push_back(titolo);
        this->righe = righe.size();
        numeroColonne = colonne.size();
        std::string buffer = "intatto";
        annidata = vista->ShowVistaExt("", buffer);
        bufferAnnidato = buffer;
        std::string c, d;
        staticaAnnidata = vista->ShowVistaStatica(c, d);
        return 0;
    }
    int mostra(const std::string& titolo, const std::vector<ui::RigaVistaStatica>& r) override {
        titoli.push_back(titolo);
        righeStatiche = r;
        std::string buffer = "intatto";
        annidata = vista->ShowVistaExt("", buffer);
        bufferAnnidato = buffer;
        return 2;
    }
    cVistaRecupero* vista = nullptr;
    std::vector<std::string> titoli;
    std::size_t righe = 0, numeroColonne = 0;
    std::vector<ui::RigaVistaStatica> righeStatiche;
    int annidata = -1;
    bool staticaAnnidata = true;
    std::string bufferAnnidato;
};

TEST(CodiciRecupero, LeListeNonSiAprononDueVolte) {
    prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    impostaMisuraTestoVista([](std::string_view t) { return static_cast<int>(t.size()) * 100; });
    cVistaRecupero vista;
    ListeRegistrate liste;
    liste.vista = &vista;
    ui::impostaPresentatoreVistaTabella(&liste);
    ui::impostaPresentatoreVistaStatica(&liste);
    std::string chiave(2048, ' ');
    chiave[0] = 'A';
    EXPECT_EQ(vista.ShowVistaExt("", chiave), 0);
    EXPECT_EQ(liste.righe, 82u);
    EXPECT_EQ(liste.annidata, 0);
    EXPECT_EQ(liste.bufferAnnidato, "intatto");
    EXPECT_FALSE(liste.staticaAnnidata);
    EXPECT_EQ(chiave.substr(0, 3), "A1 ") << "the first code, chosen";

    std::string codice, descrizione;
    EXPECT_TRUE(vista.ShowVistaStatica(codice, descrizione));
    ASSERT_FALSE(liste.righeStatiche.empty());
    EXPECT_EQ(liste.righeStatiche[0].genere, 0);
    EXPECT_EQ(liste.titoli.back(), "Codici recupero contributi per sgravi");
    EXPECT_EQ(liste.annidata, 0);
    // After each list the next one opens again.
    liste.annidata = -1;
    EXPECT_EQ(vista.ShowVistaExt("", chiave), 0);
    ui::impostaPresentatoreVistaTabella(nullptr);
    ui::impostaPresentatoreVistaStatica(nullptr);
    impostaMisuraTestoVista(nullptr);
}

}  // namespace
}  // namespace kal::desk
