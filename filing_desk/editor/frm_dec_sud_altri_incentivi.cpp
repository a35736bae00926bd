#include "filing_desk/editor/frm_dec_sud_altri_incentivi.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "filing_desk/core/codici_cnel.hpp"
#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace rq = pds::riga_quadratura_lavoratori;
namespace cdm = pds::codm10;

namespace {

// The work archive of this dialog: a name of its own, so that the worker reconciliation's work
// archive in the same folder is never rebuilt or deleted under it.
constexpr const char* ARCHIVIO_LAVORO = "unieme_altinc";

struct Sollievo {
    const char* codice;
    int32_t bit;
    const pds::Campo* colonna;
};
// The reliefs: the engine's option bit and the code record's column.
const Sollievo sollievi[] = {
    {"ACAS", 0, &cdm::CDMDECSUD},
    {"L903", 0x400, &cdm::CDMESODL104},
    {"L551", 0x800, &cdm::CDMESODL34},
    {"L904", 0x1000, &cdm::CDMESODL137},
    {"L548", 0x2000, &cdm::CDMESODL137_16},
    {"L553", 0x4000, &cdm::CDMESODL73_43},
    {"L906", 0x8000, &cdm::CDMESOL178_1},
    {"L556", 0x10000, &cdm::CDMESODL73_70},
    {"L233_L234", 0x20000, &cdm::CDMESODL104_88},
    {"L235_L236", 0x20000, &cdm::CDMESODL104_88},
    {"L572", 0x40000, &cdm::CDMESOTOUR},
    {"L238", 0x80000, &cdm::CDMESOL162_5},
};
// The item codes of the exemptions with their own column.
const std::pair<const char*, const pds::Campo*> codiciEsonero[] = {
    {"L903", &cdm::CDMESODL104},    {"L906", &cdm::CDMESOL178_1},   {"L553", &cdm::CDMESODL73_43},
    {"L551", &cdm::CDMESODL34},     {"L548", &cdm::CDMESODL137_16}, {"L556", &cdm::CDMESODL73_70},
    {"L572", &cdm::CDMESOTOUR},     {"L238", &cdm::CDMESOL162_5},   {"L904", &cdm::CDMESODL137},
    {"L233", &cdm::CDMESODL104_88}, {"L234", &cdm::CDMESODL104_88}, {"L235", &cdm::CDMESODL104_88},
    {"L236", &cdm::CDMESODL104_88}};

const Sollievo* sollievo(std::string_view codiceDM) {
    for (const Sollievo& s : sollievi)
        if (codiceDM == s.codice) return &s;
    return nullptr;
}

const pds::Campo* colonnaEsonero(std::string_view codice) {
    for (const auto& [c, colonna] : codiciEsonero)
        if (codice == c) return colonna;
    return nullptr;
}

std::string pulito(std::string_view t) {
    const auto fine = t.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string_view::npos ? std::string() : std::string(t.substr(0, fine + 1));
}

bool segnato(const std::string& record, const pds::Campo& colonna) {
    return record.size() > static_cast<std::size_t>(colonna.offset) &&
           pds::testo(record, colonna) == "X";
}

}  // namespace

int32_t fnBitOpzioneAltriIncentivi(std::string_view codiceDM) {
    const Sollievo* s = sollievo(codiceDM);
    return s != nullptr ? s->bit : 0;
}

