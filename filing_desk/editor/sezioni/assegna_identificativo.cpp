#include "filing_desk/editor/sezioni/assegna_identificativo.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <chrono>
#include <fmt/format.h>

#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

const QColor GRIGIO(223, 223, 223);
const QColor QUASI_BIANCO(245, 245, 245);
constexpr int RIGHE_SETTIMANE = 6;
constexpr int GIORNI_SETTIMANA = 7;

std::string campoSpunta(int settimana, int giorno) {
    return "R" + std::to_string(settimana) + "C" + std::to_string(giorno);
}

bool dataValida(long giorno, long mese, long anno) {
    using namespace std::chrono;
    return year_month_day{year{static_cast<int>(anno)}, month{static_cast<unsigned>(mese)},
                          day{static_cast<unsigned>(giorno)}}
               .ok() &&
           giorno >= 1 && mese >= 1;
}

}  // namespace

frmAssegIdentEv::frmAssegIdentEv(QWidget* genitore) : QDialog(genitore) {
    setWindowTitle("Assegnazione data inizio congedo");
    setModal(true);
    auto* colonna = new QVBoxLayout(this);
    auto* alto = new QGroupBox(this);
    alto->setObjectName("Frame");
    auto* a = new QVBoxLayout(alto);
    consecutivi_ = new QRadioButton(alto);
    consecutivi_->setObjectName("OptTipo");
    nonConsecutivi_ = new QRadioButton(alto);
    nonConsecutivi_->setObjectName("OptTipo");
    testa_ = new QLabel(alto);
    testa_->setObjectName("LabelTesta");
    testa_->setWordWrap(true);
    testa_->setMinimumHeight(90);
    a->addWidget(consecutivi_);
    a->addWidget(nonConsecutivi_);
    a->addWidget(testa_);
    colonna->addWidget(alto);

    auto* basso = new QGroupBox(this);
    basso->setObjectName("Frame");
    auto* b = new QVBoxLayout(basso);
    auto* riga0 = new QFormLayout;
    auto crea = [](QWidget* in, int indice, const char* campo, int tipo, int lunghezza) {
        auto* i = new ui::KalInput(in);
        i->setObjectName("KalInput");
        i->Index(indice);
        i->KalMacro(campo);
        i->KalTipo(tipo);
        i->KalLenL(lunghezza);
        return i;
    };
    input_[0] = crea(basso, 0, "IDENTIFICATIVO", 0, 16);
    input_[0]->KalUppercase(true);
    riga0->addRow("Data inizio congedo", input_[0]);
    b->addLayout(riga0);

    frameConsecutivi_ = new QGroupBox(basso);
    frameConsecutivi_->setObjectName("frameRipartizioneAssegnazione");
    auto* r = new QHBoxLayout(frameConsecutivi_);
    auto mostra = [this](QWidget* in, int indice, const char* campo) {
        auto* d = new ui::KalDisplay(in);
        d->setObjectName("KalDisplay");
        d->Index(indice);
        d->KalMacro(campo);
        display_[static_cast<std::size_t>(indice - 1)] = d;
        return d;
    };
    input_[1] = crea(frameConsecutivi_, 4, "DALGIORNO", 1, 2);
    input_[2] = crea(frameConsecutivi_, 5, "ALGIORNO", 1, 2);
    r->addWidget(new QLabel("Dal giorno", frameConsecutivi_));
    r->addWidget(input_[1]);
    r->addWidget(new QLabel("/", frameConsecutivi_));
    r->addWidget(mostra(frameConsecutivi_, 1, "DALMESE"));
    r->addWidget(new QLabel("/", frameConsecutivi_));
    r->addWidget(mostra(frameConsecutivi_, 2, "DALANNO"));
    r->addWidget(new QLabel("Al giorno", frameConsecutivi_));
    r->addWidget(input_[2]);
    r->addWidget(new QLabel("/", frameConsecutivi_));
    r->addWidget(mostra(frameConsecutivi_, 3, "ALMESE"));
    r->addWidget(new QLabel("/", frameConsecutivi_));
    r->addWidget(mostra(frameConsecutivi_, 4, "ALANNO"));
    b->addWidget(frameConsecutivi_);

    frameCalendario_ = new QGroupBox(basso);
    frameCalendario_->setObjectName("frameAssegnEventiNonCons");
    auto* c = new QVBoxLayout(frameCalendario_);
    griglia_ = new ui::KalSpread(frameCalendario_);
    griglia_->setObjectName("spreadCalendario");
    griglia_->horizontalHeader()->setVisible(false);
    for (int k = 0; k < GIORNI_SETTIMANA; ++k) {
        griglia_->DefinisciCella(2 * k + 1, 1, {});
        griglia_->DefinisciCella(2 * k + 2, 1, {});
        for (int w = 0; w < RIGHE_SETTIMANE; ++w) {
            griglia_->DefinisciCella(2 * k + 1, w + 2, {});
            ui::CellaSpread spunta;
            spunta.KalControlName = "KalCheck";
            spunta.KalMacro = campoSpunta(w, k);
            griglia_->DefinisciCella(2 * k + 2, w + 2, spunta);
        }
        griglia_->setColumnWidth(2 * k, 28);
        griglia_->setColumnWidth(2 * k + 1, 25);
    }
    // The whole month in view: seven rows of the title and the weeks.
    griglia_->verticalHeader()->setDefaultSectionSize(24);
    griglia_->setMinimumSize(14 * 27 + 8, 7 * 24 + 8);
    c->addWidget(griglia_);
    b->addWidget(frameCalendario_);
    colonna->addWidget(basso);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("cmdAnnulla");
    colonna->addWidget(ok);
    colonna->addWidget(annulla);
    setMinimumSize(560, 560);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(annulla, &QPushButton::clicked, this, [this] { reject(); });
    connect(consecutivi_, &QRadioButton::toggled, this, [this](bool) { sbCambiaModo(); });
    connect(nonConsecutivi_, &QRadioButton::toggled, this, [this](bool) { sbCambiaModo(); });
}

