// Look-up of the operating units: the list by productive flag and INPS position, its display
// columns, the check of a typed unit and the choice of unitop2 for a company's position.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_desk/core/unita_operative.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/unitop.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace uo = pds::unitop;

constexpr int DITTA = 5;

class ListaUnita : public ui::PresentatoreVistaTabella {
  public:
    explicit ListaUnita(int risposta) : risposta_(risposta) {
        ui::impostaPresentatoreVistaTabella(this);
    }
    ~ListaUnita() override { ui::impostaPresentatoreVistaTabella(nullptr); }
    int mostra(const std::string& t, const std::string&, const std::vector<ui::ColonnaVista>&,
               const std::vector<std::vector<std::string>>& r) override {
        ++volte;
        titolo = t;
        righe = r;
        return risposta_;
    }
    int volte = 0;
    std::string titolo;
    std::vector<std::vector<std::string>> righe;

  private:
    int risposta_;
};

std::string unita(int ditta, int codice, const char* descrizione, char produttiva, int posizione) {
    std::string r(static_cast<std::size_t>(uo::tracciato.lunghezza), ' ');
    r[0] = 'A';
    pds::setIntero(r.data(), uo::UOP_CODAZI, ditta);
    pds::setIntero(r.data(), uo::UOP_PROGR, codice);
    pds::setTesto(r, uo::UOP_DESCR, descrizione);
    pds::setLettera(r, uo::UOP_PRODFLAG, produttiva);
    pds::setIntero(r.data(), uo::UOP2_POSINPS, posizione);
    return r;
}

class UnitaOperative : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(env::percorsoReale("/usr/lav/base"));
        // Units 1 (productive, position 2) and 3 of the company, one unit of another company (never
        // listed for this one).
        const std::vector<std::string> records = {unita(DITTA, 1, "SEDE", 'S', 2),
                                                  unita(DITTA, 3, "MAGAZZINO", 'N', 0),
                                                  unita(DITTA + 1, 1, "ALTRA", 'S', 2)};
        costruisci("/usr/lav/base/unitop", uo::tracciato, records);
        costruisci("/usr/lav/base/unitop2", uo::tracciato2, records);
        testing::creaArchivio("inps", "/usr/pag/base/inps");
        std::string inps(static_cast<std::size_t>(pds::inps::tracciato.lunghezza), ' ');
        pds::setTesto(inps.data(), pds::inps::IN_TIPO, "A");
        pds::setIntero(inps.data(), pds::inps::IN_DITTA, DITTA);
        pds::setIntero(inps.data(), pds::inps::IN_NUMERO, 2);
        pds::setTesto(inps.data(), pds::inps::IN_CODICE, "7654321000");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", inps), 0);
    }

    static void costruisci(const std::string& percorso, const pds::Tracciato& t,
                           const std::vector<std::string>& records) {
        toolbox::AISArchivio archivio;
        std::vector<toolbox::ParteChiaveArchivio> parti;
        for (const pds::ParteChiave& p : t.chiavi[0].parti)
            parti.push_back({p.inizio, p.tipo == pds::TipoCampo::Testo ? 0 : 1, p.lunghezza});
        archivio.DefinisciChiave(false, parti);
        ASSERT_TRUE(archivio.Costruisci(percorso, t.lunghezza, true));
        for (const std::string& r : records)
            ASSERT_EQ(testing::aggiungiRecord(percorso, r), 0);
    }

    testing::RadiceTemporanea radice;
};

