// The treasury-fund amounts written back into the month's base payslips and the numeric card.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/tfr_funds/tesoreria_buste.hpp"
#include "filing_engine/tfr_funds/tesoreria_cf03.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using base::GenereMessaggio;
using core::Dec;
using namespace prova_anagrafica;
namespace lf = labor::files;
namespace ab = pds::abuste;
namespace dp = pds::dip;

// The employee of the fixtures.
constexpr struct { int numero; } DIPENDENTE{7};
constexpr int ANNO = 2024, MESE = 3;

Dec dec(const std::vector<char>& r, const pds::Campo& campo) {
    return pds::dec(r.data(), campo);
}

// Runs the treasury-fund update against payslips, their extra data and the employee's numeric
// card, all kept in archives. A test adds payslips with aggiungiBusta, runs calcola, then reads
// the results back from disk through altriDati and scheda, so it checks what was stored and not
// what is in memory.
class TesoreriaBuste : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"buste", "abuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // This type 'A' record is only passed to the function and is not stored. The card lives in
        // the same dip archive under type 'N', which is the record that
        // SchedaInUsoNonRiscriveNeBusteNeScheda locks.
        dipendente_ = kal::testing::CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE.numero)
                          .testo("DIP_COGNOME", "ROSSI")
                          .testo("DIP_NOME", "MARIO")
                          .dati();
        // The card already holds 1,000.00 of severance pay.
        std::vector<char> scheda(2048, 0);
        // The opening balance that the expected card figures start from: 1,000 + 50 gives 1,050 in
        // a run that pays 50 and nothing else.
        pds::setDec(scheda.data(), dp::DIP_SCHEDA_SALDO_FONDO, Dec::daIntero(1000));
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), ANNO, DIPENDENTE.numero,
                                                        lf::MODO_SCRIVI, 1),
                  0);
    }

    // Stores a payslip of the fixture's month together with its extra data. Two payslips of the
    // same kind need different values of numero to be told apart, as in the test with two 'B'
    // payslips. A failed ASSERT here leaves only this helper, not the test that called it.
    void aggiungiBusta(char genere, char aggiornaScheda = 'S', int numero = 0) {
        std::string b = busta(ANNO, DIPENDENTE.numero, MESE, genere, numero).dati();
        pds::setTesto(b.data(), pds::buste::BU_AGGIORNA_SCHEDA, std::string(1, aggiornaScheda));
        // The position in buste_ is the index that altriDati takes, so the order of the calls to
        // aggiungiBusta matters to the tests.
        buste_.push_back(b);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // The extra data start zeroed, so a payslip that the update passes over reads back as
        // Dec{}.
        std::vector<char> dati(2048, 0);
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), dati.data(),
                                                                lf::MODO_SCRIVI, AZIENDA, 0),
                  0);
    }

    // Runs both phases as a full calculation does: first the pass that comes before the
    // calculation, without amounts, then the one that writes them. Only the second result is
    // returned, so a test interested in the first pass has to call the function itself.
    int calcola(const char* versato, const char* successivi, const char* arretrati,
                const char* ulteriore = nullptr) {
        const std::string p = parametri(ANNO, MESE);
        sbAggiornaFondoTesoreriaBuste(p.data(), dipendente_.data(), nullptr, nullptr, nullptr,
                                      nullptr, TESORERIA_PRIMA_DEL_CALCOLO);
        // The strings are named locals because the function receives bare pointers into them, and
        // they must outlive the call.
        const std::string v = dec7(versato), s = dec7(successivi), a = dec7(arretrati);
        const std::string u = ulteriore ? dec7(ulteriore) : std::string();
        // The function takes the further amount before the arrears, the reverse of calcola's own
        // parameters. Without a further amount it gets a null pointer, not a zero amount.
        return sbAggiornaFondoTesoreriaBuste(p.data(), dipendente_.data(), v.data(), s.data(),
                                             ulteriore ? u.data() : nullptr, a.data(),
                                             TESORERIA_SCRIVI);
    }

    std::vector<char> altriDati(std::size_t i) const {
        std::vector<char> dati(2048, 0);
        // EXPECT is used because the fatal ASSERT macros need a function that returns void. After
        // a failed read the failure is recorded and the test goes on with whatever the buffer
        // holds.
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(buste_.at(i).data(), dati.data(),
                                                                lf::MODO_LEGGI, AZIENDA, 0),
                  0);
        return dati;
    }
    static std::vector<char> scheda() {
        std::vector<char> s(2048, 0);
        EXPECT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(s.data(), ANNO, DIPENDENTE.numero,
                                                        lf::MODO_LEGGI, 1),
                  0);
        return s;
    }

    std::string dipendente_;
    std::vector<std::string> buste_;
};