frmAssegIdentEv::~frmAssegIdentEv() { sbCollegaControlli(false); }

ui::KalInput* frmAssegIdentEv::KalInput(int indice) const {
    for (ui::KalInput* in : input_)
        if (in != nullptr && in->Index() == indice) return in;
    return nullptr;
}

void frmAssegIdentEv::sbDefinisciRecord() {
    record_ = std::make_unique<toolbox::AISRecord>();
    int offset = 0;
    record_->AggiungiCampo("IDENTIFICATIVO", 0, offset, 16, 16, 0);
    offset += 16;
    const std::pair<const char*, int> interi[] = {{"DALGIORNO", 2}, {"DALMESE", 2},
                                                  {"DALANNO", 4},   {"ALGIORNO", 2},
                                                  {"ALMESE", 2},    {"ALANNO", 4}};
    for (const auto& [nome, cifre] : interi) {
        record_->AggiungiCampo(nome, 1, offset, 2, cifre, 0);
        offset += 2;
    }
    for (int w = 0; w < RIGHE_SETTIMANE; ++w)
        for (int k = 0; k < GIORNI_SETTIMANA; ++k)
            record_->AggiungiCampo(campoSpunta(w, k), 0, offset++, 1, 1, 0);
}

void frmAssegIdentEv::sbCollegaControlli(bool collega) {
    toolbox::AISRecord* r = collega ? record_.get() : nullptr;
    for (ui::KalInput* in : input_)
        if (in != nullptr) in->Aggancia(r);
    for (ui::KalDisplay* d : display_)
        if (d != nullptr) d->Aggancia(r);
    if (griglia_ != nullptr) griglia_->Aggancia(r);
}