EsitoRigaIncentivi fnGiudicaRigaAltriIncentivi(std::string_view codiceDM, const std::string& riga,
                                               const std::string& mtele, int32_t codiceAzienda,
                                               core::Dec& importo) {
    const std::string codice = pulito(pds::testo(riga, rq::RQ_CODICE));
    // Internal codes: the stored pseudo-codes, the contribution of the pay data and its variations.
    if (!codice.empty() && codice.front() == '*') return EsitoRigaIncentivi::Esclusa;
    if (codice == "10" || codice == "11") return EsitoRigaIncentivi::Esclusa;
    // The relief itself (an empty code occurs in every relief's name) and the CNEL codes.
    if (codiceDM.find(codice) != std::string_view::npos || fnIsCodiceCnelM7Cifra(codice))
        return EsitoRigaIncentivi::Esclusa;
    std::string record;
    if (!fnLeggiCodiceDM10(codice, record)) return EsitoRigaIncentivi::SenzaCodice;
    const Sollievo* s = sollievo(codiceDM);
    const pds::Campo* esonero = colonnaEsonero(codice);
    if (codiceDM == "ACAS" && esonero != nullptr) {
        // Between the South decontribution and an exemption, the record of "ACAS" decides.
        std::string acas;
        if (fnLeggiCodiceDM10("ACAS", acas) && segnato(acas, *esonero))
            return EsitoRigaIncentivi::Esclusa;
    } else if (s != nullptr && !segnato(record, *s->colonna)) {
        return EsitoRigaIncentivi::Esclusa;
    }
    if (s == nullptr) return EsitoRigaIncentivi::Esclusa;
    if (codiceDM != "ACAS") return EsitoRigaIncentivi::Tenuta;
    // The worker's own amount of the code.
    const auto filtra = routineEsoneri().fnDecontribuzioneSud_TeleRil_FiltraW32;
    // The engine reads the whole worker-month record: without one there is no worker to ask.
    if (filtra == nullptr ||
        mtele.size() < static_cast<std::size_t>(pds::mtele::tracciato.lunghezza))
        return EsitoRigaIncentivi::Esclusa;
    char grezzo[7] = {};
    importo.salva(grezzo, 7);
    record.resize(512, '\0');
    if (filtra(codiceAzienda, pds::intero(riga, rq::RQ_LAVORATORE), mtele.data(), record.data(),
               grezzo) <= 0)
        return EsitoRigaIncentivi::Esclusa;
    importo = core::Dec::carica(grezzo, 7);
    return EsitoRigaIncentivi::Tenuta;
}

frmDecSudAltriIncentivi::frmDecSudAltriIncentivi(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmDecSudAltriIncentivi");
    setWindowTitle("Dettaglio altri incentivi");
    setModal(true);
    archivio_ = std::make_unique<toolbox::AISArchivio>();
    riga_ = std::make_unique<toolbox::AISRecord>(rq::tracciato);
    auto* layout = new QVBoxLayout(this);
    auto* cornice = new QFrame(this);
    cornice->setObjectName("Frame1");
    cornice->setFrameShape(QFrame::StyledPanel);
    auto* interno = new QVBoxLayout(cornice);
    lista_ = new QTableWidget(0, 3, cornice);
    lista_->setObjectName("KalListView");
    lista_->setHorizontalHeaderLabels({"Caus.", "Descrizione", "Importo"});
    lista_->verticalHeader()->hide();
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setColumnWidth(0, 60);
    lista_->setColumnWidth(1, 450);
    lista_->setColumnWidth(2, 110);
    // Ten rows visible.
    lista_->setMinimumHeight(lista_->horizontalHeader()->height() + 10 * 24 + 4);
    interno->addWidget(lista_, 1);
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(new QLabel("Totale", cornice));
    totaleVisto_ = new ui::KalDisplay(cornice);
    totaleVisto_->KalMacro("TOTCRE");
    totaleVisto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totaleVisto_->setMinimumWidth(110);
    riga->addWidget(totaleVisto_);
    interno->addLayout(riga);
    layout->addWidget(cornice, 1);
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    layout->addWidget(cmdOK_, 0, Qt::AlignRight);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { close(); });
    resize(680, 400);
}

frmDecSudAltriIncentivi::~frmDecSudAltriIncentivi() {
    sbChiudiLavoro();
}

void frmDecSudAltriIncentivi::Carica() {
    sbCreaArchivioAltriIncentivi();
}

