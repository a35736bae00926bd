// The lost pay of a CIG pay item and the weeks of supplement used in the window of an event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/dettaglio_contributo_addizionale.hpp"
#include "filing_engine/cig/retribuzione_persa.hpp"
#include "filing_engine/cig/settimane_utilizzate.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/lav/cigcongq.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace cd = pds::cigcongd;
namespace cq = pds::cigcongq;
namespace ec = pds::evcig;
using core::Dec;

using testing::dec;

// ---- lost pay of one pay item ----------------------------------------------------------------

struct CasoVoce {
    // Becomes part of the generated test name, so it must be unique and made of letters, digits
    // and underscores.
    const char* nome;
    char tipoRetribuzione;  // new-adjustment data 12
    // Goes into the second weekly divisor. With a blank pay type, 0 leads to method 0 and 40 to
    // method 3.
    const char* settimanaleB;
    // The quantity of the pay item, which may be negative.
    const char* ore;
    // Day of March 2024. With pay type M it separates method 2, for someone hired on the 10th,
    // from method 1.
    int giornoAssunzione;  // 0: employed all month
    // The method number expected in the detail record.
    int metodo;
    // The expected total as text with two decimals, including the amount that was there before the
    // call.
    const char* persa;
};

class RetribuzionePersaVoce : public ::testing::TestWithParam<CasoVoce> {
  protected:
    testing::RadiceTemporanea radice{false};
    void SetUp() override {
        radice.cartellaDati("/usr/pag/0001");
        // The archive is created empty; no case puts a record in it.
        testing::creaArchivio("cigsol", "/usr/pag/0001/cigsol");
    }
};

// Builds one payslip for March 2024 with a single pay item, lets the method be chosen from the
// case's data, and checks the sum handed back as well as the detail record filled along the way.
TEST_P(RetribuzionePersaVoce, PerMetodo) {
    const CasoVoce& c = GetParam();
    namespace bu = pds::buste;
    std::string busta(2048, '\0');
    busta[0] = 'B';
    pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, 7);
    pds::setIntero(busta.data(), bu::BU_MESE, 3);
    pds::setLettera(busta, bu::BU_GENERE, 'B');
    // The period starts on 1 March, so a hire date of 10 March falls inside the month.
    pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    // Without a hire day the date field keeps the zero bytes of the empty record.
    if (c.giornoAssunzione != 0)
        pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE,
                     core::numeroGiorno(2024, 3, c.giornoAssunzione));
    std::string nuovo(2048, '\0');
    namespace ab = pds::abuste;
    *pds::posto(nuovo.data(), ab::AB_NC_TIPO_RETRIBUZIONE) = c.tipoRetribuzione;
    pds::setDec(nuovo.data(), ab::AB_NC_DIVISORE_GIORNALIERO, dec("26"));
    pds::setDec(nuovo.data(), ab::AB_NC_MENSILITA, dec("13"));
    pds::setDec(nuovo.data(), ab::AB_NC_DIVISORE_ORARIO, dec("173"));
    pds::setDec(nuovo.data(), ab::AB_NC_DIVISORE_SETTIMANALE_2, dec(c.settimanaleB));
    // The monthly figure behind every case: 2000 x 13 / 12 = 2166.67, and divided by 173 about
    // 12.524 an hour. Ten hours give 125.24, not the 125.20 of a rate first rounded to 12.52, so
    // the hourly rate must keep its further decimals.
    pds::setDec(nuovo.data(), ab::AB_NC_RATEO, dec("2000"));
    std::string causali(2048, '\0');
    pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, 601);
    pds::setDec(causali.data(), pds::cbuste::CB_QUANTITA, dec(c.ore));
    const std::string dipendente(2048, ' ');
    const std::string parametri = prova::parametri(2024, 3);
    // The structure is filled with pointers into the strings above, which must therefore stay
    // alive and unchanged in size until the call is over.
    const BustaRetribuzionePersa b{
        parametri.data(), prova::AZIENDA, dipendente.data(), busta.data(),
        nuovo.data(),     causali.data(), nullptr,           1};
    std::vector<char> dettaglio(LUNGHEZZA_RECORD_CIGCONG);
    // Empties the detail record before use, since the call below fills in fields of it and the
    // checks read them back.
    sbAzzeraRecordCigCongD(dettaglio.data());
    Dec persa = dec("1");
    sbRetribuzionePersaVoce(b, 0, nullptr, &persa, dettaglio.data());
    // Method 0 adds the whole month whatever the hours: 1.00 + 2166.67 = 2167.67. The others add
    // hours: 1.00 + 125.24 = 126.24. The weekly case gives the same sum, so its divisor of 40
    // selects the method without changing the amount.
    EXPECT_EQ(persa.testo(2), c.persa) << c.nome;
    EXPECT_EQ(pds::intero(dettaglio.data(), cd::CCD_METODO), c.metodo) << c.nome;
    // The hours keep their sign in the detail record, so the negative case expects -10 here.
    EXPECT_EQ(pds::dec(dettaglio.data(), cd::CCD_ORE_CIG), dec(c.ore)) << c.nome;
    EXPECT_EQ(pds::dec(dettaglio.data(), cd::CCD_RETRIBUZIONI).testo(0), "2000");
}