// The same four amounts are calculated twice and must leave identical figures. If the second run
// added to the first, the net 85 would count twice and the balance would be 1,170 instead of
// 1,085.
TEST_F(TesoreriaBuste, UnSecondoCalcoloLasciaBusteESchedaComeDopoIlPrimo) {
    aggiungiBusta('B');
    for (int giro = 1; giro <= 2; ++giro) {
        SCOPED_TRACE(giro);
        EXPECT_EQ(calcola("100", "30", "5", "20"), 0);
        const std::vector<char> dati = altriDati(0);
        EXPECT_EQ(dec(dati, ab::AB_FONDO_TESORERIA_VERSATO), Dec::daIntero(100));
        EXPECT_EQ(dec(dati, ab::AB_FONDO_TESORERIA_SUCCESSIVI), Dec::daIntero(30));
        EXPECT_EQ(dec(dati, ab::AB_FONDO_TESORERIA_ARRETRATI), Dec::daIntero(5));
        EXPECT_EQ(dec(dati, ab::AB_FONDO_TESORERIA_ULTERIORE), Dec::daIntero(20));
        const std::vector<char> s = scheda();
        EXPECT_EQ(dec(s, dp::DIP_SCHEDA_QUOTE_SUCCESSIVE), Dec::daIntero(30));
        // 1,000 + 100 paid - 30 later quotas + 20 further - 5 arrears.
        EXPECT_EQ(dec(s, dp::DIP_SCHEDA_SALDO_FONDO), Dec::daIntero(1085));
    }
    // Different amounts in a third run replace those of the earlier one.
    EXPECT_EQ(calcola("50", "0", "0"), 0);
    EXPECT_EQ(dec(altriDati(0), ab::AB_FONDO_TESORERIA_VERSATO), Dec::daIntero(50));
    // The third run passes no further amount at all, yet the 20 stored by the earlier runs must be
    // gone.
    EXPECT_EQ(dec(altriDati(0), ab::AB_FONDO_TESORERIA_ULTERIORE), Dec{});
    EXPECT_EQ(dec(scheda(), dp::DIP_SCHEDA_QUOTE_SUCCESSIVE), Dec{});
    // 1,000 + 50 = 1,050. Had the earlier net of 85 stayed on the card, this would read 1,135.
    EXPECT_EQ(dec(scheda(), dp::DIP_SCHEDA_SALDO_FONDO), Dec::daIntero(1050));
}

// Of one 'A' and two 'B' payslips in the same month, only the 'B' with the higher number, at index
// 2, receives the 100. The other two keep their zeros, so the amount is neither split nor
// repeated.
TEST_F(TesoreriaBuste, SoloLUltimaBustaBaseRiceveGliImporti) {
    aggiungiBusta('A');
    aggiungiBusta('B', 'S', 0);
    aggiungiBusta('B', 'S', 1);
    EXPECT_EQ(calcola("100", "30", "0"), 0);
    EXPECT_EQ(dec(altriDati(0), ab::AB_FONDO_TESORERIA_VERSATO), Dec{});
    EXPECT_EQ(dec(altriDati(1), ab::AB_FONDO_TESORERIA_VERSATO), Dec{});
    EXPECT_EQ(dec(altriDati(2), ab::AB_FONDO_TESORERIA_VERSATO), Dec::daIntero(100));
}