void frmAssegIdentEv::Form_Load() {
    sbDefinisciRecord();
    sbCollegaControlli(true);
    testa_->setText(ui::daAnsi(
        "In presenza del codice MA1 indicare l'eventuale data di inizio del congedo fruito "
        "antecedentemente alla data presunta del parto.\r\n\r\nLa data inserita (nel formato "
        "AAAA-MM-GG) sostituir\xE0 il codice fiscale presente nei giorni selezionati."));
    consecutivi_->setText("&Assegn. identificativo");
    nonConsecutivi_->setText("Assegn. identificativo non &consecutivo");
    // The title row of the weekdays, grey and bold.
    const char* nomi[] = {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"};
    for (int c = 0; c < 2 * GIORNI_SETTIMANA; ++c) {
        QTableWidgetItem* e = griglia_->item(0, c);
        e->setText(c % 2 == 0 ? nomi[c / 2] : "");
        e->setBackground(GRIGIO);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    for (int w = 0; w < RIGHE_SETTIMANE; ++w)
        for (int k = 0; k < GIORNI_SETTIMANA; ++k)
            record_->Campo(campoSpunta(w, k))->ImpostaValore("N");
    sbDisegnaCalendario(mese_, anno_);
    record_->Campo("DALANNO")->ImpostaIntero(anno_);
    record_->Campo("DALMESE")->ImpostaIntero(mese_);
    record_->Campo("DALGIORNO")->ImpostaIntero(inizio_);
    record_->Campo("ALANNO")->ImpostaIntero(anno_);
    record_->Campo("ALMESE")->ImpostaIntero(mese_);
    record_->Campo("ALGIORNO")->ImpostaIntero(fine_);
    int32_t codice = 0;
    fnRicavaCodiceDipendentePaghe(azienda_, codiceFiscale_, mese_, anno_, codice);
    if (codice > 0) dipendente_ = static_cast<int16_t>(codice);
    sbEvidenziaPresenze();
    ok_ = false;
    consecutivi_->setChecked(true);
    sbCambiaModo();
}

void frmAssegIdentEv::sbPulisciCalendario() {
    for (int r = 2; r <= RIGHE_SETTIMANE + 1; ++r)
        for (int c = 1; c <= 2 * GIORNI_SETTIMANA; c += 2)
            griglia_->item(r - 1, c - 1)->setText("");
}

void frmAssegIdentEv::sbDisegnaCalendario(int16_t mese, int16_t anno) {
    using namespace std::chrono;
    sbPulisciCalendario();
    if (mese < 1 || mese > 12) return;
    const year_month_day primo{year{anno}, month{static_cast<unsigned>(mese)}, day{1}};
    const unsigned giornoSettimana = weekday{sys_days{primo}}.iso_encoding();  // 1 Monday
    const auto ultimo =
        year_month_day_last{year{anno}, month_day_last{month{static_cast<unsigned>(mese)}}};
    const int giorni = static_cast<int>(static_cast<unsigned>(ultimo.day()));
    int riga = 2;
    int colonna = 2 * static_cast<int>(giornoSettimana) - 1;
    for (int d = 1; d <= giorni; ++d) {
        griglia_->item(riga - 1, colonna - 1)->setText(QString::number(d));
        colonna += 2;
        if (colonna > 2 * GIORNI_SETTIMANA) {
            colonna = 1;
            ++riga;
        }
    }
}

void frmAssegIdentEv::sbEvidenziaPresenze() {
    auto chiudiCella = [this](int riga, int colonnaGiorno) {
        QTableWidgetItem* spunta = griglia_->item(riga - 1, colonnaGiorno);
        spunta->setFlags(spunta->flags() & ~Qt::ItemIsEnabled);
        spunta->setBackground(GRIGIO);
    };
    for (int r = 2; r <= RIGHE_SETTIMANE + 1; ++r)
        for (int c = 1; c <= 2 * GIORNI_SETTIMANA; c += 2)
            if (griglia_->item(r - 1, c - 1)->text().isEmpty()) chiudiCella(r, c);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/pres", azienda_);
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(percorso, 1, 1, 0)) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.titolo = "Errore !!";
        m.testo = "Errore <" + std::to_string(archivio.ErroreIsam()) +
                  "> in apertura archivio 'pres'.";
        base::servizioMessaggi().mostra(m);
        return;
    }
    namespace pr = pds::pres;
    toolbox::AISRecord giorno(pr::tracciato);
    giorno.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (int r = 2; r <= RIGHE_SETTIMANE + 1; ++r)
        for (int c = 1; c <= 2 * GIORNI_SETTIMANA; c += 2) {
            QTableWidgetItem* numero = griglia_->item(r - 1, c - 1);
            if (numero->text().isEmpty()) continue;
            giorno.Svuota();
            char* d = giorno.Dati();
            pds::setTesto(d, pr::PR_TIPO, "A");
            pds::setIntero(d, pr::PR_ANNO, anno_);
            pds::setIntero(d, pr::PR_MESE, mese_);
            pds::setIntero(d, pr::PR_GIORNO, numero->text().toInt());
            pds::setIntero(d, pr::PR_DIPENDENTE, dipendente_);
            if (giorno.Refresh() != 0) continue;
            const std::string festivo(pds::testo(giorno.Buffer(), pr::PR_FESTIVO));
            if (festivo == "N") {
                numero->setBackground(Qt::white);
            } else if (festivo == "S") {
                numero->setForeground(Qt::red);
                numero->setBackground(Qt::white);
            } else if (festivo == "1" || festivo == "2") {
                chiudiCella(r, c);
                numero->setForeground(QUASI_BIANCO);
            }
        }
}

