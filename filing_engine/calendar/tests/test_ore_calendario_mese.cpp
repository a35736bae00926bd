// The part-time percentage of a month of vertical and mixed part-time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/giorno_lavorativo_orario.hpp"
#include "filing_engine/calendar/ore_calendario_mese.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// Contract hours are 8 a day, so each calendar day worked on timetable 10 contributes either 8 or
// 4 hours to the percentage.
constexpr int DIPENDENTE = 5;
constexpr int ORARIO = 10;
constexpr int ORARIO_FESTIVI = 11;
constexpr int ORARIO_LUNGO = 12;

// Builds a timetable record tied to calendar 1. The position in giorni is the occurrence of
// OR_ORE_GIORNO, Monday first, so 8, 4, 4, 4, 4 means 8 hours on Monday and 4 from Tuesday to
// Friday. Days past the end of the list are not set here.
std::string orario(int codice, std::vector<const char*> giorni, int festivoLavorato = 0) {
    CostruttoreRecord r("orari");
    r.testo("OR_TIPO", "A").intero("OR_CODICE", codice).intero("OR_CALENDARIO", 1);
    r.intero("OR_FESTIVO_LAVORATO", festivoLavorato);
    for (std::size_t k = 0; k < giorni.size(); ++k)
        r.decimale("OR_ORE_GIORNO", giorni[k], static_cast<int>(k));
    return r.dati();
}

// June 2024 on the five-day calendar 1 with the patron saint on Monday 24 June: 19 working days,
// three Mondays of 8 hours and sixteen other days of 4 hours on the timetable 10, against 8 daily
// hours of the contract.
class OreCalendarioMese : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    const std::string par = parametri(2024, 6);
    std::string azienda;

    void SetUp() override {
        FixturePaghe::SetUp();
        // Archives must exist before records are appended. tabe gets no record during the setup,
        // and TabelleMancanti relies on that.
        for (const char* a : {"calenda", "orari", "ditte", "tabco", "tabe"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Kept as a member because the same record is written to ditte and also handed straight to
        // the function. The patron saint on 24 June removes one Monday, so 20 weekdays become 19
        // working days.
        azienda = CostruttoreRecord("ditte")
                      .testo("DT_TIPO", "A")
                      .intero("DT_DITTA", AZIENDA)
                      .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "S")
                      .intero("DT_SANTO_PATRONO_MESE", 6)
                      .intero("DT_SANTO_PATRONO_GIORNO", 24)
                      .dati();
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        std::vector<char> calendario(LUNGHEZZA_CALENDARIO, 0);
        sbCreaCalendarioPredefinito(2024, 1, 0, 0, calendario.data());
        pds::setIntero(calendario.data(), pds::calenda::CA_CODICE, 1);
        aggiungiRecord("/usr/pag/base/calenda", std::string(calendario.begin(), calendario.end()));
        aggiungiRecord("/usr/pag/base/orari", orario(ORARIO, {"8", "4", "4", "4", "4"}));
        aggiungiRecord("/usr/pag/base/orari", orario(ORARIO_FESTIVI, {"8", "4", "4", "4", "4"}, 1));
        // Ten hours on each of the 19 days make 190 against 152 contract hours, a raw 125 percent
        // that exercises the upper limit.
        aggiungiRecord("/usr/pag/base/orari", orario(ORARIO_LUNGO, {"10", "10", "10", "10", "10"}));
        aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                  .testo("TC_TIPO", "1")
                                                  .testo("TC_CONTRATTO", "AB")
                                                  .testo("TC_LIVELLO", "1")
                                                  .decimale("TC_ORE_GIORNALIERE", "8")
                                                  .dati());
    }

    // Adds or rewrites the single general table record, so a test can call it once per case on the
    // same key. It returns void because the ASSERT macros leave it with a plain return.
    void generale(char festivi) {
        std::string r(2048, ' ');
        pds::setTesto(r.data(), pds::tabe::TE_TIPO, "1");
        pds::setIntero(r.data(), pds::tabe::TE_NUMERO, 1);
        *pds::posto(r.data(), pds::tabe::TE_FESTIVI_SENZA_ORE) = festivi;
        isam::ArchivioAperto tabe("/usr/pag/base/tabe", 'u', 'a');
        ASSERT_TRUE(tabe);
        // The read fills its buffer, so it works on a copy; r keeps the new value of
        // TE_FESTIVI_SENZA_ORE for the rewrite.
        std::string letto = r;
        if (tabe.leggiEsatto(letto) == 0)
            ASSERT_EQ(tabe.riscrivi(r), 0);
        else
            ASSERT_EQ(tabe.aggiungi(r), 0);
    }

    // Hired in 2020, so the employment covers the whole of June 2024. The record goes to the
    // function directly and is not written to dip.
    static std::string dipendente(int codiceOrario, char rapporto) {
        return CostruttoreRecord("dip")
            .testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", DIPENDENTE)
            .intero("DIP_ANNO", 2024)
            .intero("DIP_CODICE_ORARIO", codiceOrario)
            .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
            .testo("DIP_TIPO_ORARIO", std::string(1, rapporto))
            .dati();
    }

    // Hides the fixture's function of the same name, hence the qualified call: an unqualified one
    // would find this function and not compile. Contract and level must match a tabco record.
    static std::string busta(char relazione, const char* contratto = "AB") {
        return FixturePaghe::busta(2024, DIPENDENTE, 6, 'B')
            .testo("BU_PART_TIME", std::string(1, relazione))
            .testo("BU_CONTRATTO", contratto)
            .testo("BU_LIVELLO", "1")
            .dati();
    }

    // The percentage written ("-" when untouched) and the result.
    std::pair<int, std::string> percentuale(const std::string& dip, const std::string& b,
                                            const char* rapporto = nullptr, int forza = 0,
                                            int decimali = 2) {
        char campo[7];
        // The field starts at -1, which no case expects as a percentage, so a call that leaves it
        // alone can be told from one that writes a value, zero included.
        Dec::daIntero(-1).salva(campo, 7);
        const int esito = fnCalcolaOreCalendarioMese(par.data(), azienda.data(), dip.data(),
                                                     b.data(), rapporto, campo, forza);
        const Dec p = Dec::carica(campo, 7);
        return {esito, p == Dec::daIntero(-1) ? std::string("-") : p.testo(decimali)};
    }
};

