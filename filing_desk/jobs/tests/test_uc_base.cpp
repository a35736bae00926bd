// The options step's page host: pages created once by name, the host's size and the page's place,
// and the members passed on to the current page.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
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
    // The minimum size keeps layouts and later resizes from shrinking the page, and the resize
    // gives it its full size at once, which the host reads when it is shown.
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

// Builds a host whose factory knows two page names and records each ProgID before deciding, so
// requests that end in null are recorded too.
class HostPagine : public ::testing::Test {
  protected:
    HostPagine() {
        // Qt needs an application object before the first widget is constructed, so this precedes
        // the host.
        prova::assicuraApplicazioneQt();
        // The pages are returned without a parent; the host adopts them, so the fixture never
        // deletes them.
        host_ = std::make_unique<ucBase>([this](const std::string& progId) -> ui::PaginaWizard* {
            creati.push_back(progId);
            if (progId == "KalFilingDesk.ucGrande") return new PaginaProva({400, 100}, true);
            if (progId == "KalFilingDesk.ucPiccola") return new PaginaProva({100, 60}, false);
            return nullptr;
        });
    }
    std::unique_ptr<ucBase> host_;
    std::vector<std::string> creati;
};

TEST_F(HostPagine, UnaPaginaSiCreaUnaVoltaPerNome) {
    host_->ControlName("ucGrande");
    auto* grande = host_->PaginaCorrente();
    host_->ControlName("ucPiccola");
    // The return to ucGrande must be served from the stored pages: creati still holds two entries,
    // not three.
    host_->ControlName("ucGrande");
    EXPECT_EQ(host_->PaginaCorrente(), grande);
    EXPECT_EQ(creati,
              (std::vector<std::string>{"KalFilingDesk.ucGrande", "KalFilingDesk.ucPiccola"}));
    host_->ControlName("ucCheNonCe");
    EXPECT_EQ(host_->PaginaCorrente(), grande)
        << "a page that cannot be made leaves the current one";
    // The name is kept even though its creation failed, so ControlName() and PaginaCorrente() can
    // refer to different pages.
    EXPECT_EQ(host_->ControlName(), "ucCheNonCe");
}

TEST_F(HostPagine, LOspiteSiAllargaSoloDoveLaPaginaEPiuGrande) {
    // Design size 3,285 x 2,670 twips: 219 x 178 pixels at 15 twips a pixel.
    host_->ControlName("ucPiccola");
    // Both pages exist before the first show, but only ucGrande is measured: the width becomes
    // max(219, 400) = 400 and the height stays max(178, 100) = 178.
    host_->ControlName("ucGrande");
    host_->show();
    QApplication::processEvents();
    EXPECT_EQ(host_->size(), QSize(400, 178));
    EXPECT_EQ(host_->PaginaCorrente()->pos(), QPoint(0, 39)) << "(178 - 100) / 2";
    EXPECT_TRUE(host_->PaginaCorrente()->isVisible());
    EXPECT_FALSE(host_->Pagine().at("ucPiccola")->isVisible()) << "only the current page shows";
    host_->ControlName("ucPiccola");
    // Naming a page neither places nor reveals it; that happens in the show event, so the host has
    // to be hidden and shown again.
    host_->hide();
    host_->show();
    QApplication::processEvents();
    EXPECT_EQ(host_->size(), QSize(400, 178)) << "the host never shrinks";
    // The 100 x 60 page is centred in the 400 x 178 host: (400 - 100) / 2 = 150 and (178 - 60) / 2
    // = 59.
    EXPECT_EQ(host_->PaginaCorrente()->pos(), QPoint(150, 59));
}

TEST_F(HostPagine, IMembriPassanoAllaPaginaCorrente) {
    // Without a page these two calls do nothing, while Validate answers false.
    host_->Load();
    host_->OnStep();
    EXPECT_FALSE(host_->Validate()) << "no page: the step is not left";
    host_->ControlName("ucGrande");
    host_->NumeroDitte(2);
    host_->CodiceAzienda(0);
    host_->Load();
    host_->OnStep();
    // The cast holds because the fixture's factory makes no other page type.
    auto* pagina = static_cast<PaginaProva*>(host_->PaginaCorrente());
    EXPECT_EQ(pagina->chiamate, (std::vector<std::string>{"Load", "OnStep"}));
    EXPECT_EQ(pagina->NumeroDitte(), 2);
    EXPECT_TRUE(host_->Validate());
    host_->ControlName("ucPiccola");
    EXPECT_FALSE(host_->Validate());
}

TEST(PaginaQuadraturaAnno, TieneIlPrimoAnnoDatoleDiverseDaZero) {
    prova::assicuraApplicazioneQt();
    ucQuaAziSt pagina;
    // The leading 0 leaves the year open, 2019 fills it, and 2020 comes too late to replace it.
    for (int anno : {0, 2019, 2020})
        pagina.Anno(anno);
    EXPECT_EQ(pagina.Anno(), 2019);
}

}  // namespace
}  // namespace kal::desk
