// The event classes of a worker's day from the attendance sheet, over one employment record and
// over all the person's records, and the daily event codes of a set of classes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "filing_engine/calendar/classi_evento_giorno.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

constexpr uint32_t bit(int n) {
    return 1u << n;
}

TEST(CodiceEventoGiornaliero, PrimaClasseDellaTabella) {
    const struct {
        uint32_t bassi, alti;
        const char* codice;
    } casi[] = {
        {bit(0), 0, "MA0"},
        {bit(1), 0, "MA1"},
        {bit(1) | bit(17), 0, "CGO"},  // CGO comes before MA1
        {bit(9) | bit(1), 0, "MA1"},
        {bit(8) | bit(0), 0, "MA0"},
        {bit(21) | bit(23), 0, "CGD"},
        {bit(31), 0, "IDS"},
        {0, bit(0), "AOR"},
        {0, bit(17), "MZ6"},
        {bit(22), bit(15), "MZ3"},
        {bit(30), 0, "PAP"},
    };
    for (const auto& c : casi) {
        char codice[4] = "xxx";
        EXPECT_EQ(fnCodiceEventoGiornaliero(c.bassi, c.alti, codice), 1) << c.codice;
        EXPECT_EQ(std::string(codice, 3), c.codice);
    }
    // Classes without a code of their own.
    for (int n : {10, 14, 15, 16, 19, 20}) {
        char codice[4] = "xxx";
        EXPECT_EQ(fnCodiceEventoGiornaliero(bit(n), 0, codice), 0) << n;
        EXPECT_EQ(std::string(codice, 3), "   ");
    }
    char codice[4] = "xxx";
    EXPECT_EQ(fnCodiceEventoGiornaliero(0, bit(18), codice), 0);
}

TEST(CodiceEventoGiornaliero, ClassiCig) {
    for (int n = 0; n < 64; ++n) {
        const bool cig =
            n == 17 || n == 18 || n == 23 || n == 24 || n == 25 || n == 26 || n == 32 || n == 33;
        const uint32_t bassi = n < 32 ? bit(n) : 0, alti = n < 32 ? 0 : bit(n - 32);
        EXPECT_EQ(fnIsClasseEventoCIG(bassi, alti), cig ? 1 : 0) << n;
    }
}

constexpr int DIPENDENTE = 7;

class ClassiEventoGiorno : public ::testing::Test {
  protected:
    ClassiEventoGiorno() {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"causa", "eventi"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("pres", "pres");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        // Event n has pay item n; its definition: (class, reference code, kind character).
        const struct {
            int codice;
            const char *classe, *riferimento;
            char categoria;
        } causali[] = {
            {1, "CONOR ", "    ", '4'}, {2, "CONOR ", "    ", ' '}, {3, "CIGORX", "    ", ' '},
            {4, "CIGO  ", "    ", ' '}, {5, "CP35C2", "    ", ' '}, {6, "FERIE ", "    ", ' '},
            {7, "HANDIC", "L074", ' '}, {8, "HANDIC", "L056", ' '}, {9, "ASSCI ", "    ", ' '},
        };
        for (const auto& c : causali) {
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .intero("CA_CODICE", c.codice)
                                             .testo("CA_CLASSE", c.classe)
                                             .testo("CA_CODICE_DM10", c.riferimento)
                                             .testo("CA_CATEGORIA", std::string(1, c.categoria))
                                             .dati());
            evento(c.codice, c.codice);
        }
        evento(20, 0);   // an event without pay item
        evento(21, 99);  // a pay item without definition
    }

    void evento(int codice, int causale) {
        kal::testing::aggiungiRecord("/usr/pag/base/eventi",
                                     kal::testing::CostruttoreRecord("eventi")
                                         .testo("EV_TIPO", "A")
                                         .intero("EV_CODICE", codice)
                                         .intero("EV_CAUSALE", causale)
                                         .dati());
    }

    // The attendance of 3 June 2024 with slots (event, attendance kind, hours).
    struct Slot {
        int evento;
        const char* tipo;
        const char* ore;
    };
    void presenza(std::vector<Slot> slot, int dipendente = DIPENDENTE, int giorno = 3) {
        kal::testing::CostruttoreRecord r("pres");
        r.testo("PR_TIPO", "A").intero("PR_ANNO", 2024).intero("PR_MESE", 6);
        r.intero("PR_GIORNO", giorno).intero("PR_DIPENDENTE", dipendente);
        for (std::size_t i = 0; i < slot.size(); ++i) {
            const int k = static_cast<int>(i);
            r.intero("PR_EVENTO", slot[i].evento, k).testo("PR_MARCA_EVENTO", slot[i].tipo, k);
            r.decimale("PR_ORE_EVENTO", slot[i].ore, k);
        }
        kal::testing::aggiungiRecord("pres", r.dati());
    }

    static std::string data(int giorno = 3) {
        std::string d(4, '\0');
        core::salvaInt32(d.data(), core::numeroGiorno(2024, 6, giorno));
        return d;
    }

    // The class test of the day with its hours as "result/hours".
    std::string prova(uint32_t bassi, uint32_t alti, const char* eventoCig = nullptr) {
        char ore[7] = {};
        const int esito =
            fnGiornoHaClasseEvento(DIPENDENTE, data().c_str(), bassi, alti, ore, eventoCig);
        return std::to_string(esito) + "/" + Dec::carica(ore, 7).testo(1);
    }

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
};