TEST_F(OreCalendarioMese, OreDelCalendarioSulleOreDelContratto) {
    const struct {
        char festivi;  // general table at 172
        int orario;
        char tipo;  // employee at 1723
        const char* rapporto;
        const char* atteso;
    } casi[] = {
        {'N', ORARIO, 'V', nullptr, "57.89"},          // 88 hours over 19 x 8
        {'N', ORARIO, 'O', "M", "57.89"},              // the relationship's type wins
        {'S', ORARIO, 'V', nullptr, "60.00"},          // the holiday Monday counts: 96 over 20 x 8
        {'N', ORARIO_FESTIVI, 'V', nullptr, "60.00"},  // the timetable counts holidays as worked
        {'N', ORARIO_LUNGO, 'M', nullptr, "100.00"},   // 125 percent stops at 100
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        // The flag is rewritten before each calculation because the cases differ in it: the 'S' of
        // the third case would otherwise still apply to the ones after it.
        generale(c.festivi);
        EXPECT_EQ(percentuale(dipendente(c.orario, c.tipo), busta('P'), c.rapporto),
                  std::make_pair(1, std::string(c.atteso)));
    }
}

TEST_F(OreCalendarioMese, SoloPartTimeVerticaleOMistoSalvoForzato) {
    // Each of the next three calls breaks one condition: the employee's type O, the payslip's
    // BU_PART_TIME F, then a relationship type O that overrides the employee's V. The result is 0
    // and the field stays as it was.
    generale('N');
    EXPECT_EQ(percentuale(dipendente(ORARIO, 'O'), busta('P')),
              std::make_pair(0, std::string("-")));
    EXPECT_EQ(percentuale(dipendente(ORARIO, 'V'), busta('F')),
              std::make_pair(0, std::string("-")));
    EXPECT_EQ(percentuale(dipendente(ORARIO, 'V'), busta('P'), "O"),
              std::make_pair(0, std::string("-")));
    // Forced, any type, and not rounded.
    EXPECT_EQ(percentuale(dipendente(ORARIO, 'O'), busta('P'), nullptr, 1, 5),
              std::make_pair(1, std::string("57.89474")));
}

TEST_F(OreCalendarioMese, TabelleMancanti) {
    // No general table record.
    EXPECT_EQ(percentuale(dipendente(ORARIO, 'V'), busta('P')),
              std::make_pair(-1, std::string("-")));
    // The record is added only now because the check above needs tabe empty. From here on, a
    // result of -1 comes from the contract or the timetable alone.
    generale('N');
    // No contract of the payslip, no timetable.
    EXPECT_EQ(percentuale(dipendente(ORARIO, 'V'), busta('P', "ZZ")),
              std::make_pair(-1, std::string("-")));
    EXPECT_EQ(percentuale(dipendente(99, 'V'), busta('P')), std::make_pair(-1, std::string("-")));
}

TEST_F(OreCalendarioMese, GiornoLavorativoOrario) {
    const std::string normale = dipendente(ORARIO, 'V'), festivi = dipendente(ORARIO_FESTIVI, 'V'),
                      mancante = dipendente(99, 'V');
    // The answer follows OR_FESTIVO_LAVORATO, 0 for timetable 10 and 1 for timetable 11. A
    // timetable that is not found also gives 0, so the result does not tell the two situations
    // apart.
    EXPECT_EQ(fnIsGiornoLavorativoOrario(normale.data(), 2024, 6), 0);
    EXPECT_EQ(fnIsGiornoLavorativoOrario(festivi.data(), 2024, 6), 1);
    EXPECT_EQ(fnIsGiornoLavorativoOrario(mancante.data(), 2024, 6), 0);
}

}  // namespace
}  // namespace kal::filing
