#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/giorni_calendario_dipendente.hpp"
#include "filing_engine/calendar/giorni_lavorativi_periodo.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using kal::filing::prova_anagrafica::FixturePaghe;
using kal::filing::prova_anagrafica::giorno;
using kal::testing::aggiungiRecord;
using kal::testing::CostruttoreRecord;
using kal::testing::creaArchivio;

constexpr int CALENDARIO = 1;

// Worker 5 of company 1 under calendar 1 (Saturdays off) of 2020 and 2021; the company keeps no
// timetables, so the employee's code is his calendar.
class GiorniLavorativiPeriodo : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("ditte", "/usr/pag/base/ditte");
        aggiungiRecord("/usr/pag/base/ditte", azienda(0, 0));
        if (senzaCalendari) return;
        creaArchivio("calenda", "/usr/pag/base/calenda");
        for (int anno : {2020, 2021}) {
            std::vector<char> c(LUNGHEZZA_CALENDARIO, 0);
            sbCreaCalendarioPredefinito(anno, CALENDARIO, 0, 0, c.data());
            pds::setIntero(c.data(), pds::calenda::CA_CODICE, CALENDARIO);
            aggiungiRecord("/usr/pag/base/calenda", std::string(c.begin(), c.end()));
        }
    }
    bool senzaCalendari = false;

    static std::string azienda(int meseSanto, int giornoSanto) {
        return CostruttoreRecord("ditte")
            .testo("DT_TIPO", "A")
            .intero("DT_DITTA", prova_anagrafica::AZIENDA)
            .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "N")
            .intero("DT_SANTO_PATRONO_MESE", meseSanto)
            .intero("DT_SANTO_PATRONO_GIORNO", giornoSanto)
            .dati();
    }
    static std::string dipendente(int calendario) {
        return CostruttoreRecord("dip")
            .testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", 5)
            .intero("DIP_CODICE_ORARIO", calendario)
            .dati();
    }
};

TEST_F(GiorniLavorativiPeriodo, ContaGiorniNeDomenicheNeFestivi) {
    struct Caso {
        const char* descrizione;
        int32_t dal;
        int32_t al;
        int atteso;
    };
    const Caso casi[] = {
        {"whole month without holidays", giorno(2021, 3, 1), giorno(2021, 3, 31), 26},
        {"whole month with 1 May", giorno(2020, 5, 1), giorno(2020, 5, 31), 25},
        {"2nd to 8th, one Sunday", giorno(2021, 3, 2), giorno(2021, 3, 8), 6},
        {"week of Easter Monday", giorno(2020, 4, 13), giorno(2020, 4, 17), 4},
        {"from the 1st, not to the month's end", giorno(2021, 3, 1), giorno(2021, 3, 30), 26},
        {"a Sunday alone", giorno(2021, 3, 7), giorno(2021, 3, 7), 0},
        {"Saturdays off still count", giorno(2021, 3, 6), giorno(2021, 3, 6), 1},
        {"dates out of order", giorno(2021, 3, 8), giorno(2021, 3, 2), 0},
        {"no start date", 0, giorno(2021, 3, 8), 0},
    };
    const std::string a = azienda(0, 0), d = dipendente(CALENDARIO);
    for (const Caso& c : casi)
        EXPECT_EQ(fnGiorniLavorativiPeriodo(a.data(), d.data(), c.dal, c.al), c.atteso)
            << c.descrizione;
}

TEST_F(GiorniLavorativiPeriodo, SantoPatronoDellAziendaEFestivo) {
    const std::string a = azienda(4, 15), d = dipendente(CALENDARIO);
    EXPECT_EQ(
        fnGiorniLavorativiPeriodo(a.data(), d.data(), giorno(2020, 4, 13), giorno(2020, 4, 17)), 3);
}

TEST_F(GiorniLavorativiPeriodo, SenzaCalendarioDelDipendenteNessunGiorno) {
    const std::string a = azienda(0, 0), d = dipendente(7);
    EXPECT_EQ(
        fnGiorniLavorativiPeriodo(a.data(), d.data(), giorno(2021, 3, 1), giorno(2021, 3, 31)), 0);
}

class GiorniLavorativiSenzaCalendari : public GiorniLavorativiPeriodo {
  protected:
    void SetUp() override {
        senzaCalendari = true;
        GiorniLavorativiPeriodo::SetUp();
    }
};

TEST_F(GiorniLavorativiSenzaCalendari, NessunGiornoFestivo) {
    kal::testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/pag/base/calenda");
    const std::string a = azienda(0, 0), d = dipendente(CALENDARIO);
    EXPECT_EQ(
        fnGiorniLavorativiPeriodo(a.data(), d.data(), giorno(2020, 4, 13), giorno(2020, 4, 17)), 5);
}

TEST_F(GiorniLavorativiPeriodo, GiorniDelMeseDallaSecondaPosizione) {
    char giorni[33];
    std::fill(std::begin(giorni), std::end(giorni), '?');
    const std::string a = azienda(0, 0);
    ASSERT_EQ(fnGiorniCalendarioDipendente(giorni, CALENDARIO, 5, 2, 2021, a.data()), 1);
    // February 2021 begins on a Monday: 28 days, then the buffer is untouched.
    EXPECT_EQ(giorni[0], '?');
    EXPECT_EQ(giorni[6], GIORNO_SABATO_LIBERO);
    EXPECT_EQ(giorni[7], GIORNO_DOMENICA);
    EXPECT_EQ(giorni[29], '?');
    EXPECT_EQ(fnGiorniCalendarioDipendente(giorni, CALENDARIO, 5, 2, 2019, a.data()), 0);
}

}  // namespace