TEST_F(ClassiEventoGiorno, UnaClassePerVoltaSuiCinqueSlot) {
    presenza(
        {{1, "   ", "2"}, {2, "   ", "1.5"}, {3, "   ", "3"}, {4, "   ", "4"}, {8, "   ", "1"}});
    const struct {
        uint32_t bassi, alti;
        const char* atteso;
    } casi[] = {
        {bit(8), 0, "1/2.0"},   // CONOR with kind character 4: MB0
        {bit(0), 0, "1/1.5"},   // the other CONOR: MA0
        {0, bit(2), "1/1.5"},   // MV2 only without kind character 4
        {0, bit(14), "1/3.5"},  // MZ2 whatever the kind character
        {bit(17), 0, "1/3.0"},  // CIGOR and a sixth letter is group O; CIGO and a blank is not
        {0, bit(1), "1/3.0"},
        {bit(6), 0, "1/1.0"},
        {0, bit(4), "0/0.0"},
        {bit(19), 0, "0/0.0"},          // never passes
        {bit(0) | bit(8), 0, "0/0.0"},  // more than one bit
        {bit(0), bit(2), "0/0.0"},      // bits in both words
        {0, 0, "0/0.0"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(prova(c.bassi, c.alti), c.atteso) << c.bassi << " " << c.alti;
}

TEST_F(ClassiEventoGiorno, TipoDiPresenzaOCausale) {
    // Two sickness slots add their hours; a slot of kind MAF passes bit 10 whatever its item,
    // one of another kind passes it through its CP35C2 item.
    presenza(
        {{6, "MAL", "3"}, {6, "MAL", "2"}, {6, "MAF", "1"}, {5, "XXX", "0.5"}, {7, "MAL", "4"}});
    EXPECT_EQ(prova(bit(14), 0), "1/9.0");
    EXPECT_EQ(prova(bit(10), 0), "1/1.5");
    EXPECT_EQ(prova(bit(2), 0), "1/1.0");
    EXPECT_EQ(prova(bit(15), 0), "0/0.0");
    // The kinds count only when the class is asked for alone in the low word.
    EXPECT_EQ(prova(0, bit(4)), "1/4.0");
}

TEST_F(ClassiEventoGiorno, SlotSenzaEventoOCausaleSaltati) {
    presenza({{20, "   ", "1"}, {21, "   ", "1"}, {1, "   ", "2"}});
    EXPECT_EQ(prova(bit(8), 0), "1/2.0");
    EXPECT_EQ(prova(bit(17), 0), "0/0.0");
}

TEST_F(ClassiEventoGiorno, EventoCigRestringeLeClassiCig) {
    presenza({{6, "   ", "1"}, {3, "   ", "2"}, {9, "   ", "4"}});
    std::string riga(pds::evcigbs::tracciato.lunghezza, '\0');
    pds::setIntero(riga.data(), pds::evcigbs::EB_CAUSALE, 6);
    // The event's own pay item passes even as a non-CIG item; ASSCI always passes.
    EXPECT_EQ(prova(bit(17), 0, riga.data()), "1/5.0");
    EXPECT_EQ(prova(bit(23), 0, riga.data()), "1/5.0");
    EXPECT_EQ(prova(bit(17), 0), "1/6.0");
    EXPECT_EQ(prova(bit(23), 0), "1/4.0");
}

TEST_F(ClassiEventoGiorno, SenzaPresenzaNessunaClasse) {
    EXPECT_EQ(prova(bit(8), 0), "0/0.0");
}

TEST_F(ClassiEventoGiorno, PersonaSuTuttiIRapporti) {
    const char* cf = "RSSMRA80A01H501U";
    auto rapporto = [&](int numero, int assunzione, int cessazione) {
        kal::testing::CostruttoreRecord r("dip");
        r.testo("DIP_TIPO", "A").intero("DIP_NUMERO", numero).intero("DIP_ANNO", 2024);
        r.testo("DIP_CODICE_LAVORATORE", cf);
        r.data("DIP_DATA_ASSUNZIONE", 2024, assunzione, 1);
        if (cessazione) r.data("DIP_DATA_CESSAZIONE", 2024, cessazione, 28);
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", r.dati());
    };
    rapporto(5, 1, 0);
    rapporto(8, 2, 0);
    rapporto(9, 1, 2);  // ended before the day
    presenza({{1, "   ", "2"}}, 5);
    presenza({{1, "   ", "3"}}, 9);
    presenza({{6, "   ", "1"}}, 8);
    char ore[7] = {};
    // The earlier record passes, the later does not: the result is the later one's.
    EXPECT_EQ(fnGiornoHaClasseEventoPersona(1, cf, data().c_str(), bit(8), 0, ore), 0);
    EXPECT_EQ(Dec::carica(ore, 7).testo(1), "2.0");
    EXPECT_EQ(
        fnGiornoHaClasseEventoPersona(1, "XXXXXXXXXXXXXXXX", data().c_str(), bit(8), 0, nullptr),
        0);
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/dip");
    EXPECT_EQ(fnGiornoHaClasseEventoPersona(2, cf, data().c_str(), bit(8), 0, nullptr), -1);
}

}  // namespace
}  // namespace kal::filing
