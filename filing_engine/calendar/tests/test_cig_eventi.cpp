// CIG authorisations of a payslip, the company's authorised events, the warnings for CIG items
// without an event and the ceiling of the weekly sickness amounts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/messaggio_mese_precedente_cig.hpp"
#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/slot_eventi_cig.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;
using namespace prova_anagrafica;

// The payslips and the employee record of the fixture both carry this number, and the report
// prints it with leading zeros as 0007.
constexpr int DIPENDENTE = 7;

// A CIG payslip of March 2024 with its multiple authorisations (code, number, first and last day).
std::string bustaCig(std::vector<std::tuple<const char*, const char*, int, int>> multiple,
                     bool singola = false) {
    // The record starts as blanks, so every number that the calls under test rely on is written
    // explicitly below, zeros included.
    std::string b(2048, ' ');
    namespace bu = pds::buste;
    *pds::posto(b.data(), bu::BU_TIPO) = 'B';
    pds::setIntero(b.data(), bu::BU_ANNO, 2024);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b.data(), bu::BU_MESE, 3);
    *pds::posto(b.data(), bu::BU_GENERE) = 'B';
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 1);
    // Zero waiting days leave the payslip without a window of its own; GiorniScoperti overwrites
    // this value to open and close one.
    pds::setIntero(b.data(), pds::assenza::AS_GIORNI_CARENZA, 0);
    if (singola) {
        pds::setTesto(b.data(), pds::buste::BU_CODICE_AUTORIZZAZIONE_CIG, "MV6");
        // The number is padded with blanks to sixteen characters.
        pds::setTesto(b.data(), pds::buste::BU_AUTORIZZAZIONE_CIG, "SINGOLA         ");
        pds::setData(b.data(), pds::assenza::AS_INIZIO, giorno(2024, 3, 4));
        pds::setData(b.data(), pds::assenza::AS_FINE, giorno(2024, 3, 8));
    }
    for (std::size_t i = 0; i < multiple.size(); ++i) {
        auto [codice, numero, da, a] = multiple[i];
        namespace as = pds::assenza;
        // The index selects the occurrence of the repeated period fields, so the first tuple fills
        // occurrence 0, the second occurrence 1, and so on. Code, number and both dates of one
        // authorisation must share the same occurrence.
        const int k = static_cast<int>(i);
        pds::setTesto(b.data(), as::AS_PERIODO_CODICE, codice, k);
        pds::setTesto(b.data(), as::AS_PERIODO_ID, numero, k);
        pds::setData(b.data(), as::AS_PERIODO_DAL, giorno(2024, 3, da), k);
        pds::setData(b.data(), as::AS_PERIODO_AL, giorno(2024, 3, a), k);
    }
    return b;
}

