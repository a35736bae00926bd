// The check of the dependants against the previous month: the children and the other dependants
// of the month (from the family members' archive) against the numbers the employee's previous
// base payslip of the year recorded, and a child whose dependency ended last month.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/imposta/familiari_cambiati.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/dipendente_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace df = pds::detrfam;
namespace di = pds::dip;

const std::string CARTELLA = "/usr/pag/0001/";
constexpr const char* AVVISO = "cambiato il numero dei familiari a carico";

// The March 2024 main payslip of clerk 12, whose family deductions are on.
class FamiliariCambiati : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", CARTELLA + "buste");
        testing::creaArchivio("detrfam", CARTELLA + "detrfam");
        const std::string a = testing::recordDipendente(di::tracciato, 'A', 12, 2024);
        std::copy(a.begin(), a.end(), ctx_->anagraficaDipendente);
        pds::setIntero(ctx_->anagraficaDipendente, di::DIP_ANNO_FAMILIARI, 2024);
        pds::setLettera(ctx_->anagraficaDipendente, di::DIP_DETRAZIONI_FAMILIARI, 'S');
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A dependant of the whole year 2024: a child born in 2000 (24, so counted under the rule in
    // force from March 2022) or another member; `fine` his end date, 0 none.
    void familiare(int progressivo, char parentela, int32_t fine = 0) {
        std::string r(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
        pds::setLettera(r, df::DF_TIPO, 'A');
        pds::setIntero(r, df::DF_ANNO, 2024);
        pds::setIntero(r, df::DF_DIPENDENTE, 12);
        pds::setIntero(r, df::DF_PROGRESSIVO, progressivo);
        pds::setLettera(r, df::DF_PARENTELA, parentela);
        pds::setLettera(r, df::DF_STATO, ' ');
        pds::setData(r, df::DF_DATA_NASCITA, core::numeroGiorno(2000, 5, 12));
        pds::setData(r, df::DF_DATA_FINE, fine);
        pds::setDec(r, df::DF_PERCENTUALE, *core::Dec::daTesto("100"));
        for (int m = 0; m < 12; ++m)
            pds::setLettera(r, df::DF_MESI, 'S', m);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "detrfam", r), 0);
    }
    // The February base payslip with the dependants it recorded.
    void febbraio(int figli, int altri) {
        std::string b(ctx_.busta(), static_cast<std::size_t>(bu::tracciato.lunghezza));
        pds::setIntero(b.data(), bu::BU_MESE, 2);
        pds::setIntero(b.data(), bu::BU_NUMERO_FIGLI, figli);
        pds::setIntero(b.data(), bu::BU_NUMERO_ALTRI_FAMILIARI, altri);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", b), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// March has two children and one other dependant. The previous numbers are each either none or
// March's own: unchanged. A February with fewer children, or another count of other dependants,
// is a change, told only when asked.
TEST_F(FamiliariCambiati, NumeriDelMesePrecedente) {
    familiare(1, 'F');
    familiare(2, 'F');
    familiare(3, 'A');
    const struct {
        const char* caso;
        int figli, altri;  // February's numbers; -1 no February payslip
        int avvisa;
        int atteso;
    } casi[] = {
        {"no earlier payslip", -1, -1, 1, 1},
        {"February without children", 0, 1, 1, 1},
        {"February without anyone", 0, 0, 1, 1},
        {"same numbers", 2, 1, 1, 1},
        {"one child fewer in February", 1, 1, 1, 0},
        {"two other dependants in February", 2, 2, 1, 0},
        {"a change, not told", 1, 1, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        testing::creaArchivio("buste", CARTELLA + "buste");
        if (c.figli >= 0) febbraio(c.figli, c.altri);
        testing::PromptScriptato prompt;
        if (c.atteso == 0 && c.avvisa != 0) prompt.atteso(base::GenereMessaggio::Avviso, AVVISO);
        EXPECT_EQ(fnVerificaFamiliariACarico(ctx_.get(), c.avvisa), c.atteso);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// A child whose dependency ended in February (his end date 20 February 2024) is a change whatever
// the previous numbers; ended in January, it is not. A payslip that is not the main base payslip
// of the month, or one that carries the tax adjustment, is not checked.
TEST_F(FamiliariCambiati, FiglioCessatoEBusteNonControllate) {
    familiare(1, 'F', core::numeroGiorno(2024, 2, 20));
    febbraio(1, 0);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, AVVISO);
        EXPECT_EQ(fnFigliCessatiMesePrecedente(ctx_.get()), 1);
        EXPECT_EQ(fnVerificaFamiliariACarico(ctx_.get(), 1), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    testing::creaArchivio("detrfam", CARTELLA + "detrfam");
    familiare(1, 'F', core::numeroGiorno(2024, 1, 20));
    EXPECT_EQ(fnFigliCessatiMesePrecedente(ctx_.get()), 0);
    EXPECT_EQ(fnVerificaFamiliariACarico(ctx_.get(), 1), 1);

    testing::creaArchivio("detrfam", CARTELLA + "detrfam");
    familiare(1, 'F');
    familiare(2, 'F');
    testing::PromptScriptato nessunAvviso;
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(fnVerificaFamiliariACarico(ctx_.get(), 1), 1);
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    EXPECT_EQ(fnVerificaFamiliariACarico(ctx_.get(), 1), 1);
    EXPECT_TRUE(nessunAvviso.esaurito());
}

}  // namespace
}  // namespace kal::payslip
