// The hours code of a part-time worker's event period in the tele_p event groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/codice_ore_evento.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// Checks the hours code of an event period: the worker's hours over the weeks as a whole
// percentage of one contract week. The set-up stores the company, a calendar, two timetables and
// two contract entries; each case then passes a worker and a payslip built in memory whose codes
// point at those records. The timetable leads to the calendar, which settles the days in a week,
// while contract and level lead to the weekly hours used as divisor.
constexpr int DIPENDENTE = 5;
constexpr int CINQUE_GIORNI = 10;  // timetable on the five-day calendar 1
// With no calendar to read, the week counts as six days: 4 hours x 6 days x 2 weeks = 48, which is
// 120 percent of 40.
constexpr int SEI_GIORNI = 11;     // timetable on a calendar that does not exist

// June 2024; contract "AB" level 1 of 40 weekly hours, contract "CD" without weekly hours.
class CodiceOreEvento : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"calenda", "orari", "ditte", "tabco"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        // This class adds no records to dip and ripres; the worker reaches the call as a buffer.
        creaArchivio("dip", "/usr/pag/0001/dip");
        creaArchivio("ripres", "/usr/pag/0001/ripres");
        azienda = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        std::vector<char> calendario(LUNGHEZZA_CALENDARIO, 0);
        sbCreaCalendarioPredefinito(2024, 1, 0, 0, calendario.data());
        // Set after the calendar is generated into the buffer, so that generating it cannot
        // overwrite the code. The five-day timetable refers to this 1.
        pds::setIntero(calendario.data(), pds::calenda::CA_CODICE, 1);
        // Copied from both ends of the buffer, because a string built from the bare pointer would
        // stop at the first zero byte.
        aggiungiRecord("/usr/pag/base/calenda", std::string(calendario.begin(), calendario.end()));
        for (auto [codice, calendarioOrario] : {std::pair{CINQUE_GIORNI, 1}, {SEI_GIORNI, 7}})
            aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                                      .testo("OR_TIPO", "A")
                                                      .intero("OR_CODICE", codice)
                                                      .intero("OR_CALENDARIO", calendarioOrario)
                                                      .dati());
        // "CD" has an entry whose hours are zero, which could not serve as divisor. "ZZ", used in
        // one case, has no entry at all. Both must give code 0.
        for (auto [contratto, ore] : {std::pair{"AB", "40"}, {"CD", "0"}})
            aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                      .testo("TC_TIPO", "1")
                                                      .testo("TC_CONTRATTO", contratto)
                                                      .testo("TC_LIVELLO", "1")
                                                      .decimale("TC_ORE_SETTIMANALI", ore)
                                                      .dati());
    }

    static std::string dipendente(int orario, char flag530) {
        std::string d = CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", DIPENDENTE)
                            .intero("DIP_ANNO", 2024)
                            .intero("DIP_CODICE_ORARIO", orario)
                            .dati();
        *pds::posto(d.data(), pds::dip::DIP_ORE_DICHIARATE) = flag530;
        return d;
    }
    static std::string busta(const char* contratto, char partTime, const char* oreGiorno) {
        // The class name is needed in this call: the function here hides the inherited one of the
        // same name.
        return FixturePaghe::busta(2024, DIPENDENTE, 6, 'B')
            .testo("BU_CONTRATTO", contratto)
            .testo("BU_LIVELLO", "1")
            .testo("BU_PART_TIME", std::string(1, partTime))
            .decimale("BU_ORE_GIORNALIERE", oreGiorno)
            .dati();
    }

    testing::PromptScriptato prompt;
    std::string azienda;
};

TEST_F(CodiceOreEvento, OreDelleSettimaneSulleOreDelContratto) {
    struct Caso {
        const char* descrizione;
        int orario;
        char flag530;
        const char* contratto;
        char partTime;
        const char* oreGiorno;
        int settimane;
        int atteso;
    };
    // On the five-day calendar 4 x 5 x 2 = 40 hours make 100. A fraction is dropped, not rounded:
    // 3.5 x 6 = 21 hours of 40 are 52.5 percent, giving 52.
    const Caso casi[] = {
        {"six-day week, part-time", SEI_GIORNI, ' ', "AB", 'P', "4", 2, 120},
        {"five-day week, part-time", CINQUE_GIORNI, ' ', "AB", 'P', "4", 2, 100},
        {"whole part of the share", SEI_GIORNI, ' ', "AB", 'P', "3.5", 1, 52},
        {"full-time worker declaring hours", CINQUE_GIORNI, 'S', "AB", 'F', "8", 1, 100},
        {"full-time worker", CINQUE_GIORNI, ' ', "AB", 'F', "8", 1, 0},
        {"no weeks", SEI_GIORNI, ' ', "AB", 'P', "4", 0, 0},
        {"contract missing", SEI_GIORNI, ' ', "ZZ", 'P', "4", 2, 0},
        {"contract without weekly hours", SEI_GIORNI, ' ', "CD", 'P', "4", 2, 0},
    };
    for (const Caso& c : casi) {
        const std::string d = dipendente(c.orario, c.flag530);
        const std::string b = busta(c.contratto, c.partTime, c.oreGiorno);
        // Starts at -1 so that the cases expecting 0 prove the call wrote the result.
        int codice = -1;
        sbCodiceOrePeriodoEvento(nullptr, azienda.data(), d.data(), b.data(), c.settimane, &codice);
        EXPECT_EQ(codice, c.atteso) << c.descrizione;
    }
}

}  // namespace
}  // namespace kal::filing