void frmDecSudAltriIncentivi::sbCreaArchivioAltriIncentivi() {
    sbChiudiLavoro();
    percorso_ = fnPercorsoArchivioQuadratura(contesto_, ARCHIVIO_LAVORO);
    const RoutineEditor& r = routineEditor();
    if (!percorso_.empty() && mtele_ != nullptr) {
        const std::string& m = mtele_->Buffer();
        const std::string posizione(pds::testo(m, pds::mtele::MTMATRINPS));
        if (r.fnSezioneUniEmens_FileQuadraturaLavCreaW32 != nullptr)
            r.fnSezioneUniEmens_FileQuadraturaLavCreaW32(percorso_.c_str());
        if (r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 != nullptr)
            r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32(
                percorso_.c_str(), codiceAzienda_, pds::intero(m, pds::mtele::MTANNO),
                pds::intero(m, pds::mtele::MTMESE), posizione.c_str(), nullptr, nullptr, 0,
                fnBitOpzioneAltriIncentivi(codiceDM_));
        sbApriArchivioQuadratura(*archivio_, percorso_);
    }
    sbCaricaListaAltriIncentivi();
}

void frmDecSudAltriIncentivi::sbCaricaListaAltriIncentivi() {
    lista_->setRowCount(0);
    totale_ = core::Dec();
    const std::string mtele = mtele_ != nullptr ? mtele_->Buffer() : std::string();
    if (archivio_->NumeroArchivio() >= 0 && !archivio_->AperturaFallita()) {
        riga_->ImpostaNumeroArchivio(archivio_->NumeroArchivio());
        riga_->Svuota();
        // Every line of the archive, in its key order.
        for (int s = riga_->Requery(); s == 0; s = riga_->MoveNext()) {
            const std::string& b = riga_->Buffer();
            core::Dec importo = pds::dec(b, rq::RQ_AVERE);
            const EsitoRigaIncentivi esito =
                fnGiudicaRigaAltriIncentivi(codiceDM_, b, mtele, codiceAzienda_, importo);
            if (esito == EsitoRigaIncentivi::Esclusa) continue;
            const int n = lista_->rowCount();
            lista_->insertRow(n);
            const bool tenuta = esito == EsitoRigaIncentivi::Tenuta;
            lista_->setItem(
                n, 0,
                new QTableWidgetItem(tenuta ? ui::daAnsi(pulito(pds::testo(b, rq::RQ_CODICE)))
                                            : QString()));
            lista_->setItem(
                n, 1, new QTableWidgetItem(ui::daAnsi(pulito(pds::testo(b, rq::RQ_DESCRIZIONE)))));
            auto* cella = new QTableWidgetItem(ui::daAnsi(fnImportoQuadraturaVisto(importo)));
            cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lista_->setItem(n, 2, cella);
            if (tenuta) totale_ += importo;
        }
        riga_->ImpostaNumeroArchivio(-1);
    }
    totaleVisto_->setText(ui::daAnsi(fnImportoQuadraturaVisto(totale_, false)));
}

int frmDecSudAltriIncentivi::Righe() const {
    return lista_->rowCount();
}

std::string frmDecSudAltriIncentivi::Codice(int riga) const {
    const QTableWidgetItem* c = lista_->item(riga, 0);
    return c != nullptr ? ui::inAnsi(c->text()) : std::string();
}

std::string frmDecSudAltriIncentivi::Importo(int riga) const {
    const QTableWidgetItem* c = lista_->item(riga, 2);
    return c != nullptr ? ui::inAnsi(c->text()) : std::string();
}

void frmDecSudAltriIncentivi::sbChiudiLavoro() {
    if (archivio_ == nullptr) return;
    sbChiudiArchivioQuadratura(*archivio_, riga_.get(), nullptr, percorso_,
                               routineEditor().sbSezioneUniEmens_FileQuadraturaLavCancellaW32);
}

void frmDecSudAltriIncentivi::closeEvent(QCloseEvent* evento) {
    sbChiudiLavoro();
    QDialog::closeEvent(evento);
}

void frmDecSudAltriIncentivi::keyReleaseEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) {
        sbMostraGuidaControllo(guida_, QApplication::focusWidget());
        evento->accept();
        return;
    }
    QDialog::keyReleaseEvent(evento);
}

}  // namespace kal::desk::editor