TEST(AutorizzazioniCig, SingolaEMultiple) {
    const std::string multipla = bustaCig({{"MV7", "A1", 1, 10}, {"MV8", "A2", 11, 20}});
    EXPECT_EQ(fnHaAutorizzazioneCIGSingola(multipla.data()), 0);
    EXPECT_EQ(fnHaAutorizzazioniCIG(multipla.data()), 1);
    AutorizzazioneCIG voci[NUMERO_AUTORIZZAZIONI_CIG];
    // The function fills the caller's array and returns how many entries it wrote, here 2.
    EXPECT_EQ(sbAutorizzazioniCIGMultiple(multipla.data(), voci), 2);
    AutorizzazioneCIG a;
    // Day 15 falls outside A1 (1 to 10) and inside A2 (11 to 20), so the second entry must be
    // returned. The assertion is fatal because the next line reads the entry, which has a meaning
    // only when one was found.
    ASSERT_EQ(fnAutorizzazioneCIGData(giorno(2024, 3, 15), multipla.data(), &a), 1);
    // The length is given explicitly, so the check doesn't depend on a terminator after the three
    // characters of the code.
    EXPECT_EQ(std::string(a.codice, 3), "MV8");
    // Day 25 follows the end of both periods, so no authorisation applies.
    EXPECT_EQ(fnAutorizzazioneCIGData(giorno(2024, 3, 25), multipla.data(), &a), 0);
    EXPECT_EQ(fnEsisteAutorizzazioneCIGCodice(giorno(2024, 3, 5), multipla.data(), "MV7"), 1);
    EXPECT_EQ(fnEsisteAutorizzazioneCIGCodice(giorno(2024, 3, 15), multipla.data(), "MV7"), 0);
    // A blank code matches nothing, even though 5 March is covered by MV7.
    EXPECT_EQ(fnEsisteAutorizzazioneCIGCodice(giorno(2024, 3, 5), multipla.data(), "   "), 0);

    // A single authorisation hides the multiple ones.
    const std::string singola = bustaCig({{"MV7", "A1", 1, 10}}, true);
    EXPECT_EQ(fnHaAutorizzazioneCIGSingola(singola.data()), 1);
    EXPECT_EQ(sbAutorizzazioniCIGMultiple(singola.data(), voci), 0);
    // The single authorisation is returned for 25 March although its dates run from 4 to 8 March:
    // this lookup doesn't filter it by day. The day matters only in sbFlagCodiceMV below.
    ASSERT_EQ(fnAutorizzazioneCIGData(giorno(2024, 3, 25), singola.data(), &a), 1);
    EXPECT_EQ(std::string(a.codice, 3), "MV6");

    char riga[64] = {};
    sbFlagCodiceMV(&a, riga, giorno(2024, 3, 5));
    EXPECT_EQ(static_cast<unsigned char>(riga[24 + 5]), 0x01);  // 0x10000
    // The row still holds the flag set for 5 March, which lies within 4 to 8 March. Day 9 lies
    // outside, so the call has to clear that byte and not just leave it alone. The same byte is
    // read both times, which shows that its position doesn't depend on the day.
    sbFlagCodiceMV(&a, riga, giorno(2024, 3, 9));
    EXPECT_EQ(static_cast<unsigned char>(riga[24 + 5]), 0x00);
}

TEST(AutorizzazioniCig, GiorniScoperti) {
    // One multiple authorisation covers 4 to 8 March 2024 (Monday to Friday).
    std::string b = bustaCig({{"MV7", "A1", 4, 8}});
    AutorizzazioneCIG voci[NUMERO_AUTORIZZAZIONI_CIG];
    ASSERT_EQ(sbAutorizzazioniCIGMultiple(b.data(), voci), 1);
    const AutorizzazioneCIG& a = voci[0];
    // Both ends of 5 to 7 March lie inside the authorisation, so this is the plain covered case.
    EXPECT_EQ(fnPeriodoCopertoAutorizzazione(&a, b.data(), giorno(2024, 3, 5), giorno(2024, 3, 7)),
              1);
    // Sunday 3 March is never uncovered; Saturday 2 March is, unless the payslip's window holds it.
    EXPECT_EQ(fnPeriodoCopertoAutorizzazione(&a, b.data(), giorno(2024, 3, 3), giorno(2024, 3, 7)),
              1);
    EXPECT_EQ(fnPeriodoCopertoAutorizzazione(&a, b.data(), giorno(2024, 3, 2), giorno(2024, 3, 7)),
              0);
    // The window starts on the first day of the event and lasts as many days as the waiting
    // period: from 1 March with 2 days it holds 1 and 2 March, but not 3 March. Saturday 2 March
    // then stops counting as uncovered, and the same call that returned 0 above returns 1.
    pds::setData(b.data(), pds::assenza::AS_INIZIO_EVENTO, giorno(2024, 3, 1));
    pds::setIntero(b.data(), pds::assenza::AS_GIORNI_CARENZA, 2);
    EXPECT_EQ(fnGiornoInFinestraBusta(giorno(2024, 3, 2), b.data()), 1);
    EXPECT_EQ(fnGiornoInFinestraBusta(giorno(2024, 3, 3), b.data()), 0);
    EXPECT_EQ(fnPeriodoCopertoAutorizzazione(&a, b.data(), giorno(2024, 3, 2), giorno(2024, 3, 7)),
              1);
    // With zero days the window is empty, so even its starting day is outside.
    pds::setIntero(b.data(), pds::assenza::AS_GIORNI_CARENZA, 0);
    EXPECT_EQ(fnGiornoInFinestraBusta(giorno(2024, 3, 1), b.data()), 0);
}