// The blank flag separates the two targets of the update: the payslip still gets its 100, while
// the card keeps its 1,000 and no later quotas.
TEST_F(TesoreriaBuste, BustaCheNonAggiornaLaSchedaLasciaLaSchedaComE) {
    aggiungiBusta('B', ' ');
    EXPECT_EQ(calcola("100", "30", "5"), 0);
    EXPECT_EQ(dec(altriDati(0), ab::AB_FONDO_TESORERIA_VERSATO), Dec::daIntero(100));
    EXPECT_EQ(dec(scheda(), dp::DIP_SCHEDA_QUOTE_SUCCESSIVE), Dec{});
    EXPECT_EQ(dec(scheda(), dp::DIP_SCHEDA_SALDO_FONDO), Dec::daIntero(1000));
}

// A card held by another handle must stop the calculation before anything changes. The first run
// leaves 100 on the payslip and 1,000 + 100 - 30 - 5 = 1,065 on the card; after the refused run
// with 400 both must still be there, so the earlier amounts may not be taken back either.
TEST_F(TesoreriaBuste, SchedaInUsoNonRiscriveNeBusteNeScheda) {
    aggiungiBusta('B');
    ASSERT_EQ(calcola("100", "30", "5"), 0);
    // The payroll holds the card open.
    const int altroUtente = isam::isamoo("/usr/pag/0001/dip", 'u', 'a');
    ASSERT_GE(altroUtente, 0);
    // Only type, number and year are filled in, which is enough for the read on index 0 to find
    // the card and hold it.
    std::vector<char> tenuta(2048, 0);
    pds::setTesto(tenuta.data(), dp::DIP_TIPO, "N");
    pds::setIntero(tenuta.data(), dp::DIP_NUMERO, DIPENDENTE.numero);
    pds::setIntero(tenuta.data(), dp::DIP_ANNO, ANNO);
    ASSERT_EQ(isam::isamrk(altroUtente, tenuta.data(), 0), 0);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore,
                      "Scheda numerica dip. 7 anno 2024 attualmente in uso.\nChiudere la scheda "
                      "numerica e rilanciare il calcolo dell'UNIEMENS per avere il corretto "
                      "aggiornamento dei campi.");
        // calcola makes two calls to the function, but a single message is scripted for both of
        // them.
        EXPECT_EQ(calcola("400", "0", "0"), -1);
        EXPECT_TRUE(prompt.esaurito());
    }
    // Closing the handle ends the hold, so the checks that follow read the card with nobody else
    // on it.
    isam::isamcl(altroUtente);
    EXPECT_EQ(dec(altriDati(0), ab::AB_FONDO_TESORERIA_VERSATO), Dec::daIntero(100));
    EXPECT_EQ(dec(altriDati(0), ab::AB_FONDO_TESORERIA_SUCCESSIVI), Dec::daIntero(30));
    EXPECT_EQ(dec(scheda(), dp::DIP_SCHEDA_SALDO_FONDO), Dec::daIntero(1065));
}

// A payslip in use is already refused in the pass before the calculation, with -1 and a message
// naming employee and period. The function is called directly because calcola drops the result of
// that pass.
TEST_F(TesoreriaBuste, BustaInUsoNonVieneRiscritta) {
    aggiungiBusta('B');
    const int altroUtente = isam::isamoo("/usr/pag/0001/buste", 'u', 'a');
    ASSERT_GE(altroUtente, 0);
    // The locking read takes a writable buffer, so it works on a copy and leaves the fixture's
    // payslip as it was added.
    std::string tenuta = buste_[0];
    ASSERT_EQ(isam::isamrk(altroUtente, tenuta.data(), 0), 0);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore,
                      "Busta paga dip. 7 periodo 3/2024 attualmente in "
                      "uso.\nChiudere la busta e rilanciare il calcolo");
        const std::string p = parametri(ANNO, MESE);
        EXPECT_EQ(sbAggiornaFondoTesoreriaBuste(p.data(), dipendente_.data(), nullptr, nullptr,
                                                nullptr, nullptr, TESORERIA_PRIMA_DEL_CALCOLO),
                  -1);
    }
    isam::isamcl(altroUtente);
}

