// The banded rates of the company's QV items and of the workers' reconciliation amounts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/voci_qv_scaglioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
namespace da = pds::tele_da;
namespace dt = pds::ditte;
namespace ril = pds::tele_ril;

using testing::impostaDecimale;

constexpr const char* POSIZIONE = "1234567890";

class VociQVScaglioni : public ::testing::Test {
  protected:
    VociQVScaglioni() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril"})
            creaDaModello(a);
        for (const char* a : {"codm10", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string r(pds::codm10::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), pds::codm10::CDM_CODICE, "Q013");
        pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 13);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        pds::setIntero(azienda.data(), dt::DT_DITTA, AZIENDA);
        pds::setTesto(azienda.data(), dt::DT_FASCE_SEZIONE_13, "S");
        scaglioni({"1000", "5000"}, {"1", "2"});
        pds::setTesto(atele.data(), pds::atele::AT_TIPO, "A");
        pds::setIntero(atele.data(), pds::atele::AT_ANNO, 2024);
        pds::setIntero(atele.data(), pds::atele::AT_MESE, 3);
        pds::setTesto(atele.data(), pds::atele::AT_POSIZIONE, POSIZIONE);
    }

    void scaglioni(std::vector<const char*> soglie, std::vector<const char*> aliquote) {
        for (std::size_t i = 0; i < 6; ++i) {
            const int k = static_cast<int>(i);
            impostaDecimale(azienda, dt::DT_SOGLIE_FASCE, i < soglie.size() ? soglie[i] : "0", k);
            impostaDecimale(azienda, dt::DT_ALIQUOTE_FASCE, i < aliquote.size() ? aliquote[i] : "0",
                            k);
        }
    }

    void voceQV(const char* importo, char fermi = ' ') {
        std::string r = recordTele("tele_da", "QV", 2024, 3, POSIZIONE, "", 0);
        pds::setTesto(r.data(), da::DA_CODICE_QV, "Q013");
        impostaDecimale(r, da::DA_IMPORTO_QV, importo);
        pds::setTesto(r.data(), da::DA_QV_246, std::string(1, fermi));
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_da", r), 0);
    }

    // A worker's reconciliation record with the code in a debit slot and its section-13 total.
    void lavoratore(const char* totale) {
        std::string r(ril::tracciato.lunghezza, '\0');
        for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "", i);
            pds::setTesto(r.data(), ril::RIL_CODICE, "", i);
        }
        pds::setTesto(r.data(), ril::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril::RIL_ANNO, 2024);
        pds::setIntero(r.data(), ril::RIL_MESE, 3);
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, 7);
        pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "Q013", 1);
        impostaDecimale(r, ril::RIL_IMPORTO_DEBITO, "5", 1);
        impostaDecimale(r, ril::RIL_TOTALE_SEZIONE_13, totale);
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", r), 0);
    }

    static std::string qv() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_da"))
            esito += std::string(pds::testo(r.data(), da::DA_CODICE_QV)) + " " +
                     pds::dec(r.data(), da::DA_IMPORTO_QV).testo(2) + ";";
        return esito;
    }
    static std::string importoLavoratore() {
        return pds::dec(tutti("/usr/lav/0001/tele_ril")[0].data(), ril::RIL_IMPORTO_DEBITO, 1)
            .testo(2);
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string azienda = std::string(dt::tracciato.lunghezza, ' ');
    std::string atele = std::string(pds::atele::tracciato.lunghezza, ' ');
};

TEST_F(VociQVScaglioni, PrimoScaglioneCheContieneLaBase) {
    voceQV("3000");
    lavoratore("1200");
    EXPECT_EQ(sbRicalcolaVociQV(azienda.data(), atele.data()), 0);
    EXPECT_EQ(qv(), "Q013 60.00;");
    EXPECT_EQ(importoLavoratore(), "24.00");
}

TEST_F(VociQVScaglioni, LavoratoriFermiConX) {
    voceQV("3000", 'X');
    lavoratore("1200");
    sbRicalcolaVociQV(azienda.data(), atele.data());
    EXPECT_EQ(qv(), "Q013 60.00;");
    EXPECT_EQ(importoLavoratore(), "5.00");
}

TEST_F(VociQVScaglioni, SenzaScaglioniVoceTolta) {
    pds::setTesto(azienda.data(), dt::DT_FASCE_SEZIONE_13, "N");
    voceQV("3000");
    lavoratore("1200");
    sbRicalcolaVociQV(azienda.data(), atele.data());
    EXPECT_EQ(qv(), "");
    EXPECT_EQ(importoLavoratore(), "0.00");
}

TEST_F(VociQVScaglioni, BaseOltreLUltimaSogliaInvariata) {
    scaglioni({"1000", "2000", "3000", "4000", "5000", "6000"}, {"1", "1", "1", "1", "1", "2"});
    voceQV("7000");
    lavoratore("1200");
    sbRicalcolaVociQV(azienda.data(), atele.data());
    EXPECT_EQ(qv(), "Q013 7000.00;");
    EXPECT_EQ(importoLavoratore(), "5.00");
}

}  // namespace
}  // namespace kal::filing