// Each row gives the running total before the amount is added. With ceiling 100, 90 + 20 would
// exceed it, so the amount is cut to 10 and the total stops at 100. 50 + 20 gives 70 and leaves
// the amount whole. 80 + 20 reaches exactly 100, which is still allowed uncut.
TEST(SettimaneMalattia, MaiOltreIlMassimale) {
    struct Caso {
        const char *totale, *importo, *importoAtteso, *totaleAtteso;
    } const casi[] = {{"90", "20", "10.00", "100.00"},
                      {"50", "20", "20.00", "70.00"},
                      {"80", "20", "20.00", "100.00"}};
    const std::string massimale = dec7("100");
    for (const Caso& c : casi) {
        std::string totale = dec7(c.totale), importo = dec7(c.importo);
        // Total and amount are both updated in place as seven-byte decimals; the ceiling is only
        // read.
        sbLimitaImportoSettimanaMalattia(totale.data(), importo.data(), massimale.data());
        EXPECT_EQ(Dec::carica(importo.data(), 7).testo(2), c.importoAtteso) << c.totale;
        // The starting total is added to the failure text to tell which row failed.
        EXPECT_EQ(Dec::carica(totale.data(), 7).testo(2), c.totaleAtteso) << c.totale;
    }
}

// Fixture for the warnings: it creates the archives they are drawn from and captures the report,
// so that tests can compare the printed lines. Items 301 and 302 are CIG items without a link, 303
// is ordinary pay, and 304 is a CIG item that eventoAutorizzato can link to an event.
class AvvisiCig : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        kal::testing::creaArchivio("evcigbs", "/usr/pag/0001/evcigbs");
        // Only the first row names std::tuple: the element type is deduced from it and the other
        // braced rows convert to it.
        for (auto [codice, classe, descrizione] : {std::tuple{301, "CIGOR", "CIG ORDINARIA"},
                                                   {302, "CIGST", "CIG STRAORDINARIA"},
                                                   {303, "PAGA ", "RETRIBUZIONE"},
                                                   {304, "CIGOR", "CIG AUTORIZZATA"}}) {
            std::string c(2048, ' ');
            pds::setIntero(c.data(), pds::causa::CA_CODICE, codice);
            std::memcpy(pds::posto(c.data(), pds::causa::CA_DESCRIZIONE), descrizione,
                        std::strlen(descrizione));
            // The class is a fixed five-character field, hence the trailing blank in "PAGA ".
            std::memcpy(pds::posto(c.data(), pds::causa::CA_CLASSE), classe, 5);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
        }
        dipendente_.assign(2048, ' ');
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        std::memcpy(pds::posto(dipendente_.data(), pds::dip::DIP_COGNOME), "ROSSI", 5);
        std::memcpy(pds::posto(dipendente_.data(), pds::dip::DIP_NOME), "MARIO", 5);
        radice.cartellaDati("/usr/lav/base");
        base::MCopy("/usr/lav/base/idx/lavditte.*", "/usr/lav/base");
        // From here on the report lines go to the callback, from which righe() reads them back.
        // The calls under test must therefore come after SetUp.
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    // Google Test runs this before it destroys the fixture's members, so the report is closed
    // while the recorder still exists.
    void TearDown() override { fnChiudiReport(); }

    // The event 5 of March 2024, position 1, with its link to item 304 of the payslip.
    void eventoAutorizzato(const std::string& b) {
        std::string e(2048, '\0');
        pds::setIntero(e.data(), pds::evcig::EC_ANNO, 2024);
        pds::setIntero(e.data(), pds::evcig::EC_MESE, 3);
        pds::setIntero(e.data(), pds::evcig::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), pds::evcig::EC_EVENTO, 5);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
        std::string l(2048, '\0');
        namespace eb = pds::evcigbs;
        *pds::posto(l.data(), eb::EB_TIPO) = 'A';
        // One descriptor serves both source and destination, so these key fields must lie at the
        // same place in the payslip and in the link record. Copying them ties the link to this
        // very payslip: one that differs only in its number has no link.
        for (const pds::Campo* c :
             {&eb::EB_ANNO, &eb::EB_DIPENDENTE, &eb::EB_MESE, &eb::EB_GENERE, &eb::EB_NUMERO})
            pds::copia(l.data(), b.data(), *c);
        pds::setIntero(l.data(), eb::EB_EVENTO, 5);
        pds::setIntero(l.data(), eb::EB_CAUSALE, 304);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", l), 0);
    }
    // Places the codes in consecutive occurrences of the item table; the occurrences after them
    // stay zero.
    static std::string voci(std::vector<int> codici) {
        std::string v(2048, '\0');
        for (std::size_t i = 0; i < codici.size(); ++i)
            pds::setIntero(v.data(), pds::cbuste::CB_CODICE, codici[i], static_cast<int>(i));
        return v;
    }
    // Keeps the lines with a colon in column 8 and some text from column 11 on, and joins the
    // first eight columns to that text with a bar. Those columns hold the message number on the
    // first line of a message and blanks on the following ones, as in "   1    |Per" and "
    // |- 301 (CIG ORDINARIA)".
    std::vector<std::string> righe() const {
        std::vector<std::string> testo;
        for (const std::string& r : report.righe())
            if (r.size() > 11 && r[8] == ':') testo.push_back(r.substr(0, 8) + "|" + r.substr(11));
        return testo;
    }

    testing::RegistroReport report;
    std::string dipendente_;
};