TEST_F(UnitaOperative, ListaPerUnitaProduttiveEPosizione) {
    struct Caso {
        bool produttive;
        int16_t posizione;
        const char* titolo;
        std::vector<std::vector<std::string>> righe;
        int16_t posizioneDopo;
    };
    const std::vector<std::string> sede = {
        "A", "5", "1", "SEDE", "Unita' operativa e produttiva", "7654321000"};
    const std::vector<std::string> magazzino = {"A", "5", "3", "MAGAZZINO", "Unita' operativa", ""};
    const Caso casi[] = {
        {false, 0, "Unita' operative", {sede, magazzino}, 0},
        {true, 0, "Unita' operative", {sede}, 0},
        {false, 2, "Unita' operative della posizione INPS", {sede}, 2},
        // No unit of the company on position 9: the whole list, and the position forgotten.
        {false, 9, "Unita' operative", {sede, magazzino}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.produttive) + " " + std::to_string(c.posizione));
        cVistaUniOper vista;
        vista.CodAzi = DITTA;
        vista.AncheUnitProd = c.produttive;
        vista.PosINPS = c.posizione;
        ListaUnita lista(static_cast<int>(c.righe.size()) - 1);
        int32_t codice = 0;
        EXPECT_EQ(vista.Show(codice), 0);
        EXPECT_EQ(lista.titolo, c.titolo);
        EXPECT_EQ(lista.righe, c.righe);
        EXPECT_EQ(codice, c.righe.back()[2] == "1" ? 1 : 3) << "the last line was chosen";
        EXPECT_EQ(vista.PosINPS, c.posizioneDopo);
    }
}

TEST_F(UnitaOperative, UscitaSenzaSceltaLasciaIlCodice) {
    cVistaUniOper vista;
    vista.CodAzi = DITTA;
    ListaUnita lista(-1);
    int32_t codice = 3;
    EXPECT_EQ(vista.Show(codice), 0);
    EXPECT_EQ(lista.righe.size(), 1u) << "from the unit given";
    EXPECT_EQ(codice, 3);
}

TEST_F(UnitaOperative, ValidazioneDelCodice) {
    struct Caso {
        int32_t codice;
        bool produttive;
        int16_t posizione;
        bool valido;
        const char* descrizione;
    };
    const Caso casi[] = {
        {1, true, 0, true, "SEDE"},       {3, false, 0, true, "MAGAZZINO"},
        {3, true, 0, false, "(prima)"},   {2, false, 0, false, "(prima)"},
        {1, false, 2, true, "SEDE"},      {3, false, 2, false, "(prima)"},
        {3, false, 9, true, "MAGAZZINO"},
    };
    for (const Caso& c : casi) {
        cVistaUniOper vista;
        vista.CodAzi = DITTA;
        vista.AncheUnitProd = c.produttive;
        vista.PosINPS = c.posizione;
        std::string descrizione = "(prima)";
        EXPECT_EQ(vista.ValidazioneValoreEx(c.codice, descrizione), c.valido) << c.codice;
        EXPECT_EQ(descrizione, c.descrizione) << c.codice;
    }
}

TEST_F(UnitaOperative, UnitaSullaPosizioneInps) {
    toolbox::AISRecord trovato(uo::tracciato2);
    EXPECT_TRUE(fnEsisteUnitaPosizioneInps(DITTA, 0, 2, &trovato));
    EXPECT_EQ(pds::testo(trovato.Buffer(), uo::UOP_DESCR).substr(0, 4), "SEDE");
    EXPECT_FALSE(fnEsisteUnitaPosizioneInps(DITTA, 3, 2, nullptr)) << "unit 3 has no position";
    EXPECT_FALSE(fnEsisteUnitaPosizioneInps(DITTA, 0, 7, nullptr));
}

TEST(UnitaOperativeSenzaArchivio, DueMessaggiENessunaUnita) {
    testing::RadiceTemporanea radice;
    std::filesystem::create_directories(env::percorsoReale("/usr/lav/base"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio <unitop2>.");
    EXPECT_FALSE(fnEsisteUnitaPosizioneInps(DITTA, 0, 2, nullptr));
    EXPECT_TRUE(prompt.esaurito());
    // The check goes on with unitop (absent too: not valid, and no message).
    cVistaUniOper vista;
    vista.CodAzi = DITTA;
    vista.PosINPS = 2;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio <unitop2>.");
    std::string descrizione;
    EXPECT_FALSE(vista.ValidazioneValoreEx(1, descrizione));
    EXPECT_EQ(vista.PosINPS, 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk
