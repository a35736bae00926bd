// The rows of a company that splits the attendance month between two payslips at day 20: the
// March payslip pays the February days after the 20th. Holidays on Monday 26 February (a daily
// item) and leave on Tuesday 27 become rows valued at February's pays; the holiday of the 12th
// belongs to February's payslip and the sickness of the 28th to its statement. The periodic
// events of February that end in it go to their statements or their own rows.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/file_malpre.hpp"
#include "payslip_engine/interfaccia/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace pr = pds::pres;
namespace rp = pds::ripres;
namespace f = prova::rcb;
using testing::dec;
using testing::evento;
using testing::importo;

constexpr int DIPENDENTE = 12;
constexpr int FERIE = 1, MALATTIA = 2, PERMESSO = 3, COP = 5;
constexpr int VOCE_FERIE = 310, VOCE_PERMESSO = 320, VOCE_COP = 350;

// A February 2024 day of 8 hours with `ore` of event `codice` and the rest worked.
std::string giorno(int g, int codice, const char* ore) {
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, 2024);
    pds::setIntero(r, pr::PR_MESE, 2);
    pds::setIntero(r, pr::PR_GIORNO, g);
    pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
    pds::setLettera(r, pr::PR_FESTIVO, 'N');
    pds::setDec(r, pr::PR_ORE, dec("8") - dec(ore));
    pds::setIntero(r, pr::PR_EVENTO, codice, 0);
    pds::setDec(r, pr::PR_ORE_EVENTO, dec(ore), 0);
    return r;
}

class CausaliFoglioPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(VOCE_FERIE, "FERGOD", '+', 'G'),
                                  prova::definizione(VOCE_PERMESSO, "PERGOD", '+', 'H'),
                                  prova::definizione(VOCE_COP, "COPVOC", '+', 'H')});
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        for (const std::string& e :
             {evento(FERIE, "FER", 'A', VOCE_FERIE), evento(MALATTIA, "MAL", 'A', 0),
              evento(PERMESSO, "PER", 'A', VOCE_PERMESSO), evento(COP, "COP", 'A', VOCE_COP)})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        for (const char* a : {"pres", "ripres", "buste", "cbuste", "abuste", "rbuste", "sbuste",
                              "bustece", "buscausa"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
        // The payslip's work archive of its items, as the operation creates it.
        char percorso[LUNGHEZZA_PERCORSO];
        ASSERT_GT(fnPathArchivioBusCausa(0, percorso), 0);
        std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
        testing::creaArchivio("buscausa", percorso);

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO, 'V');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_GIORNO_LIMITE_PRESENZE, 20);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        ctx_->gestionePresenze = 1;
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 9);
        // The clerk's March pays: 1,720.00 a month, 80.00 a day, 10.00 an hour; no February
        // payslip gives others.
        char* b = ctx_.busta();
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("1720"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("80"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("10"));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    int genera(int* righe, int completo) {
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusteCE = bustece_.data();
        ctx_->recordRBuste = rbuste_.data();
        return sbGeneraCausaliDaFoglioPresenze(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                               bustece_.data(), righe, completo);
    }
    // February's summary with its periodic events (event, first day, last date).
    struct Periodico {
        int codice;
        int inizio;
        int32_t fine;
    };
    void riepilogoFebbraio(const std::vector<Periodico>& eventi) {
        std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(s, rp::RP_TIPO, 'R');
        pds::setIntero(s, rp::RP_ANNO, 2024);
        pds::setIntero(s, rp::RP_MESE, 2);
        pds::setIntero(s, rp::RP_DIPENDENTE, DIPENDENTE);
        for (std::size_t i = 0; i < eventi.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setIntero(s, rp::RP_EVP_INIZIO, eventi[i].inizio, k);
            pds::setData(s, rp::RP_EVP_FINE, eventi[i].fine, k);
            pds::setIntero(s, rp::RP_EVP_CODICE, eventi[i].codice, k);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, '\0');
    std::vector<char> bustece_ = std::vector<char>(host::DIMENSIONE_BUSTECE, '\0');
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, '\0');
};

TEST_F(CausaliFoglioPresenze, IGiorniDopoIlLimiteDiventanoRigheDelMese) {
    for (const std::string& g : {giorno(12, FERIE, "8"), giorno(26, FERIE, "8"),
                                 giorno(27, PERMESSO, "4"), giorno(28, MALATTIA, "8")})
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", g), 0);
    testing::PromptScriptato prompt;
    int righe = 0;
    ASSERT_EQ(genera(&righe, 1), 0);
    ASSERT_EQ(righe, 2);
    struct Attesa {
        int codice;
        const char* quantita;
        const char* unitario;
        const char* importo;
    };
    // One day of holiday at the daily pay, four hours of leave at the hourly pay.
    const Attesa attese[] = {{VOCE_FERIE, "1.00", "80.00", "80.00"},
                             {VOCE_PERMESSO, "4.00", "10.00", "40.00"}};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const char* r = ctx_->righeCausali[n];
        EXPECT_EQ(codiceRiga(ctx_.get(), n), attese[n].codice);
        EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), 'C');
        EXPECT_EQ(importo(r, f::RCB_ORE), attese[n].quantita);
        EXPECT_EQ(importo(r, f::RCB_IMPORTO_UNITARIO), attese[n].unitario);
        EXPECT_EQ(importo(r, f::RCB_IMPORTO), attese[n].importo);
    }
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(CausaliFoglioPresenze, UnaDittaSenzaMeseDivisoNonPrendeNulla) {
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giorno(26, FERIE, "8")), 0);
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO, 'S');
    int righe = 0;
    for (int completo : {0, 1}) {
        EXPECT_EQ(genera(&righe, completo), 0);
        EXPECT_EQ(righe, 0);
        EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
    }
}

TEST_F(CausaliFoglioPresenze, LaMalattiaDiFebbraioVaAlProspetto) {
    // Sickness from the 26th to the 29th of February: the statement file names it, its end in
    // its own month, the summary's entry and month; the operation is a variation, which starts
    // no program. A sickness that goes on into March is the March summary's.
    riepilogoFebbraio({{MALATTIA, 26, core::numeroGiorno(2024, 2, 29)}});
    const std::string home = radice_.cartella() + "/home";
    std::filesystem::create_directories(home);
    setenv("KAL_HOME", home.c_str(), 1);
    ctx_->modoCalcolo = 1;
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_CENTRO_COSTO, 3);
    pds::setLettera(b, bu::BU_FONDO_SOLIDARIETA, 'N');
    testing::PromptScriptato prompt;
    int righe = 0;
    EXPECT_EQ(genera(&righe, 0), 0);
    std::ifstream file(home + "/malpre.tmp", std::ios::binary);
    std::stringstream letto;
    letto << file.rdbuf();
    EXPECT_EQ(letto.str(), std::string("00012") + "2024" + "03" + "0003" + "00000" + "00" + "B" +
                               " 1" + "20240226" + "20240229" + "U " + "00" + "20240301" +
                               "20240331" + "02" + " " + "N" + " ");
    unsetenv("KAL_HOME");
}

}  // namespace
}  // namespace kal::payslip
