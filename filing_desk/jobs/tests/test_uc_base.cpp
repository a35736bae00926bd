// The options step's page host: pages created once by name, the host's size and the page's place,
// and the members passed on to the current page.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "filing_desk/jobs/c_qua_azi_st.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "filing_desk/tests/supporto_qt.hpp"

namespace kal::desk {
namespace {

// A page of a fixed size that tells what it was asked.
class PaginaProva : public ui::PaginaWizard {
  public:
    explicit PaginaProva(QSize dimensione, bool valida) : valida_(valida) {
        setMinimumSize(dimensione);
        resize(dimensione);
    }
    void Load() override { chiamate.push_back("Load"); }
    void OnStep() override { chiamate.push_back("OnStep"); }
    bool Validate() override { return valida_; }
    std::vector<std::string> chiamate;

  private:
    bool valida_;
};

class HostPagine : public ::testing::Test {
  protected:
    HostPagine() { prova::assicuraApplicazioneQt(); }
    ucBase host{[this](const std::string& progId) -> ui::PaginaWizard* {
        creati.push_back(progId);
        if (progId == "KalFilingDesk.ucGrande") return new PaginaProva({400, 100}, true);
        if (progId == "KalFilingDesk.ucPiccola") return new PaginaProva({100, 60}, false);
        return nullptr;
    }};
    std::vector<std::string> creati;
};

TEST_F(HostPagine, UnaPaginaSiCreaUnaVoltaPerNome) {
    host.ControlName("ucGrande");
    auto* grande = host.PaginaCorrente();
    host.ControlName("ucPiccola");
    host.ControlName("ucGrande");
    EXPECT_EQ(host.PaginaCorrente(), grande);
    EXPECT_EQ(creati,
              (std::vector<std::string>{"KalFilingDesk.ucGrande", "KalFilingDesk.ucPiccola"}));
    host.ControlName("ucCheNonCe");
    EXPECT_EQ(host.PaginaCorrente(), grande) << "a page that cannot be made leaves the current one";
    EXPECT_EQ(host.ControlName(), "ucCheNonCe");
}

TEST_F(HostPagine, LOspiteSiAllargaSoloDoveLaPaginaEPiuGrande) {
    // Design size 3,285 x 2,670 twips: 219 x 178 pixels at 15 twips a pixel.
    host.ControlName("ucPiccola");
    host.ControlName("ucGrande");
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(host.size(), QSize(400, 178));
    EXPECT_EQ(host.PaginaCorrente()->pos(), QPoint(0, 39)) << "(178 - 100) / 2";
    EXPECT_TRUE(host.PaginaCorrente()->isVisible());
    EXPECT_FALSE(host.Pagine().at("ucPiccola")->isVisible()) << "only the current page shows";
    host.ControlName("ucPiccola");
    host.hide();
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(host.size(), QSize(400, 178)) << "the host never shrinks";
    EXPECT_EQ(host.PaginaCorrente()->pos(), QPoint(150, 59));
}

TEST_F(HostPagine, IMembriPassanoAllaPaginaCorrente) {
    host.Load();
    host.OnStep();
    EXPECT_FALSE(host.Validate()) << "no page: the step is not left";
    host.ControlName("ucGrande");
    host.NumeroDitte(2);
    host.CodiceAzienda(0);
    host.Load();
    host.OnStep();
    auto* pagina = static_cast<PaginaProva*>(host.PaginaCorrente());
    EXPECT_EQ(pagina->chiamate, (std::vector<std::string>{"Load", "OnStep"}));
    EXPECT_EQ(pagina->NumeroDitte(), 2);
    EXPECT_TRUE(host.Validate());
    host.ControlName("ucPiccola");
    EXPECT_FALSE(host.Validate());
}

TEST(PaginaQuadraturaAnno, TieneIlPrimoAnnoDatoleDiverseDaZero) {
    prova::assicuraApplicazioneQt();
    ucQuaAziSt pagina;
    for (int anno : {0, 2019, 2020})
        pagina.Anno(anno);
    EXPECT_EQ(pagina.Anno(), 2019);
}

}  // namespace
}  // namespace kal::desk
