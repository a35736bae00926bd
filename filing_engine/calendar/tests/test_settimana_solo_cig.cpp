/*
 * Checks when a week counts as made of CIG days only, on week 24 of June 2024. The fixture sets up
 * the worker's day classes and an item of 40 hours, and each test adds an authorised event with
 * the payslip row that ties it to that item. The answer comes from marking the days wholly taken
 * by CIG and looking for working days left over. Beside it, a shared indicator tells that CIG was
 * found, even when the answer is 0. The last tests go through the marking itself, the attendance
 * sheet and the filling of the week.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/compila_settimana.hpp"
#include "filing_engine/calendar/settimana_solo_cig.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/pres.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;

constexpr int SETTIMANA = 24;  // Sunday 9 to Saturday 15 June 2024
constexpr int VOCE_CIGOIA = 604;

// The June 2024 payslip whose item CIGOR pays the hours of the ordinary CIG event 7 of Monday 10
// to Friday 14 June, the worker's day classes of a five-day week.
class SettimanaSoloCig : public FixtureEventiCig {
  protected:
    void SetUp() override {
        FixtureEventiCig::SetUp();
        // The indicator is reached by reference and outlives a single call, so it is cleared here
        // and again before each case of the table; otherwise a 1 left by an earlier call would
        // pass for a new one.
        indicatoreSettimaneCig() = 0;
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .testo("CA_TIPO", " ")
                                                  .intero("CA_CODICE", VOCE_CIGOIA)
                                                  .testo("CA_CLASSE", "CIGOIA")
                                                  .testo("CA_UNITA", "H")
                                                  .dati());
        // The string covers the whole window of days, not just June. It starts as all working
        // days, and the loop then places June through fnIndiceGiornoFinestra, which turns a date
        // into its index: Sunday 9 becomes 'D', Saturday 15 'S'.
        classiSettimana = std::string(LUNGHEZZA_CLASSI_GIORNO, 'L');
        for (int g = 1; g <= 30; ++g) {
            const int32_t d = giorno(2024, 6, g);
            const int w = core::giornoSettimana(d);
            classiSettimana[static_cast<std::size_t>(fnIndiceGiornoFinestra(par.data(), d))] =
                w == 7   ? 'D'
                : w == 6 ? 'S'
                         : 'L';
        }
        voce(VOCE_CIGOR, "40");
    }

    // The index i picks the slot of the item on the payslip: slot 0 holds the hours of CIG from
    // SetUp, and a test that needs a second item beside it writes slot 1.
    void voce(int codice, const char* ore, int i = 0) {
        pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, codice, i);
        pds::setDec(voci.data(), pds::cbuste::CB_QUANTITA, dec(ore), i);
    }

    // The payslip's CIG row of type `tipo` and its authorised event from `dal` to `al` June.
    void eventoCig(int tipo, int dal, int al, bool autorizzatoConRiferimento = false) {
        std::string riga(2048, '\0');
        namespace eb = pds::evcigbs;
        *pds::posto(riga.data(), eb::EB_TIPO) = 'A';
        // The payslip's key after its letter.
        for (const pds::Campo* c :
             {&eb::EB_ANNO, &eb::EB_DIPENDENTE, &eb::EB_MESE, &eb::EB_GENERE, &eb::EB_NUMERO})
            pds::copia(riga.data(), b.data(), *c);
        pds::setIntero(riga.data(), eb::EB_TIPO_CIG, tipo);
        pds::setIntero(riga.data(), eb::EB_PROGRESSIVO, 1);
        // The row names both the event and the item that pays it, which is how the hours in the
        // item's slot reach the days of the event.
        pds::setIntero(riga.data(), eb::EB_EVENTO, EVENTO);
        pds::setIntero(riga.data(), eb::EB_CAUSALE, VOCE_CIGOR);
        aggiungiRecord("/usr/pag/0001/evcigbs", riga);
        std::string e = evento(tipo)
                            .testo("EC_CHIUSO", autorizzatoConRiferimento ? "S" : " ")
                            .data("EC_PERIODO_INIZIO", 2024, 6, dal)
                            .data("EC_PERIODO_FINE", 2024, 6, al)
                            .dati();
        pds::setDec(e.data(), pds::evcig::EC_IMPORTO, dec("400"));
        aggiungiRecord("/usr/pag/0001/evcig", e);
    }

    // The record is its two-letter type followed by blanks up to 2048 bytes.
    int soloCig(const char* tipoRecord = "RC") {
        std::string record = tipoRecord + std::string(2046, ' ');
        return fnIsSettimanaSoloCig(par.data(), azienda.data(), dip.data(), b.data(), SETTIMANA,
                                    classiSettimana.data(), voci.data(), record.data());
    }

    std::string classiSettimana;
    std::string voci = std::string(2048, '\0');
};

// 40 hours over the five days from Monday to Friday make 8 a day, so no working day is left over.
// The classes passed in must come back unchanged, as the marking is not meant to reach the
// caller's string.
TEST_F(SettimanaSoloCig, SettimanaIntegraDiCig) {
    eventoCig(1, 10, 14);
    const std::string prima = classiSettimana;
    EXPECT_EQ(soloCig(), 1);
    EXPECT_EQ(indicatoreSettimaneCig(), 1);
    EXPECT_EQ(classiSettimana, prima) << "the worker's day classes are not changed";
}

// The indicator parts the two ways of answering 0. With 20 hours over five days each day has only
// 4, and with 24 hours from Wednesday to Friday the days are whole but Monday and Tuesday remain:
// CIG was found, so the indicator is 1. A type outside the families, or an event marked "S" in
// EC_CHIUSO, is not taken up at all, so it stays 0.
TEST_F(SettimanaSoloCig, ProveDellaSettimana) {
    struct Caso {
        const char* nome;
        int tipo;
        int dal, al;
        const char* ore;
        bool riferimento;
        int attesa;
        int indicatore;
    };
    const Caso casi[] = {
        {"extraordinary CIG", 2, 10, 14, "40", false, 1, 1},
        {"by derogation", 5, 10, 14, "40", false, 1, 1},
        {"type outside the families", 11, 10, 14, "40", false, 0, 0},
        {"half days: working days left", 1, 10, 14, "20", false, 0, 1},
        {"Wednesday to Friday only", 1, 12, 14, "24", false, 0, 1},
        {"authorised event with its reference", 1, 10, 14, "40", true, 0, 0},
    };
    for (const Caso& c : casi) {
        // Both archives are made again so that each case is judged on its own event and row, not
        // on those of the case before.
        creaArchivio("evcigbs", "/usr/pag/0001/evcigbs");
        creaArchivio("evcig", "/usr/pag/0001/evcig");
        indicatoreSettimaneCig() = 0;
        voce(VOCE_CIGOR, c.ore);
        eventoCig(c.tipo, c.dal, c.al, c.riferimento);
        EXPECT_EQ(soloCig(), c.attesa) << c.nome;
        EXPECT_EQ(indicatoreSettimaneCig(), c.indicatore) << c.nome;
    }
}

TEST_F(SettimanaSoloCig, VoceCigoiaEscludeLaProva) {
    eventoCig(1, 10, 14);
    // Slot 0 still holds the 40 hours that fill the week. A single hour of the CIGOIA item in slot
    // 1 is enough to turn the answer to 0, and the indicator is not raised either.
    voce(VOCE_CIGOIA, "1", 1);
    EXPECT_EQ(soloCig(), 0);
    EXPECT_EQ(indicatoreSettimaneCig(), 0);
}

TEST_F(SettimanaSoloCig, GiorniDelPeriodoDellaBusta) {
    // CIG from Monday to Wednesday; the payslip's period ends on Wednesday 12.
    voce(VOCE_CIGOR, "24");
    eventoCig(1, 10, 12);
    // Thursday and Friday are still working days of the payslip's period, so the three days of CIG
    // do not fill the week.
    EXPECT_EQ(soloCig(), 0);
    // With the period ending on Wednesday the two days after it no longer count, and the same
    // event now covers every working day looked at.
    pds::setData(b.data(), pds::buste::BU_PERIODO_FINE, giorno(2024, 6, 12));
    EXPECT_EQ(soloCig(), 1);
    // A payslip period that ends before the week: nothing to look at.
    pds::setData(b.data(), pds::buste::BU_PERIODO_FINE, giorno(2024, 6, 7));
    EXPECT_EQ(soloCig(), 0);
}

// The marking takes one family at a time. An event of type 2 is passed over for the ordinary
// family, which leaves the copy and the found flag as they were, and is taken for the
// extraordinary one. There 10 to 14 June become '#', while the Sunday and the Saturday keep 'D'
// and 'S'.
TEST_F(SettimanaSoloCig, MarcaturaDiUnaFamiglia) {
    eventoCig(2, 10, 14);
    std::string copia = classiSettimana;
    int trovato = 0;
    EXPECT_EQ(fnMarcaGiorniCigDaEventi(FAMIGLIA_CIG_ORDINARIA, par.data(), azienda.data(),
                                       dip.data(), b.data(), voci.data(), copia.data(), &trovato),
              0);
    EXPECT_EQ(trovato, 0);
    EXPECT_EQ(copia, classiSettimana);
    EXPECT_EQ(fnMarcaGiorniCigDaEventi(FAMIGLIA_CIG_STRAORDINARIA, par.data(), azienda.data(),
                                       dip.data(), b.data(), voci.data(), copia.data(), &trovato),
              0);
    EXPECT_EQ(trovato, 1);
    for (int g = 9; g <= 15; ++g) {
        const char attesa = g == 9 ? 'D' : g == 15 ? 'S' : '#';
        EXPECT_EQ(
            copia[static_cast<std::size_t>(fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, g)))],
            attesa)
            << g;
    }
}

// With the attendance option the day's CIG hours of the sheet must take the whole day.
TEST_F(SettimanaSoloCig, ConFoglioPresenzeLeOreCigDelGiorno) {
    pds::setTesto(azienda.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", 30)
                                               .testo("EV_MARCA", "CIG")
                                               .testo("EV_GENERE", "A")
                                               .dati());
    for (int g = 10; g <= 14; ++g) {
        // The sheet gives 8 hours of CIG and none worked on four days, and 4 and 4 on Wednesday
        // 12.
        const bool intera = g != 12;  // Wednesday: half a day of CIG, half worked
        std::string p = CostruttoreRecord("pres")
                            .testo("PR_TIPO", "A")
                            .intero("PR_ANNO", 2024)
                            .intero("PR_MESE", 6)
                            .intero("PR_GIORNO", g)
                            .intero("PR_DIPENDENTE", DIPENDENTE)
                            .decimale("PR_ORE", intera ? "0" : "4")
                            .dati();
        pds::setDec(p.data(), pds::pres::PR_ORE_EVENTO, dec(intera ? "8" : "4"));
        pds::setIntero(p.data(), pds::pres::PR_EVENTO, 30);
        aggiungiRecord("/usr/pag/0001/pres", p);
    }
    eventoCig(1, 10, 14);
    std::string copia = classiSettimana;
    int trovato = 0;
    EXPECT_EQ(fnMarcaGiorniCigDaEventi(FAMIGLIA_CIG_ORDINARIA, par.data(), azienda.data(),
                                       dip.data(), b.data(), voci.data(), copia.data(), &trovato),
              0);
    EXPECT_EQ(trovato, 1);
    // The payslip's item alone would give 8 hours to each day and mark all five. The sheet decides
    // instead: Wednesday has 4 hours of CIG beside 4 worked and stays 'L', and that one day is
    // enough to make the week fail below.
    for (int g = 10; g <= 14; ++g)
        EXPECT_EQ(
            copia[static_cast<std::size_t>(fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, g)))],
            g == 12 ? 'L' : '#')
            << g;
    EXPECT_EQ(soloCig(), 0);
}

// The week filling leaves out a week without events made only of CIG days when the payslip has
// CIG events; a CIG record of the month before keeps it.
TEST_F(SettimanaSoloCig, CompilazioneLasciaFuoriLaSettimanaDiSolaCig) {
    eventoCig(1, 10, 14);
    std::string altri2(2048, ' '), nuovo(2048, ' '), mtele(2048, ' ');
    char data[4];
    core::salvaInt32(data, giorno(2024, 6, 14));
    const auto compila = [&](const char* tipo, int eventiCig) {
        std::string record = tipo + std::string(2046, ' ');
        // The week fields are cleared before each filling, since the record is built from blanks.
        sbAzzeraSettimaneRecord(record.data());
        return fnCompilaSettimana(par.data(), azienda.data(), dip.data(), b.data(), altri2.data(),
                                  voci.data(), nuovo.data(), mtele.data(), record.data(), nullptr,
                                  classiSettimana.data(), data, SETTIMANA, nullptr, eventiCig);
    };
    // The same week gives three outcomes: left out for an RC record with CIG events, filled when
    // the count of CIG events passed is 0, and filled for a CC record even with events.
    EXPECT_EQ(compila("RC", 1), SETTIMANA_SENZA_DATI);
    EXPECT_EQ(compila("RC", 0), SETTIMANA_COMPILATA);
    EXPECT_EQ(compila("CC", 1), SETTIMANA_COMPILATA);
}

}  // namespace
}  // namespace kal::filing
