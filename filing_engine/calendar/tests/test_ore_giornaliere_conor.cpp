// The daily contract hours of the payslip's contractual leave item.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/ore_giornaliere_conor.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

constexpr int DIPENDENTE = 5;
constexpr int CINQUE_GIORNI = 10;  // timetable on the five-day calendar 1
constexpr int SEI_GIORNI = 11;     // timetable on a calendar that does not exist
constexpr int ASSENTE = -1;

// June 2024: the leave items L076 (not giving the hours), L070 and L071 of class "CONOR", and a
// holiday item; a contract of 40 weekly hours.
class OreGiornaliereConor : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"calenda", "orari", "ditte", "tabco", "causa"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        creaArchivio("dip", "/usr/pag/0001/dip");
        creaArchivio("ripres", "/usr/pag/0001/ripres");
        azienda = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        std::vector<char> calendario(LUNGHEZZA_CALENDARIO, 0);
        sbCreaCalendarioPredefinito(2024, 1, 0, 0, calendario.data());
        pds::setIntero(calendario.data(), pds::calenda::CA_CODICE, 1);
        aggiungiRecord("/usr/pag/base/calenda", std::string(calendario.begin(), calendario.end()));
        // The two timetables differ only in their calendar. Code 1 is the calendar just written;
        // code 7 has no record, and the daily hours then come out on six days instead of five.
        for (auto [codice, calendarioOrario] : {std::pair{CINQUE_GIORNI, 1}, {SEI_GIORNI, 7}})
            aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                                      .testo("OR_TIPO", "A")
                                                      .intero("OR_CODICE", codice)
                                                      .intero("OR_CALENDARIO", calendarioOrario)
                                                      .dati());
        // The 40 weekly hours give 40 / 5 = 8.00 or 40 / 6 = 6.67 a day. Contract AB and level 1
        // have to match BU_CONTRATTO and BU_LIVELLO of the payslip below.
        aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                  .testo("TC_TIPO", "1")
                                                  .testo("TC_CONTRATTO", "AB")
                                                  .testo("TC_LIVELLO", "1")
                                                  .decimale("TC_ORE_SETTIMANALI", "40")
                                                  .dati());
        // An item counts by both its class and its CA_CODICE_DM10: code 1 has the right class but
        // L076, and code 4 fails on the class.
        for (auto [codice, classe, dm10] : {std::tuple{1, "CONOR ", "L076"},
                                            {2, "CONOR ", "L070"},
                                            {3, "CONOR ", "L071"},
                                            {4, "FERIE ", "    "}})
            aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                      .testo("CA_TIPO", " ")
                                                      .intero("CA_CODICE", codice)
                                                      .testo("CA_CLASSE", classe)
                                                      .testo("CA_CODICE_DM10", dm10)
                                                      .dati());
        busta = FixturePaghe::busta(2024, DIPENDENTE, 6, 'B')
                    .testo("BU_CONTRATTO", "AB")
                    .testo("BU_LIVELLO", "1")
                    .dati();
    }

    std::string dipendente(int orario) const {
        return CostruttoreRecord("dip")
            .testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", DIPENDENTE)
            .intero("DIP_ANNO", 2024)
            .intero("DIP_CODICE_ORARIO", orario)
            .dati();
    }
    // Fills slot i of three parallel arrays in the items record: code, start and end. A later call
    // for the same slot replaces it, while the other slots keep what earlier calls put there.
    void voce(int i, int codice, int32_t dal, int32_t al) {
        pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, codice, i);
        pds::setData(voci.data(), pds::cbuste::CB_DATA_INIZIO, dal, i);
        pds::setData(voci.data(), pds::cbuste::CB_DATA_FINE, al, i);
    }
    // The hours written, or "-" when untouched.
    std::string ore(int orario) {
        char campo[7];
        // The field starts at -1 to show whether the function wrote it. The result is expected to
        // be 0 even when no hours are found, so the field is the only sign.
        Dec::daIntero(ASSENTE).salva(campo, 7);
        const std::string dip = dipendente(orario);
        EXPECT_EQ(fnOreGiornaliereConor(nullptr, azienda.data(), dip.data(), busta.data(),
                                        voci.data(), 6, 2024, campo),
                  0);
        const Dec d = Dec::carica(campo, 7);
        return d == Dec::daIntero(ASSENTE) ? "-" : d.testo(2);
    }

    testing::PromptScriptato prompt;
    // voci starts as zero bytes, so slots that a test does not fill have code 0, which no causa
    // record uses.
    std::string azienda, busta,
        voci = std::string(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
};

TEST_F(OreGiornaliereConor, SettimanaCortaOLunga) {
    // This slot is skipped for its class and the next one for L076. The third runs from 30 May to
    // 2 June and counts although it starts before the month, since its last two days fall in June.
    voce(0, 4, giorno(2024, 6, 3), giorno(2024, 6, 3));
    voce(1, 1, giorno(2024, 6, 4), giorno(2024, 6, 4));  // L076 does not count
    voce(2, 2, giorno(2024, 5, 30), giorno(2024, 6, 2));
    EXPECT_EQ(ore(CINQUE_GIORNI), "8.00");
    EXPECT_EQ(ore(SEI_GIORNI), "6.67");
}

TEST_F(OreGiornaliereConor, SoloLaPrimaVoceDatataNelMese) {
    struct Caso {
        int32_t dal, al;
        const char* atteso;
    } casi[] = {
        {giorno(2024, 5, 2), giorno(2024, 5, 3), "-"},  // the first item lies outside the month
        {0, giorno(2024, 6, 3), "-"},                   // without its start
        {giorno(2024, 6, 28), giorno(2024, 7, 2), "8.00"},
    };
    // The second slot holds a valid L071 leave on 10 June throughout the loop. Getting "-" in the
    // first two cases therefore shows that the search ends at the first leave item and does not
    // move on when its dates do not qualify. The third case overlaps the end of June, which is
    // enough.
    for (const Caso& c : casi) {
        voce(0, 2, c.dal, c.al);
        voce(1, 3, giorno(2024, 6, 10), giorno(2024, 6, 10));
        EXPECT_EQ(ore(CINQUE_GIORNI), c.atteso) << c.dal;
    }
    // Slot 1 still has the L071 item of the loop, which would give hours, so the record is cleared
    // before the check with a holiday item only.
    voci = std::string(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
    voce(0, 4, giorno(2024, 6, 3), giorno(2024, 6, 3));
    EXPECT_EQ(ore(CINQUE_GIORNI), "-") << "no leave item";
}

}  // namespace
}  // namespace kal::filing