// Of the four items, 303 is not CIG and 304 is linked to event 5, so only 301 and 302 are
// reported. They share one message: three lines of text plus one line per item make five.
TEST_F(AvvisiCig, CausaliCigSenzaEventoUnMessaggioEDueRighe) {
    const std::string b = bustaCig({});
    eventoAutorizzato(b);
    sbAvvisoCausaliBusta(AZIENDA, "/usr/pag/0001/evcigbs", dipendente_.data(), b.data(),
                         voci({301, 303, 304, 302}).data());
    std::vector<std::string> r = righe();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].substr(0, 12), "   1    |Per");
    EXPECT_EQ(r[3], "        |- 301 (CIG ORDINARIA)");
    EXPECT_EQ(r[4], "        |- 302 (CIG STRAORDINARIA)");
    // Another payslip gets a message of its own.
    std::string altra = b;
    // The changed number breaks the match with the link record, so item 304, silent before, is now
    // reported.
    pds::setIntero(altra.data(), pds::buste::BU_NUMERO, 1);
    sbAvvisoCausaliBusta(AZIENDA, "/usr/pag/0001/evcigbs", dipendente_.data(), altra.data(),
                         voci({304}).data());
    // The report accumulates: the five earlier lines stay, and the new message adds three lines of
    // text and one item, for nine in all. Its first line is therefore at index 5.
    r = righe();
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[5].substr(0, 12), "   2    |Per");
    EXPECT_EQ(r[8], "        |- 304 (CIG AUTORIZZATA)");
}

TEST_F(AvvisiCig, MesiPrecedentiCreati) {
    // January has two events and February one, yet the message must list each month once.
    for (auto [mese, evento] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
        std::string e(2048, '\0');
        pds::setIntero(e.data(), pds::evcig::EC_ANNO, 2024);
        pds::setIntero(e.data(), pds::evcig::EC_MESE, mese);
        pds::setIntero(e.data(), pds::evcig::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), pds::evcig::EC_EVENTO, evento);
        *pds::posto(e.data(), pds::evcig::EC_ORE_NON_AUTORIZZATE) = 'N';
        // These two fields receive 3 and 2024, the same values that bustaCig writes as month and
        // year of the payslip.
        pds::setIntero(e.data(), pds::evcig::EC_CONTEGGIO_246, 3);
        pds::setIntero(e.data(), pds::evcig::EC_CONTEGGIO_248, 2024);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    }
    // The temporary payslip lives until the end of this statement, so its pointer is valid for the
    // whole call.
    sbSegnalaMesePrecedenteCIG(dipendente_.data(), AZIENDA, bustaCig({}).data());
    const std::vector<std::string> r = righe();
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0],
              "   1    |Per il dip. 0007 ROSSI                     MARIO                    ");
    EXPECT_EQ(r[2], "        |- (Gennaio  /2024)");
    EXPECT_EQ(r[3], "        |- (Febbraio /2024)");
    EXPECT_EQ(r[7], "        |settimanali.");
}

