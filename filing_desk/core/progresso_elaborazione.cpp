#include "filing_desk/core/progresso_elaborazione.hpp"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/misure_twips.hpp"

namespace kal::desk {

namespace {

// The integer setting of the progress control that the jobs give.
constexpr int STILE_PROGRESSO_JOB = 3;

}  // namespace

ProgressoElaborazione::ProgressoElaborazione(shell::ClsClientApplication& contesto,
                                             toolbox::PdsDescrittore& pds,
                                             const std::string& titolo, uint32_t finestraChiamante)
    : contesto_(contesto),
      finestraChiamante_(finestraChiamante),
      finestra_(std::make_unique<ui::frmProgress>()) {
    contesto_.ImpostaFinestraCorrente(ui::hWndDi(finestra_.get()));
    ui::KalProgress& progress = finestra_->Progress();
    progress.Titolo(titolo);
    progress.Riquadro(false);
    progress.Stile(STILE_PROGRESSO_JOB);
    finestra_->adjustSize();
    int larghezzaSchermo = 0;
    int altezzaSchermo = 0;
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        larghezzaSchermo = ui::inTwips(schermo->geometry().width());
        altezzaSchermo = ui::inTwips(schermo->geometry().height());
    }
    const ui::PosizioneTwips posto =
        ui::posizioneCentrata(larghezzaSchermo, altezzaSchermo, ui::inTwips(finestra_->width()),
                              ui::inTwips(finestra_->height()));
    progress.Mostra(posto.sinistra, posto.alto);
    finestra_->Pds(&pds);
    finestra_->ChildTmp(&contesto_);
}

ProgressoElaborazione::~ProgressoElaborazione() {
    finestra_->close();
    finestra_.reset();
    contesto_.ImpostaFinestraCorrente(finestraChiamante_);
}

uint32_t ProgressoElaborazione::finestraTesto() const {
    return finestra_->Progress().hWndTesto();
}

std::string fnTitoloUniemens(const toolbox::PdsDescrittore& pds) {
    return pds.TitoloProcedura() + " UNIEMENS";
}

}  // namespace kal::desk
