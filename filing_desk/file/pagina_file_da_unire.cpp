#include "filing_desk/file/pagina_file_da_unire.hpp"

#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <filesystem>

#include <fmt/format.h>

#include "filing_desk/core/codici_testo.hpp"
#include "filing_desk/core/conferma_controllo.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/lav/lavmente_unione.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

namespace lu = pds::lavmente_unione;

constexpr int LIVELLO_ERRORE = 2;
constexpr int COLONNA_FILE = 2;
// The grid's widths, in twips.
constexpr int LARGHEZZA_NUMERO = 20 * 15;
constexpr int LARGHEZZA_FILE = 375 * 15;
constexpr int TWIPS_PER_PIXEL = 15;

std::string nomeCampo(const char* nome, int n) {
    return fmt::format("{}{}", nome, n);
}

std::string rifila(std::string s) {
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    return s.substr(inizio, s.find_last_not_of(' ') - inizio + 1);
}

}  // namespace

void sbAggiungiCampiFileDaUnire(toolbox::AISRecord& opzioni) {
    for (int n = 1; n <= lu::FILE_DA_UNIRE; ++n) {
        opzioni.AggiungiCampo(nomeCampo("AGGFILE", n), 0, lu::AGGFILE.offsetDi(n - 1),
                              lu::AGGFILE.lunghezza, lu::AGGFILE.lunghezza, 0);
        opzioni.AggiungiCampo(nomeCampo("AGGNOMEFILE", n), 0, lu::AGGNOMEFILE.offsetDi(n - 1),
                              lu::AGGNOMEFILE.lunghezza, lu::AGGNOMEFILE.lunghezza, 0);
    }
}

ucLavMenSt::ucLavMenSt(QWidget* genitore) : PaginaWizard(genitore) {
    auto* layout = new QVBoxLayout(this);
    soloAziendale_ = new ui::KalCheck(QStringLiteral("&Unisci solo parte aziendale"), this);
    soloAziendale_->KalMacro("TMPCEVID");
    soloAziendale_->Index(0);
    layout->addWidget(soloAziendale_);
    griglia_ = new ui::KalSpread(this);
    for (int n = 1; n <= lu::FILE_DA_UNIRE; ++n) {
        griglia_->DefinisciCella(1, n, ui::CellaSpread{});
        ui::CellaSpread file;
        file.KalMacro = nomeCampo("AGGFILE", n);
        file.proprieta["KalLenL"] = "256";
        file.proprieta["ToolTipText"] = "Selezione file XML";
        griglia_->DefinisciCella(COLONNA_FILE, n, file);
    }
    griglia_->setHorizontalHeaderLabels({QString(), QStringLiteral("File da unire")});
    griglia_->verticalHeader()->hide();
    griglia_->setColumnWidth(0, LARGHEZZA_NUMERO / TWIPS_PER_PIXEL);
    griglia_->setColumnWidth(1, LARGHEZZA_FILE / TWIPS_PER_PIXEL);
    griglia_->installEventFilter(this);
    layout->addWidget(griglia_);
    connect(griglia_, &ui::KalSpread::KalChange, this, [this] { sbCompattaElencoFile(); });
}

ucLavMenSt::~ucLavMenSt() {
    sbCollegaControlli(false);
}

void ucLavMenSt::sbCollegaControlli(bool collega) {
    toolbox::AISRecord* r = collega ? Record() : nullptr;
    soloAziendale_->Aggancia(r);
    griglia_->Aggancia(r);
}

void ucLavMenSt::Record(toolbox::AISRecord* record) {
    if (record == nullptr) sbCollegaControlli(false);
    PaginaWizard::Record(record);
}

void ucLavMenSt::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    r->Campo("TMPSESS")->ImpostaValore("U");
    r->Campo("TMPCEVID")->ImpostaValore("N");
    for (int n = 1; n <= lu::FILE_DA_UNIRE; ++n)
        impostaFile("AGGFILE", n, "");
    sbCollegaControlli(true);
    sbAbilitaRigheFile();
}

std::string ucLavMenSt::file(int n) const {
    const toolbox::RecordField* f =
        Record() != nullptr ? Record()->Campo(nomeCampo("AGGFILE", n)) : nullptr;
    return f != nullptr ? rifila(f->Valore()) : std::string();
}

void ucLavMenSt::impostaFile(const char* nome, int n, const std::string& valore) {
    if (toolbox::RecordField* f =
            Record() != nullptr ? Record()->Campo(nomeCampo(nome, n)) : nullptr)
        f->ImpostaValore(valore);
}

bool ucLavMenSt::RigaAbilitata(int n) const {
    const QTableWidgetItem* cella = griglia_->item(n - 1, COLONNA_FILE - 1);
    return cella != nullptr && (cella->flags() & Qt::ItemIsEditable);
}

void ucLavMenSt::sbAbilitaRigheFile() {
    griglia_->Aggiorna();
    for (int n = 1; n <= lu::FILE_DA_UNIRE; ++n) {
        if (QTableWidgetItem* numero = griglia_->item(n - 1, 0)) {
            numero->setText(QString::number(n));
            numero->setTextAlignment(Qt::AlignCenter);
        }
        // A row is offered once the row above it holds a file; the first two always.
        const bool abilitata = n <= 2 || !file(n - 1).empty();
        if (QTableWidgetItem* cella = griglia_->item(n - 1, COLONNA_FILE - 1))
            cella->setFlags(abilitata
                                ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                : Qt::NoItemFlags);
    }
}

void ucLavMenSt::sbCompattaElencoFile() {
    // One pass: each empty row takes the file of the row below it.
    for (int i = 1; i < lu::FILE_DA_UNIRE; ++i) {
        if (!file(i).empty()) continue;
        impostaFile("AGGFILE", i, file(i + 1));
        impostaFile("AGGFILE", i + 1, "");
    }
    sbAbilitaRigheFile();
}

bool ucLavMenSt::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F5) {
        const int riga = griglia_->currentRow() + 1;
        if (riga >= 1 && RigaAbilitata(riga)) sbScegliFile(riga);
        return true;
    }
    return PaginaWizard::eventFilter(oggetto, evento);
}

void ucLavMenSt::sbScegliFile(int riga) {
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString scelto =
        QFileDialog::getOpenFileName(this, QStringLiteral("Selezione file da unire"), cartella,
                                     QStringLiteral("File xml (*.xml)"));
    if (scelto.isEmpty()) return;
    impostaFile("AGGFILE", riga, core::utf8ACp1252(scelto.toStdString()));
    sbCompattaElencoFile();
}

bool ucLavMenSt::Validate() {
    sbConfermaControlloAttivo();
    if (Record() == nullptr) return false;
    ui::LogValidazione log;
    int compilati = 0;
    for (int n = 1; n <= lu::FILE_DA_UNIRE; ++n) {
        const std::string percorso = file(n);
        if (percorso.empty()) {
            if (n <= 2)
                log.Aggiungi(LIVELLO_ERRORE, fmt::format("File {} da unire: campo obbligatorio", n),
                             "");
            continue;
        }
        ++compilati;
        if (fnEsisteFile(percorso))
            impostaFile("AGGNOMEFILE", n, std::filesystem::path(percorso).filename().string());
        else
            log.Aggiungi(LIVELLO_ERRORE,
                         fmt::format("File {} da unire: il file \xE8 inesistente o non valido", n),
                         "");
    }
    if (compilati == 1) log.Aggiungi(LIVELLO_ERRORE, "Indicare almeno due file da unire", "");
    const bool esito = log.Mostra();
    if (!esito) griglia_->setFocus();
    return esito;
}

}  // namespace kal::desk
