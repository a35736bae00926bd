#include "filing_desk/file/uc_lav_me_imp.hpp"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <filesystem>

#include "filing_desk/core/codici_testo.hpp"
#include "filing_desk/core/conferma_controllo.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/lav/lavmeimp.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

namespace li = pds::lavmeimp;

constexpr int LIVELLO_ERRORE = 2;

std::string rifila(const std::string& s) {
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    return s.substr(inizio, s.find_last_not_of(' ') - inizio + 1);
}

}  // namespace

std::string fnPercorsoFileImport(const toolbox::AISRecord& opzioni) {
    const toolbox::RecordField* file = opzioni.Campo(std::string(li::AGGFILE.nome));
    return file != nullptr ? rifila(file->Valore()) : std::string();
}

void sbAggiungiCampiFileImport(toolbox::AISRecord& opzioni) {
    for (const pds::Campo& c : li::campi)
        opzioni.AggiungiCampo(std::string(c.nome), 0, c.offset, c.lunghezza, c.lunghezza, 0);
}

ucLavMeImp::ucLavMeImp(QWidget* genitore) : PaginaWizard(genitore) {
    auto* layout = new QVBoxLayout(this);
    auto* etichetta = new QLabel(QStringLiteral("File da stampare"), this);
    etichetta_ = etichetta;
    layout->addWidget(etichetta);
    file_ = new ui::KalInput(this);
    file_->KalMacro(std::string(li::AGGFILE.nome));
    file_->Index(0);
    file_->KalTipo(0);
    file_->KalLenL(li::AGGFILE.lunghezza);
    file_->KalAzioni("F5;Selezione file ASCII;F5;True|");
    file_->setToolTip(QStringLiteral("Selezione file ASCII"));
    layout->addWidget(file_);
    layout->addStretch();
    connect(file_, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == QStringLiteral("F5")) sbScegliFile();
    });
}

ucLavMeImp::~ucLavMeImp() {
    sbCollegaControlli(false);
}

void ucLavMeImp::sbCollegaControlli(bool collega) {
    file_->Aggancia(collega ? Record() : nullptr);
}

void ucLavMeImp::Record(toolbox::AISRecord* record) {
    if (record == nullptr) sbCollegaControlli(false);
    PaginaWizard::Record(record);
}

void ucLavMeImp::Load() {
    sbCollegaControlli(true);
    if (Record() != nullptr) Record()->Campo(std::string(li::AGGFILE.nome))->ImpostaValore("");
    file_->CampoAggiornato();
}

void ucLavMeImp::OnStep() {
    static_cast<QLabel*>(etichetta_)->setText(QStringLiteral("File ASCII"));
}

std::string ucLavMeImp::Etichetta() const {
    return static_cast<QLabel*>(etichetta_)->text().toStdString();
}

void ucLavMeImp::sbScegliFile() {
    if (Record() == nullptr) return;
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString scelto =
        QFileDialog::getOpenFileName(this, QStringLiteral("Selezione file ASCII"), cartella,
                                     QStringLiteral("File ASCII (*.txt);;Tutti i file (*.*)"));
    // A cancelled choice leaves the field as it was.
    if (scelto.isEmpty()) return;
    Record()
        ->Campo(std::string(li::AGGFILE.nome))
        ->ImpostaValore(core::utf8ACp1252(scelto.toStdString()));
    file_->CampoAggiornato();
}

bool ucLavMeImp::Validate() {
    sbConfermaControlloAttivo();
    if (Record() == nullptr) return false;
    ui::LogValidazione log;
    const std::string percorso = fnPercorsoFileImport(*Record());
    if (percorso.empty())
        log.Aggiungi(LIVELLO_ERRORE, "File ASCII: campo obbligatorio", "");
    else if (fnEsisteFile(percorso))
        Record()
            ->Campo(std::string(li::AGGNOMEFILE.nome))
            ->ImpostaValore(std::filesystem::path(percorso).filename().string());
    else
        log.Aggiungi(LIVELLO_ERRORE, "File da ASCII: il file \xE8 inesistente o non valido", "");
    const bool esito = log.Mostra();
    if (!esito) file_->setFocus();
    return esito;
}

}  // namespace kal::desk
