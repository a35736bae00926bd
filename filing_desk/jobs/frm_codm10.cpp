#include "filing_desk/jobs/frm_codm10.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/core/tabelle_condivise.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "platform/ui/wizard_procedura.hpp"

namespace kal::desk {

namespace {

constexpr int SLOT = 20;
constexpr int RIGHE = 10;
constexpr int LIVELLO_ERRORE = 2;
constexpr int LUNGHEZZA_CODICE = 4;
// The look-up view's answer buffer.
constexpr std::size_t LUNGHEZZA_RISPOSTA_VISTA = 2048;

std::string nomeCodice(int slot) {
    return fmt::format("TMPCODM10_{}", slot);
}
std::string nomeDescrizione(int slot) {
    return fmt::format("TMPDESC{}", slot);
}
// The sheet's row and code column of a slot.
int rigaSlot(int slot) {
    return (slot - 1) % RIGHE + 1;
}
int colonnaSlot(int slot) {
    return slot <= RIGHE ? 1 : 3;
}

std::string pulito(std::string_view s) {
    const auto fine = s.find_last_not_of(' ');
    const auto inizio = s.find_first_not_of(' ');
    return fine == std::string_view::npos ? std::string()
                                          : std::string(s.substr(inizio, fine - inizio + 1));
}

}  // namespace

frmCodm10::frmCodm10(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmCodm10");
    setWindowTitle("Selezione causali quadratura aziendale");
    griglia_ = new ui::KalSpread(this);
    griglia_->horizontalHeader()->setVisible(false);
    for (int slot = 1; slot <= SLOT; ++slot) {
        ui::CellaSpread codice;
        codice.KalMacro = nomeCodice(slot);
        ui::CellaSpread descrizione;
        descrizione.KalControlName = "KalDisplay";
        descrizione.KalMacro = nomeDescrizione(slot);
        griglia_->DefinisciCella(colonnaSlot(slot), rigaSlot(slot), codice);
        griglia_->DefinisciCella(colonnaSlot(slot) + 1, rigaSlot(slot), descrizione);
    }
    for (int c : {0, 2})
        griglia_->setColumnWidth(c, 55);
    for (int c : {1, 3})
        griglia_->setColumnWidth(c, 200);
    griglia_->verticalHeader()->setDefaultSectionSize(24);
    griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setMinimumSize(515, 10 * 24 + 4);
    griglia_->installEventFilter(this);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("cmdOk");
    annulla_ = new QPushButton("Annulla", this);
    annulla_->setObjectName("cmdCancel");
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok_);
    pulsanti->addWidget(annulla_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(griglia_);
    layout->addLayout(pulsanti);
    resize(540, 310);
    connect(ok_, &QPushButton::clicked, this, [this] { sbConferma(); });
    connect(annulla_, &QPushButton::clicked, this, [this] { sbAnnulla(); });
    connect(griglia_, &ui::KalSpread::KalChange, this, [this](int colonna, int riga) {
        if (colonna == 1 || colonna == 3) sbCodiceCambiato(colonna == 1 ? riga : riga + RIGHE);
    });
}

frmCodm10::~frmCodm10() {
    griglia_->Aggancia(nullptr);
}

void frmCodm10::Record(toolbox::AISRecord* record) {
    record_ = record;
    copia_ = record != nullptr ? record->Buffer() : std::string();
}

void frmCodm10::showEvent(QShowEvent* evento) {
    if (!caricata_) Load();
    QDialog::showEvent(evento);
}

void frmCodm10::Load() {
    caricata_ = true;
    contesto_ = std::make_unique<shell::ClsClientApplication>();
    griglia_->Aggancia(record_);
    sbAbilitaCausali();
    if (filtraCodici_) sbCaricaListaCausali();
    if (!formCaption_.empty()) setWindowTitle(QString::fromStdString(formCaption_));
}

bool frmCodm10::SlotAbilitato(int slot) const {
    return slot >= 1 && slot <= SLOT && abilitati_[slot - 1];
}

void frmCodm10::sbAbilitaSlot(int slot, bool abilitato) {
    abilitati_[slot - 1] = abilitato;
    if (QTableWidgetItem* cella = griglia_->item(rigaSlot(slot) - 1, colonnaSlot(slot) - 1)) {
        const Qt::ItemFlags base = Qt::ItemIsSelectable;
        cella->setFlags(abilitato ? base | Qt::ItemIsEnabled | Qt::ItemIsEditable : base);
    }
}

// The sheet shows the record again; the descriptions are never typed into, and each code cell
// keeps whether it can be edited.
void frmCodm10::sbAggiornaGriglia() {
    griglia_->Aggiorna();
    for (int slot = 1; slot <= SLOT; ++slot) {
        if (QTableWidgetItem* d = griglia_->item(rigaSlot(slot) - 1, colonnaSlot(slot)))
            d->setFlags(Qt::ItemIsEnabled);
        sbAbilitaSlot(slot, abilitati_[slot - 1]);
    }
}

void frmCodm10::sbAbilitaCausali() {
    if (record_ == nullptr) return;
    bool precedentePieno = true;
    for (int slot = 1; slot <= SLOT; ++slot) {
        const bool pieno = !pulito(record_->Campo(nomeCodice(slot))->Valore()).empty();
        abilitati_[slot - 1] = pieno || precedentePieno;
        precedentePieno = pieno;
    }
    sbAggiornaGriglia();
}

// The causals of the employees' reconciliation of every selected company in the record's month,
// in the work file's key order (debit lines, then credit lines); "*E06" is never among them.
void frmCodm10::sbCaricaListaCausali() {
    lista_ = std::make_unique<ui::VistaStatica>();
    lista_->ImpostaTitolo("Causali quadratura aziendale");
    int opzione = 0;
    lista_->AggiungiRiga("Codice|Descrizione", 0, opzione);
    if (record_ == nullptr || wizard_ == nullptr) return;
    const editor::RoutineEditor& r = editor::routineEditor();
    const std::string percorso =
        editor::fnPercorsoArchivioQuadratura(contesto_.get(), "unieme_qua");
    if (percorso.empty()) return;
    const auto anno = static_cast<int32_t>(record_->Campo("TMPANNO")->Intero());
    const auto mese = static_cast<int32_t>(record_->Campo("TMPMESE")->Intero());
    namespace rq = pds::riga_quadratura_lavoratori;
    for (int i = 0; i < wizard_->DitteSelezionate(); ++i) {
        const int32_t azienda = fnLeggiDittaSelezionata(i, *wizard_);
        if (r.sbSezioneUniEmens_FileQuadraturaLavCancellaW32 != nullptr)
            r.sbSezioneUniEmens_FileQuadraturaLavCancellaW32(percorso.c_str());
        if (r.fnSezioneUniEmens_FileQuadraturaLavCreaW32 != nullptr)
            r.fnSezioneUniEmens_FileQuadraturaLavCreaW32(percorso.c_str());
        if (r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 != nullptr)
            r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32(
                percorso.c_str(), azienda, anno, mese, "          ", nullptr, nullptr, 0, 0);
        {
            toolbox::AISArchivio apertura;
            editor::sbApriArchivioQuadratura(apertura, percorso);
            const bool aperto = !apertura.AperturaFallita();
            apertura.Chiudi();
            if (aperto) {
                isam::ArchivioAperto lavoro(percorso, 'r', 'm');
                std::string riga(static_cast<std::size_t>(lavoro.lunghezzaRecord()), ' ');
                for (int esito = lavoro ? lavoro.leggiPrimo(riga) : -1; esito == 0;
                     esito = lavoro.leggiSuccessivo(riga)) {
                    const std::string codice = pulito(pds::testo(riga, rq::RQ_CODICE));
                    if (codice.empty() || codice == "*E06") continue;
                    lista_->AggiungiRiga(
                        codice + "|" + pulito(pds::testo(riga, rq::RQ_DESCRIZIONE)), 1, opzione);
                }
            }
        }
        if (r.sbSezioneUniEmens_FileQuadraturaLavCancellaW32 != nullptr)
            r.sbSezioneUniEmens_FileQuadraturaLavCancellaW32(percorso.c_str());
    }
}

std::string frmCodm10::fnDescrizione(const std::string& codice) const {
    std::string descrizione;
    if (filtraCodici_) {
        if (lista_ == nullptr || !lista_->CercaCodice(codice, descrizione)) return {};
        return descrizione;
    }
    std::string record;
    if (!fnLeggiCodiceDM10(codice, record)) return {};
    return pulito(pds::testo(record, pds::codm10::CDM_DESCRIZIONE));
}

bool frmCodm10::fnCodiceAccettato(const std::string& codice) const {
    if (filtraCodici_) {
        std::string descrizione;
        return lista_ != nullptr && lista_->CercaCodice(codice, descrizione);
    }
    std::string record;
    return fnLeggiCodiceDM10(codice, record);
}

void frmCodm10::sbCodiceCambiato(int slot) {
    toolbox::RecordField* codice = record_->Campo(nomeCodice(slot));
    std::string valore = codice->Valore();
    std::transform(valore.begin(), valore.end(), valore.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (valore != codice->Valore()) codice->ImpostaValore(valore);
    if (pulito(valore).empty()) {
        record_->Campo(nomeDescrizione(slot))->Svuota();
        sbCompattaCausali(slot);
        return;
    }
    record_->Campo(nomeDescrizione(slot))->ImpostaValore(fnDescrizione(pulito(valore)));
    if (slot < SLOT) abilitati_[slot] = true;
    sbAggiornaGriglia();
}

// Closes the gap at the slot: the later codes move up one slot each, the first empty slot is the
// only empty one that can be typed into.
void frmCodm10::sbCompattaCausali(int slot) {
    int i = slot;
    for (;; ++i) {
        if (i == SLOT) {
            record_->Campo(nomeCodice(SLOT))->Svuota();
            record_->Campo(nomeDescrizione(SLOT))->Svuota();
            sbAggiornaGriglia();
            return;
        }
        if (pulito(record_->Campo(nomeCodice(i + 1))->Valore()).empty()) break;
        record_->Campo(nomeCodice(i))->ImpostaValore(record_->Campo(nomeCodice(i + 1))->Valore());
        record_->Campo(nomeDescrizione(i))
            ->ImpostaValore(record_->Campo(nomeDescrizione(i + 1))->Valore());
    }
    record_->Campo(nomeCodice(i))->Svuota();
    record_->Campo(nomeDescrizione(i))->Svuota();
    abilitati_[i - 1] = true;
    abilitati_[i] = false;
    sbAggiornaGriglia();
}

void frmCodm10::sbListaCodici(int slot) {
    if (record_ == nullptr || !SlotAbilitato(slot)) return;
    toolbox::RecordField* campo = record_->Campo(nomeCodice(slot));
    std::string scelto;
    if (filtraCodici_) {
        std::string codice = pulito(campo->Valore());
        std::string descrizione;
        if (lista_ == nullptr || !lista_->Mostra(codice, descrizione)) return;
        scelto = codice;
    } else {
        std::string chiave(LUNGHEZZA_RISPOSTA_VISTA, ' ');
        chiave.replace(0, LUNGHEZZA_CODICE, campo->Valore().substr(0, LUNGHEZZA_CODICE));
        ui::VistaTabella vista;
        if (vista.Mostra("pagcdmv1", "", chiave, "", -1) != 0) return;
        scelto = chiave.substr(0, LUNGHEZZA_CODICE);
    }
    campo->ImpostaValore(scelto);
    sbCodiceCambiato(slot);
}

void frmCodm10::sbConferma() {
    if (record_ == nullptr) return;
    ui::LogValidazione log;
    if (pulito(record_->Campo(nomeCodice(1))->Valore()).empty()) {
        log.Aggiungi(LIVELLO_ERRORE, "Causale, rigo 1: campo obbligatorio");
    } else {
        for (int i = 1; i <= SLOT; ++i) {
            const std::string codice = pulito(record_->Campo(nomeCodice(i))->Valore());
            if (codice.empty()) continue;
            for (int j = i + 1; j <= SLOT; ++j)
                if (pulito(record_->Campo(nomeCodice(j))->Valore()) == codice) {
                    log.Aggiungi(LIVELLO_ERRORE,
                                 fmt::format("Causale, rigo {}: inserita pi\xF9 volte.", j));
                    break;
                }
            if (!fnCodiceAccettato(codice))
                log.Aggiungi(LIVELLO_ERRORE,
                             fmt::format("Causale, rigo {}: valore non valido.", i));
        }
    }
    if (!log.Mostra()) {
        griglia_->setFocus();
        return;
    }
    copia_ = record_->Buffer();
    accept();
}

void frmCodm10::sbAnnulla() {
    reject();
}

void frmCodm10::reject() {
    if (record_ != nullptr) record_->ImpostaBuffer(copia_);
    QDialog::reject();
}

bool frmCodm10::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F5) {
        const int colonna = griglia_->currentColumn() + 1;
        const int riga = griglia_->currentRow() + 1;
        if ((colonna == 1 || colonna == 3) && riga >= 1)
            sbListaCodici(colonna == 1 ? riga : riga + RIGHE);
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

}  // namespace kal::desk
