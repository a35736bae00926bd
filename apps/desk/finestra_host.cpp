#include "apps/desk/finestra_host.hpp"

#include <fmt/format.h>

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/base/messaggi.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/barra_standard.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/misure_twips.hpp"

namespace kal::desk_host {

namespace {

QString daCp1252(const std::string& testo) {
    return QString::fromStdString(core::cp1252AUtf8(testo));
}

// "Azienda 0001 - name" from the labour company register; the code alone when it has no record.
std::string testoAzienda(int ditta) {
    if (ditta <= 0) return "Nessuna azienda";
    std::string testo = fmt::format("Azienda {:04d}", ditta);
    toolbox::AISArchivio arc;
    if (!arc.OpenTable("/usr/lav/base/lavditte", 1, 1)) return testo;
    toolbox::AISRecord r(pds::lavditte::tracciato);
    r.ImpostaNumeroArchivio(arc.NumeroArchivio());
    r.Campo("LD_TIPO")->ImpostaValore("A");
    r.Campo("LD_DITTA")->ImpostaIntero(ditta);
    if (r.Refresh() == 0) {
        std::string nome = r.Campo("LD_RAGIONE_SOCIALE")->Valore();
        const std::string nome2 = r.Campo("LD_RAGIONE_SOCIALE_2")->Valore();
        if (!nome2.empty()) nome += " " + nome2;
        if (!nome.empty()) testo += " - " + nome;
    }
    return testo;
}

}  // namespace

FinestraHost::FinestraHost(int ditta, QWidget* genitore) : QMainWindow(genitore), ditta_(ditta) {
    setWindowTitle(QStringLiteral("Kal - Denunce"));
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    intestazione_ = new QLabel(centro);
    area_ = new QStackedWidget(centro);
    vuota_ = new QWidget(area_);
    area_->addWidget(vuota_);
    colonna->addWidget(intestazione_);
    colonna->addWidget(area_, 1);
    setCentralWidget(centro);

    barra_ = new ui::BarraStandard(this);
    addToolBar(barra_);
    barra_->Aggiorna({});
    connect(barra_, &ui::BarraStandard::azione, this, &FinestraHost::eseguiAzione);

    pannello_ = new QDockWidget(QStringLiteral("Procedure"), this);
    pannello_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    elencoJob_ = new QListWidget(pannello_);
    pannello_->setWidget(elencoJob_);
    addDockWidget(Qt::LeftDockWidgetArea, pannello_);
    connect(elencoJob_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* voce) { apriJob(voce->text().toStdString()); });

    statusBar();
    osservatore_.testo = [this](const std::string& t) { statusBar()->showMessage(daCp1252(t)); };
    shell::impostaOsservatoreApplicazione(&osservatore_);

    resize(ui::inPixel(12000), ui::inPixel(9000));
    aggiornaIntestazione();
    aggiornaElencoJob();
}

FinestraHost::~FinestraHost() {
    shell::impostaOsservatoreApplicazione(nullptr);
    job_.reset();
}

bool FinestraHost::apriJob(const std::string& progId, std::optional<int> mese) {
    if (job_) {
        base::MessDisp(0, 0, 0, 0, 0, "Una procedura e' gia' in esecuzione.");
        return false;
    }
    std::string errore;
    job_ = shell::CreaOggetto(progId, &errore);
    aggiornaElencoJob();
    if (!job_) {
        base::errdisp(
            0, core::utf8ACp1252("Procedura non disponibile: " + progId + " (" + errore + ")")
                   .c_str());
        return false;
    }
    job_->setContenitore(this);
    shell::ParametriShow parametri{static_cast<int32_t>(FinestraContenitore()), false};
    if (mese) parametri.emplace_back(static_cast<int32_t>(*mese));
    job_->Show(0, parametri);
    // A job whose Show returned with a form embedded lives on with it (the editor).
    if (form_ == nullptr) job_.reset();
    return true;
}

bool FinestraHost::pannelloAbilitato() const {
    return pannello_->isEnabled();
}

QString FinestraHost::intestazione() const {
    return intestazione_->text();
}

bool FinestraHost::Comando(std::string_view nome, int32_t, int32_t* argomento) {
    if (nome == "RichiestaAltezzaForm") {
        if (argomento == nullptr) return false;
        *argomento = ui::inTwips(area_->height());
        return true;
    }
    if (nome == "DisabilitaOutLookBar" || nome == "AbilitaOutLookBar") {
        pannello_->setEnabled(nome == "AbilitaOutLookBar");
        return true;
    }
    if (nome == "REFRESHSTATOA") {
        aggiornaIntestazione();
        return true;
    }
    return false;
}

// The host binds no keys of its own: keys a form leaves unhandled end here.
void FinestraHost::KeyDownForm(int16_t, int16_t) {}
void FinestraHost::KeyUpForm(int16_t, int16_t) {}

void FinestraHost::StdTbChange(const shell::StatoBarraStandard& stato) {
    barra_->Aggiorna(stato);
}

void FinestraHost::IncorporaForm(shell::IMainForm& form) {
    auto* widget = dynamic_cast<QWidget*>(&form);
    if (widget == nullptr) return;
    if (form_ != nullptr && form_ != &form) RimuoviForm(*form_);
    if (area_->indexOf(widget) < 0) area_->addWidget(widget);
    area_->setCurrentWidget(widget);
    form_ = &form;
}

void FinestraHost::RimuoviForm(shell::IMainForm& form) {
    if (form_ != &form) return;
    if (auto* widget = dynamic_cast<QWidget*>(&form)) area_->removeWidget(widget);
    area_->setCurrentWidget(vuota_);
    form_ = nullptr;
    barra_->Aggiorna({});
}

uint32_t FinestraHost::FinestraContenitore() const {
    return ui::hWndDi(const_cast<FinestraHost*>(this));
}

void FinestraHost::closeEvent(QCloseEvent* evento) {
    if (form_ != nullptr) RimuoviForm(*form_);
    job_.reset();
    evento->accept();
}

void FinestraHost::aggiornaIntestazione() {
    intestazione_->setText(daCp1252(testoAzienda(ditta_)));
}

void FinestraHost::aggiornaElencoJob() {
    elencoJob_->clear();
    for (const std::string& p : shell::progIdRegistrati())
        elencoJob_->addItem(QString::fromStdString(p));
}

void FinestraHost::eseguiAzione(const QString& nome) {
    if (form_ != nullptr) form_->Execute(nome.toStdString(), {});
}

}  // namespace kal::desk_host