void frmAssegIdentEv::sbCambiaModo() {
    const bool calendario = nonConsecutivi_->isChecked();
    frameConsecutivi_->setVisible(!calendario);
    frameCalendario_->setVisible(calendario);
}

bool frmAssegIdentEv::fnRaccogliGiorniSelezionati() {
    intervalli_.fill({});
    std::size_t libero = 0;
    bool aperto = false, trovato = false;
    IntervalloGiorni corrente;
    for (int w = 0; w < RIGHE_SETTIMANE; ++w)
        for (int k = 0; k < GIORNI_SETTIMANA; ++k) {
            if (record_->Campo(campoSpunta(w, k))->Valore() == "S") {
                trovato = true;
                const auto d = static_cast<int16_t>(griglia_->item(w + 1, 2 * k)->text().toInt());
                if (!aperto) {
                    corrente.primo = d;
                    aperto = true;
                }
                corrente.ultimo = d;
            } else if (aperto) {
                intervalli_[libero++] = corrente;
                aperto = false;
            }
        }
    if (aperto) intervalli_[libero] = corrente;
    return trovato;
}

bool frmAssegIdentEv::fnDatiNonValidi() {
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    auto segna = [&](const std::string& testo, QWidget* controllo) {
        log.Aggiungi(2, testo);
        if (primo == nullptr) primo = controllo;
    };
    const auto intero = [this](const char* nome) { return record_->Campo(nome)->Intero(); };
    if (!nonConsecutivi_->isChecked()) {
        if (!dataValida(intero("DALGIORNO"), intero("DALMESE"), intero("DALANNO")) ||
            intero("DALGIORNO") < inizio_)
            segna("Dal giorno: data non valida", KalInput(4));
        if (!dataValida(intero("ALGIORNO"), intero("ALMESE"), intero("ALANNO")) ||
            intero("ALGIORNO") > fine_)
            segna("Al giorno: data non valida", KalInput(5));
        if (intero("DALGIORNO") > intero("ALGIORNO"))
            segna("Dal giorno - Al giorno: date incongruenti", KalInput(4));
    } else if (!fnRaccogliGiorniSelezionati()) {
        segna("Per avviare l'assegnazione eventi non consecutivi occorre selezionare almeno un "
              "giorno nel calendario.",
              griglia_);
    }
    if (log.messaggi().empty() || log.Mostra()) return false;
    if (primo != nullptr) primo->setFocus();
    return true;
}

void frmAssegIdentEv::sbAssegnaIdentificativo() {
    if (calendario_ == nullptr) return;
    const std::string identificativo = record_->Campo("IDENTIFICATIVO")->Valore();
    auto assegna = [&](int d) {
        const std::string r = "R" + std::to_string(d);
        toolbox::RecordField* codice = calendario_->Campo(r + "EV1COD");
        if (codice == nullptr || codice->Valore() != "MA1") return;
        calendario_->Campo(r + "EV1ID")->ImpostaValore(identificativo);
        calendario_->Campo(r + "MOD")->ImpostaValore("S");
        calendario_->Campo(r + "EV1TIP")->ImpostaValore("D");
    };
    if (!nonConsecutivi_->isChecked()) {
        const long dal = record_->Campo("DALGIORNO")->Intero();
        const long al = record_->Campo("ALGIORNO")->Intero();
        for (int d = inizio_; d <= fine_; ++d)
            if (d >= dal && d <= al) assegna(d);
        return;
    }
    for (const IntervalloGiorni& i : intervalli_) {
        if (i.primo == 0 || i.ultimo == 0) break;
        for (int d = i.primo; d <= i.ultimo; ++d)
            assegna(d);
    }
}

void frmAssegIdentEv::cmdOK_Click() {
    for (ui::KalInput* in : input_)
        if (in != nullptr && in->hasFocus() && in->Conferma() == -1) return;
    if (fnDatiNonValidi()) return;
    ok_ = true;
    sbAssegnaIdentificativo();
    accept();
}

void frmAssegIdentEv::reject() {
    ok_ = false;
    QDialog::reject();
}

}  // namespace kal::desk::editor
