// Paid days and hours ratio of a payslip for the worker records of sports and entertainment
// workers.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/giorni_settimane_busta.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using prova::dec7;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;

// Contract "01" level A measures the month against 40 hours; the payslip has 22 days at 48, its
// other data 120 hours, its new-adjustment data the 20 days its attendance valuation counted. The
// company keeps attendance: its day-by-day attendance archive holds a day.
class GiorniSettimaneBusta : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        aggiungiRecord("/usr/pag/0001/pres", CostruttoreRecord("pres")
                                                 .testo("PR_TIPO", "A")
                                                 .intero("PR_ANNO", 2015)
                                                 .intero("PR_MESE", 11)
                                                 .intero("PR_GIORNO", 2)
                                                 .intero("PR_DIPENDENTE", 5)
                                                 .dati());
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                  .testo("TC_TIPO", "1")
                                                  .testo("TC_CONTRATTO", "01")
                                                  .testo("TC_LIVELLO", "A")
                                                  .decimale("TC_ORE_GIORNALIERE", "40")
                                                  .dati());
    }
    void datiBusta(const std::string& b, bool altri, bool conguaglio) {
        testing::creaArchivio("abuste", "abuste");
        std::string d(2048, '\0'), e(2048, '\0');
        for (std::string* r : {&d, &e})
            r->replace(1, 9, b.substr(1, 9));
        d[0] = 'D';
        e[0] = 'E';
        pds::setDec(d.data(), pds::abuste::AB_ORE_MESE, *core::Dec::daTesto("120"));
        pds::setIntero(e.data(), pds::abuste::AB_GIORNI_MESE, 20);
        if (altri) aggiungiRecord("abuste", d);
        if (conguaglio) aggiungiRecord("abuste", e);
    }
    // "days/ratio" of the payslip in the run of `anno`/`mese`.
    std::string calcola(int anno, int mese, char partTime, char flag530, const char* contratto,
                        bool altri = true, bool conguaglio = true, const char* ulteriori = nullptr,
                        char tipoPartTime = ' ', char classe = ' ', char genere = 'B') {
        const std::string b = busta(anno, 5, mese, genere)
                                  .testo("BU_PART_TIME", std::string(1, partTime))
                                  .decimale("BU_GG_ORE_RETRIBUITE", "22")
                                  .dati();
        datiBusta(b, altri, conguaglio);
        std::string d = CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", 5)
                            .testo("DIP_CONTRATTO", contratto)
                            .testo("DIP_LIVELLO", "A")
                            .dati();
        *pds::posto(d.data(), pds::dip::DIP_ORE_DICHIARATE) = flag530;
        *pds::posto(d.data(), pds::dip::DIP_TIPO_PART_TIME) = tipoPartTime;
        *pds::posto(d.data(), pds::dip::DIP_CLASSE_ORARIO) = classe;
        const std::string par = parametri(anno, mese);
        const std::string azienda(2048, ' '), lavoratore(2048, ' ');
        char giorni[7], settimane[7];
        std::fill(std::begin(giorni), std::end(giorni), 'x');
        std::fill(std::begin(settimane), std::end(settimane), 'x');
        const std::string extra = ulteriori != nullptr ? dec7(ulteriori) : std::string();
        sbGiorniSettimaneBusta(par.data(), azienda.data(), lavoratore.data(), b.data(), d.data(),
                               nullptr, giorni, settimane, 0, 0,
                               ulteriori != nullptr ? extra.data() : nullptr);
        return std::to_string(core::caricaInt16(giorni)) + "/" +
               std::to_string(core::caricaInt16(settimane));
    }
};

TEST_F(GiorniSettimaneBusta, GiorniERapportoOrario) {
    EXPECT_EQ(calcola(2015, 10, 'F', 'S', "01"), "22/300") << "before November 2015: days at 48";
    EXPECT_EQ(calcola(2015, 11, 'F', 'S', "01"), "20/300") << "from November 2015: adjustment days";
    EXPECT_EQ(calcola(2015, 11, 'F', ' ', "01"), "20/0") << "no hours without flag 530";
    EXPECT_EQ(calcola(2015, 10, 'F', ' ', "01", true, true, "2"), "24/0") << "extra days";
}

// A company without attendance has no valuation to count the days into the new-adjustment data
// (they stay at 0 there): the base payslip's calendar gives them, the 22 paid days at 48, and an
// additional payslip declares none of its own.
TEST_F(GiorniSettimaneBusta, SenzaPresenzeIGiorniDelCalendarioDellaBusta) {
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    struct Caso {
        const char* nome;
        int anno, mese;
        char genere;
        const char* ulteriori;
        const char* atteso;
    } casi[] = {
        {"base payslip from November 2015", 2015, 11, 'B', nullptr, "22/300"},
        {"base payslip of 2024 with two extra days", 2024, 3, 'B', "2", "24/300"},
        {"additional payslip", 2024, 3, 'A', nullptr, "0/300"},
        {"before November 2015, as ever", 2015, 10, 'B', nullptr, "22/300"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(
            calcola(c.anno, c.mese, 'F', 'S', "01", true, true, c.ulteriori, ' ', ' ', c.genere),
            c.atteso);
    }
}

TEST_F(GiorniSettimaneBusta, VerticaleSenzaAssenzePrimaDel2015) {
    kal::testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    EXPECT_EQ(calcola(2015, 10, 'P', ' ', "01", true, true, nullptr, 'I', '3'), "26/0");
}

TEST_F(GiorniSettimaneBusta, DatiMancantiLascianoZero) {
    EXPECT_EQ(calcola(2015, 11, 'F', 'S', "99"), "0/0") << "contract missing";
    EXPECT_EQ(calcola(2015, 11, 'F', 'S', "01", false, true), "0/0") << "other data missing";
    EXPECT_EQ(calcola(2015, 11, 'F', 'S', "01", true, false), "0/0") << "adjustment data missing";
}

}  // namespace
}  // namespace kal::filing