// With only an 'A' payslip there is nowhere to write the further amount. A zero amount passes
// silently; 12 brings up the message, but the result is still 0 and the card keeps its 1,000, so a
// caller can't tell from the return value that nothing was written.
TEST_F(TesoreriaBuste, SenzaBustaBaseUnImportoUlterioreVieneSegnalato) {
    aggiungiBusta('A');
    const std::string p = parametri(ANNO, MESE);
    const std::string u = dec7("12"), zero = dec7("0");
    {
        testing::PromptScriptato prompt;  // a zero amount is not worth a message
        EXPECT_EQ(sbAggiornaFondoTesoreriaBuste(p.data(), dipendente_.data(), nullptr, nullptr,
                                                zero.data(), nullptr, TESORERIA_SCRIVI),
                  0);
    }
    testing::PromptScriptato prompt;
    // The expected text includes the 40 blanks that follow the name, so the comparison depends on
    // that padding.
    prompt.atteso(GenereMessaggio::Errore,
                  "Azienda: 0001\nDip.   : 0007 ROSSI MARIO" + std::string(40, ' ') +
                      "\nPeriodo: 3/2024\n\nerrore in aggiornamento del campo importo versato a "
                      "fondo tesoreria della busta paga.");
    EXPECT_EQ(sbAggiornaFondoTesoreriaBuste(p.data(), dipendente_.data(), nullptr, nullptr,
                                            u.data(), nullptr, TESORERIA_SCRIVI),
              0);
    EXPECT_EQ(dec(scheda(), dp::DIP_SCHEDA_SALDO_FONDO), Dec::daIntero(1000));
}

// The year-before CF03 total kept in the supplementary data: a stale total is replaced by the
// newly computed one (zero without a ceiling on the employee record), and a record that already
// holds it reads back the same, every other byte kept.
TEST_F(FixturePaghe, TotaleCF03AnnoPrecedenteNeiDatiSupplementari) {
    for (const char* a : {"buste", "abuste", "dip", "dipa"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    const std::string dipendente = kal::testing::CostruttoreRecord("dip")
                                       .testo("DIP_TIPO", "A")
                                       .intero("DIP_ANNO", ANNO)
                                       .intero("DIP_NUMERO", DIPENDENTE.numero)
                                       .dati();
    std::vector<char> dati(2048, 0);
    // The 123 is the stale total to be replaced. The 45 sits in another field of the same record
    // and shows whether the update disturbs its neighbours.
    pds::setDec(dati.data(), pds::dipa::DA_TOTALE_CF03_ANNO_PRECEDENTE, Dec::daIntero(123));
    pds::setDec(dati.data(), pds::dipa::DA_TOTALE_CF03_2010_2011, Dec::daIntero(45));
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), ANNO, DIPENDENTE.numero,
                                                             lf::MODO_SCRIVI, 0),
              0);
    const std::string p = parametri(ANNO, MESE);
    const std::string ditta = kal::testing::CostruttoreRecord("ditte").dati();
    const std::string b = busta(ANNO, DIPENDENTE.numero, MESE, 'B').dati();
    std::vector<char> teleP(2048, 0), record(2048, 0);
    // Reads the record into a new buffer at each call, so the copy kept in dopo can be compared
    // with a later state.
    auto letti = [&] {
        std::vector<char> r(2048, 0);
        EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(r.data(), ANNO, DIPENDENTE.numero,
                                                                 lf::MODO_LEGGI, 0),
                  0);
        return r;
    };
    EXPECT_EQ(fnPostaCF03AnnoPrecedente(p.data(), ditta.data(), dipendente.data(), b.data(),
                                        teleP.data(), nullptr, record.data()),
              0);
    const std::vector<char> dopo = letti();
    // Zero is the newly computed total, not a missing record: the 45 checked next shows that the
    // rest of the record came through the rewrite.
    EXPECT_TRUE(dec(dopo, pds::dipa::DA_TOTALE_CF03_ANNO_PRECEDENTE).zero());
    EXPECT_EQ(dec(dopo, pds::dipa::DA_TOTALE_CF03_2010_2011), Dec::daIntero(45));
    EXPECT_EQ(fnPostaCF03AnnoPrecedente(p.data(), ditta.data(), dipendente.data(), b.data(),
                                        teleP.data(), nullptr, record.data()),
              0);
    // Compares all 2,048 bytes, so a second call that changed any field would be noticed, not just
    // one that changed the total.
    EXPECT_EQ(letti(), dopo);
}

}  // namespace
}  // namespace kal::filing