// One call is checked for two results: the warning for slots whose event can't be found, and the
// event and item that it writes back into the slot record for an item of class ASSCI.
TEST_F(AvvisiCig, SlotDegliEventiEVociASSCI) {
    const std::string b = bustaCig({});
    eventoAutorizzato(b);  // event 5, linked to item 304
    std::string e(2048, '\0');
    pds::setIntero(e.data(), pds::evcig::EC_ANNO, 2024);
    pds::setIntero(e.data(), pds::evcig::EC_MESE, 3);
    pds::setIntero(e.data(), pds::evcig::EC_POSIZIONE, 1);
    pds::setIntero(e.data(), pds::evcig::EC_EVENTO, 9);
    // The period 1 to 15 March encloses the item's dates set below, 4 to 8 March, so event 9 is
    // the one to be assigned to item 305.
    pds::setData(e.data(), pds::evcig::EC_PERIODO_INIZIO, giorno(2024, 3, 1));
    pds::setData(e.data(), pds::evcig::EC_PERIODO_FINE, giorno(2024, 3, 15));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    std::string c(2048, ' ');
    pds::setIntero(c.data(), pds::causa::CA_CODICE, 305);
    std::memcpy(pds::posto(c.data(), pds::causa::CA_CLASSE), "ASSCI", 5);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);

    std::string slot(2048, '\0');
    namespace se = pds::slot_eventi_cig;
    pds::setIntero(slot.data(), se::SE_EVENTO_1, 7);  // event 7 of item 301: no such event
    pds::setIntero(slot.data(), se::SE_VALORE_1, 301);
    pds::setIntero(slot.data(), se::SE_EVENTO_2, 9, 1);  // event 9 of item 302: the company has it
    pds::setIntero(slot.data(), se::SE_VALORE_2, 302, 1);
    // No event 3 is on file and the link names event 5, so what keeps this slot silent is the link
    // of item 304 to the payslip, not its event number.
    pds::setIntero(slot.data(), se::SE_EVENTO_1902, 3);  // event 3 of item 304, which evcigbs links
    pds::setIntero(slot.data(), se::SE_VALORE_1904, 304);
    std::string v = voci({305});
    pds::setData(v.data(), pds::cbuste::CB_DATA_INIZIO, giorno(2024, 3, 4));
    pds::setData(v.data(), pds::cbuste::CB_DATA_FINE, giorno(2024, 3, 8));
    sbVerificaCausaleASSCI(AZIENDA, "/usr/pag/0001/evcigbs", dipendente_.data(), b.data(),
                           slot.data(), v.data());
    std::string testo;
    // Drops the eight number columns and the bar, leaving the text of the line.
    for (const std::string& r : righe())
        testo += r.substr(9) + " ";
    // Runs of blanks shrink to one and leading blanks vanish, so the comparison doesn't depend on
    // line breaks or column padding. One trailing blank survives, which is why the expected text
    // ends with a blank.
    std::string compatto;
    for (char ch : testo)
        if (ch != ' ' || (!compatto.empty() && compatto.back() != ' ')) compatto += ch;
    // The whole report is compared, so this also proves that the slots of events 9 and 3 produced
    // no message.
    EXPECT_EQ(compatto,
              "Per il dip. 0007 ROSSI MARIO, nella busta B0 del mese 3/2024, e' stata riscontrata "
              "la presenza di una causale di CIG senza il relativo evento 7 pos. INPS 1 "
              "all'interno della Gestione Ammortizzatori Sociali. ");
    // The slot record started with zeros, so these values can only come from the call.
    EXPECT_EQ(pds::intero(slot.data(), se::SE_EVENTO_ASSCI), 9);
    EXPECT_EQ(pds::intero(slot.data(), se::SE_CAUSALE_ASSCI), 305);
}

}  // namespace
}  // namespace kal::filing