// 2,000 a month over 13 monthly pays: 2,166.67 a month, 12.52 an hour of a 173-hour month. Each
// lost pay is added to the 1.00 already there.
INSTANTIATE_TEST_SUITE_P(
    Metodi, RetribuzionePersaVoce,
    ::testing::Values(CasoVoce{"equivalente_mensile", ' ', "0", "10", 0, 0, "2167.67"},
                      CasoVoce{"orario", 'H', "0", "10", 0, 2, "126.24"},
                      CasoVoce{"orario_assunto_nel_mese", 'M', "0", "10", 10, 2, "126.24"},
                      CasoVoce{"mensile", 'M', "0", "10", 0, 1, "126.24"},
                      CasoVoce{"settimanale", ' ', "40", "10", 0, 3, "126.24"},
                      // A negative quantity (a CIG item given back) gives a negative lost pay.
                      CasoVoce{"orario_negativo", 'H', "0", "-10", 0, 2, "-124.24"}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- weeks used ------------------------------------------------------------------------------

class SettimaneUtilizzate : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};
    std::string mtele;
    std::string azienda = std::string(2048, ' ');

    // The events lie in the payroll folder and the counted weeks in the labour folder, so both
    // must exist before the archives are created. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override {
        radice.cartellaDati("/usr/pag/0001");
        radice.cartellaDati("/usr/lav/0001");
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        testing::creaArchivio("cigcongq", "/usr/lav/0001/cigcongq");
        // The function receives the company as a record, not as a number, so the number is written
        // into the otherwise blank record.
        core::salvaInt16(azienda.data() + 1, prova::AZIENDA);
        mtele = prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "RSSMRA80A01H501U");
    }

    // An authorised event of origin "E" of employee 7 that counts in the window.
    static std::string evento(int mese, int numero, int dal, int al, const char* tipo = "  ",
                              int meseAl = 0) {
        std::string e(ec::tracciato.lunghezza, '\0');
        // Gives the fields their empty values first; it must come before the setters, which it
        // would otherwise wipe out.
        pds::recordVuoto(ec::tracciato, e.data());
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, mese);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), ec::EC_EVENTO, numero);
        pds::setIntero(e.data(), ec::EC_TIPO, 1);
        pds::setIntero(e.data(), ec::EC_DIPENDENTE, 7);
        // The event number is carried in the authorisation text, which is how the test later tells
        // which event a counted row came from.
        pds::setTesto(e, ec::EC_DESCRIZIONE, "AUT-" + std::to_string(numero));
        pds::setData(e.data(), ec::EC_DATA_AUTORIZZAZIONE, core::numeroGiorno(2023, 12, 1));
        pds::setData(e.data(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, mese, dal));
        // An event ends in the month it starts in unless meseAl names another.
        pds::setData(e.data(), ec::EC_PERIODO_FINE,
                     core::numeroGiorno(2024, meseAl ? meseAl : mese, al));
        pds::setLettera(e, ec::EC_LETTERA_TIPO, 'E');
        pds::setLettera(e, ec::EC_ORE_NON_AUTORIZZATE, 'N');
        pds::setLettera(e, ec::EC_264, 'S');
        pds::setLettera(e, ec::EC_SISTEMA_MARZO_2017, 'X');
        pds::setTesto(e, ec::EC_TIPO_CONTRIBUZIONE, tipo);
        return e;
    }
};

