// The individual part of an agricultural worker's declaration: the joint worker's Unilav code
// open and required only with the co-obliged company's CIDA code, and its help number.

#include <gtest/gtest.h>

#include <QApplication>

#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_den_ind.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {
namespace {

class DenunciaIndividualeExDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        mtele = a.vuoto(26);
        mtele->Campo("MTTR_PER")->ImpostaValore("MC");
        mtele->Campo("MTANNO")->ImpostaIntero(2024);
        mtele->Campo("MTMESE")->ImpostaIntero(3);
        mtele->Campo("MTMATRINPS")->ImpostaValore(prova::POSIZIONE);
        mtele->Campo("MTCFDIP")->ImpostaValore(prova::CF);
    }
    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> mtele;
};

TEST_F(DenunciaIndividualeExDmag, UnilavDelLavoratoreCongiunto) {
    struct Caso {
        const char* descrizione;
        const char* cida;
        const char* unilav;
        bool aperto;
        std::string unilavDopo;
        std::vector<std::pair<int, std::string>> attesi;
    };
    const Caso casi[] = {
        {"senza CIDA: Unilav vuotato", "", "1400024000123456", false, "", {}},
        {"CIDA senza Unilav",
         "0012345678",
         "",
         true,
         "",
         {{2, "Codice Unilav lavoratore congiunto: campo obbligatorio"}}},
        {"CIDA e Unilav", "0012345678", "1400024000123456", true, "1400024000123456", {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        mtele->Campo("DMAGD_CIDACOD")->ImpostaValore(k.cida);
        mtele->Campo("DMAGD_UNILAVCOD")->ImpostaValore(k.unilav);
        ucExDmagDenInd s;
        a.ospita(s, *mtele);
        EXPECT_EQ(s.KalInput(1)->isEnabled(), k.aperto);
        EXPECT_EQ(mtele->Campo("DMAGD_UNILAVCOD")->Valore(), k.unilavDopo);
        EXPECT_FALSE(mtele->IsChanged()) << "the emptying on showing is no change of the user's";
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), k.attesi.empty());
        std::vector<std::pair<int, std::string>> log;
        for (const auto& m : v.Log().messaggi())
            log.emplace_back(m.livello, m.testo);
        EXPECT_EQ(log, k.attesi);
        EXPECT_EQ(v.ctl(), k.attesi.empty() ? nullptr : static_cast<QWidget*>(s.KalInput(1)));
    }
}

// January 2024's provisions of an open-ended worker, on the two amounts the computation writes:
// typed 412.35 (the year's accrual) and 2,841.90 (the whole fund) they are kept in the record, and
// the amounts the computation left there are what the section shows.
TEST_F(DenunciaIndividualeExDmag, AccantonamentiSugliImportiDelCalcolo) {
    ASSERT_TRUE(mtele->Campo("DMAGD_ACCANTONAMENTO_2")->ImpostaValore("100"));
    ucExDmagDenInd s;
    a.ospita(s, *mtele);
    EXPECT_EQ(s.KalInput(2)->KalMacro(), "DMAGD_ACULT");
    EXPECT_EQ(s.KalInput(3)->KalMacro(), "DMAGD_ACTOT");
    EXPECT_EQ(mtele->Campo("DMAGD_ACULT")->Decimale(), *core::Dec::daTesto("100"));
    prova::digita(s.KalInput(2), "412.35");
    prova::digita(s.KalInput(3), "2841.90");
    EXPECT_EQ(mtele->Campo("DMAGD_ACCANTONAMENTO_2")->Decimale(), *core::Dec::daTesto("412.35"));
    EXPECT_EQ(mtele->Campo("DMAGD_ACCANTONAMENTO_1")->Decimale(), *core::Dec::daTesto("2841.90"));
    cValidate v;
    EXPECT_TRUE(s.IUCGest_Validate(v));
}

TEST_F(DenunciaIndividualeExDmag, DigitareIlCidaApreLUnilavCheRelayaLAiuto510) {
    ucExDmagDenInd s;
    GuidaHtml guida{"lavmente.chm", 99};
    s.IUCGest_HtmlHelp(&guida);
    a.ospita(s, *mtele);
    EXPECT_FALSE(s.KalInput(1)->isEnabled());
    prova::digita(s.KalInput(0), "0012345678");
    EXPECT_TRUE(s.KalInput(1)->isEnabled());
    std::vector<int16_t> argomenti;
    cListener ascolto;
    ascolto.onRefreshHelp = [&argomenti](const std::string&, int16_t n, const std::string&) {
        argomenti.push_back(n);
    };
    s.Listener(&ascolto);
    s.KalInput(1)->setFocus();
    QApplication::processEvents();
    s.KalInput(0)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(argomenti, (std::vector<int16_t>{510, 0}));
    prova::digita(s.KalInput(0), "");
    EXPECT_FALSE(s.KalInput(1)->isEnabled());
}

}  // namespace
}  // namespace kal::desk::editor
