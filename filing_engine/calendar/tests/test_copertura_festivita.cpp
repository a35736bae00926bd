#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/calendar/copertura_festivita.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

constexpr int DIPENDENTE = 5;
constexpr int FESTA = 40;
constexpr int PERMESSO = 41;
constexpr const char* PRES = "/usr/pag/0001/pres";

// Week 24 of 2024 runs from Sunday 9 to Saturday 15 June.
constexpr int SETTIMANA = 24;

// The June 2024 payslip (start date 1 June) and the holiday and leave events.
class CoperturaFestivita : public FixturePaghe {
  protected:
    std::string b = busta(2024, DIPENDENTE, 6, 'B').dati();

    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("eventi", "/usr/pag/base/eventi");
        for (int codice : {FESTA, PERMESSO})
            aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                       .testo("EV_TIPO", "A")
                                                       .intero("EV_CODICE", codice)
                                                       .dati());
        pds::setData(b.data(), pds::buste::BU_PERIODO_INIZIO, giorno(2024, 6, 1));
    }

    // A day of attendance: ordinary hours and up to two slots (event code and mark).
    static void presenza(int g, const char* ore, int evento1, const char* marca1, int evento2 = 0) {
        std::string r = CostruttoreRecord("pres")
                            .testo("PR_TIPO", "A")
                            .intero("PR_ANNO", 2024)
                            .intero("PR_MESE", 6)
                            .intero("PR_GIORNO", g)
                            .intero("PR_DIPENDENTE", DIPENDENTE)
                            .decimale("PR_ORE", ore)
                            .intero("PR_EVENTO", evento1, 0)
                            .testo("PR_MARCA_EVENTO", marca1, 0)
                            .intero("PR_EVENTO", evento2, 1)
                            .dati();
        aggiungiRecord(PRES, r);
    }

    char copertura(int modo) {
        return fnCoperturaSettimanaFestivita(b.data(), SETTIMANA, '1', modo);
    }
};

TEST_F(CoperturaFestivita, SenzaFoglioPresenzeNienteCambia) {
    EXPECT_EQ(copertura(0), '1');
    EXPECT_EQ(copertura(1), '1');
}

TEST_F(CoperturaFestivita, FestivitaSenzaOre) {
    creaArchivio("pres", PRES);
    presenza(11, "0", FESTA, "FES");
    EXPECT_EQ(copertura(0), '2');
    // Alone in its day, the holiday slot does not mark the day in the second way.
    EXPECT_EQ(copertura(1), '1');
}

TEST_F(CoperturaFestivita, FestivitaSeguitaDaUnEvento) {
    creaArchivio("pres", PRES);
    presenza(11, "0", FESTA, "FES", PERMESSO);
    EXPECT_EQ(copertura(1), '2');
}

TEST_F(CoperturaFestivita, OreLavorateFinoAllaFestivita) {
    creaArchivio("pres", PRES);
    presenza(10, "8", 0, "   ");
    presenza(11, "0", FESTA, "FES", PERMESSO);
    EXPECT_EQ(copertura(0), '1');
    EXPECT_EQ(copertura(1), '1');
}

TEST_F(CoperturaFestivita, OreDopoLaFestivitaNonContano) {
    creaArchivio("pres", PRES);
    presenza(11, "0", FESTA, "FES");
    presenza(12, "8", 0, "   ");
    EXPECT_EQ(copertura(0), '2');
}

TEST_F(CoperturaFestivita, SenzaDataInizioBusta) {
    creaArchivio("pres", PRES);
    presenza(11, "0", FESTA, "FES");
    pds::setData(b.data(), pds::buste::BU_PERIODO_INIZIO, 0);
    EXPECT_EQ(copertura(0), '1');
}

}  // namespace
}  // namespace kal::filing