TEST_F(SettimaneUtilizzate, OgniSettimanaUnaVoltaETipiEsclusi) {
    // Two weeks; the second event shares one of them and adds one.
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", evento(1, 1, 8, 19)), 0);
    // 8 January 2024 is a Monday. The first event covers the weeks of the 8th and the 15th, the
    // second those of the 15th and the 22nd; the week of the 15th is already taken, so the second
    // adds one.
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", evento(1, 2, 15, 26)), 0);
    // Type "89" does not count; "90" and "96" do.
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", evento(2, 3, 5, 9, "89")), 0);
    // Types 90 and 96 cover one working week each, from Monday to Friday, and add one week apiece.
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", evento(2, 4, 12, 16, "90")), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", evento(2, 5, 19, 23, "96")), 0);
    // Another employee's event does not count.
    std::string altro = evento(2, 6, 26, 29);
    // Only the employee differs from the events that count, so nothing else can be the reason for
    // leaving this one out.
    pds::setIntero(altro.data(), ec::EC_DIPENDENTE, 8);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", altro), 0);
    // The event being computed covers the weeks of 4 and 11 March, and its own two weeks are part
    // of the total.
    const std::string corrente = evento(3, 7, 4, 15);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", corrente), 0);

    std::vector<char> dettaglio(LUNGHEZZA_RECORD_CIGCONG);
    sbAzzeraRecordCigCongD(dettaglio.data());
    Dec settimane;
    EXPECT_EQ(fnSettimaneUtilizzate(mtele.data(), azienda.data(), corrente.data(), &settimane,
                                    dettaglio.data()),
              0);
    EXPECT_EQ(settimane.testo(0), "7");  // 2 + 1 + 1 + 1 + 2
    // The window ends on the Saturday after the event and runs 260 weeks back.
    const int32_t fine = pds::data(dettaglio.data(), cd::CCD_FINESTRA_FINE);
    // The event ends on Friday 15 March, so the window closes on the 16th.
    EXPECT_EQ(fine, core::numeroGiorno(2024, 3, 16));
    // 260 weeks are 1820 days. Going back that far from a Saturday lands on a Saturday, and the 2
    // days added move the start to the Monday after it, here 25 March 2019.
    EXPECT_EQ(pds::data(dettaglio.data(), cd::CCD_FINESTRA_INIZIO), fine - 1820 + 2);

    const auto righe = prova::tutti("/usr/lav/0001/cigcongq");
    // One row for each event that adds weeks: events 3 and 6 leave none. ASSERT stops the test
    // here, since the comparison below makes sense only with the right number of rows.
    ASSERT_EQ(righe.size(), 5u);
    std::string contate;
    for (const std::string& r : righe)
        contate += std::string(pds::testo(r, cq::CCQ_AUTORIZZAZIONE_PRECEDENTE).substr(0, 5)) +
                   "=" + pds::dec(r.data(), cq::CCQ_SETTIMANE).testo(0) + ";";
    // The weeks belong to the event that first claimed them, so the shared week of January counts
    // under AUT-1. Five characters hold one digit after the dash, which means event numbers must
    // stay below 10.
    EXPECT_EQ(contate, "AUT-1=2;AUT-2=1;AUT-4=1;AUT-5=1;AUT-7=2;");

    // A recomputation writes the same records again.
    fnSettimaneUtilizzate(mtele.data(), azienda.data(), corrente.data(), &settimane,
                          dettaglio.data());
    // Rows added beside the old ones would make 10.
    EXPECT_EQ(prova::tutti("/usr/lav/0001/cigcongq").size(), 5u);
}

}  // namespace
}  // namespace kal::filing
