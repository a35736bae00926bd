#include "filing_desk/editor/sezioni/uc_dati_part_cal_giorn.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <cctype>

#include "filing_desk/core/calendario_mese.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr int ANNO_CALENDARIO = 2011;
const QColor LAVORATO(238, 238, 255);  // light blue
const QColor BIANCO(255, 255, 255);

std::string sigla(int mese) {
    std::string s = fnNomeMese(mese).substr(0, 3);
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

ui::CellaSpread cellaGiorno(const std::string& campo) {
    ui::CellaSpread c;
    c.KalControlName = "KalCheck";
    c.KalMacro = campo;
    c.proprieta["KalValueChecked"] = "X";
    c.proprieta["KalValueUnchecked"] = " ";
    c.proprieta["KalHelp"] = "26";
    return c;
}

void testo(ui::KalSpread* g, int riga, int colonna, const std::string& t, const QColor& sfondo) {
    auto* it = new QTableWidgetItem(ui::daAnsi(t));
    it->setFlags(Qt::ItemIsEnabled);
    it->setBackground(sfondo);
    g->setItem(riga - 1, colonna - 1, it);
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucDatiPart_CalGiorn";
    d.didascalia = "CalGiorn2011";
    d.riquadri = {"Calendario giornaliero 2011"};
    ControlloDati anno;
    anno.tipo = ControlloDati::Tipo::Display;
    anno.indice = 12;
    anno.campo = "TPCANNO";
    anno.etichetta = "Anno";
    d.controlli = {anno};
    return d;
}

}  // namespace

std::string ucDatiPart_CalGiorn::fnCampoMese(int mese) {
    return "TPCFLAG" + sigla(mese);
}

std::string ucDatiPart_CalGiorn::fnCampoGiorno(int mese, int giorno) {
    return "TPCLAV" + sigla(mese) + (giorno < 10 ? "0" : "") + std::to_string(giorno);
}

ucDatiPart_CalGiorn::ucDatiPart_CalGiorn() : SectionFrame(definizione()) {
    auto* modulo = static_cast<QFormLayout*>(Riquadro(0)->layout());
    modulo->addRow(new QLabel("Selezionare le caselle relative ai mesi che si devono compilare."));
    auto* mesiEGiorni = new QWidget(Riquadro(0));
    auto* h = new QHBoxLayout(mesiEGiorni);
    lvwMesi_ = new QListWidget(mesiEGiorni);
    lvwMesi_->setObjectName("lvwMesi");
    lvwMesi_->setMaximumWidth(140);
    griglia_ = new ui::KalSpread(mesiEGiorni);
    griglia_->setObjectName("KalSpreadMese");
    for (int r = 1; r <= RIGHE; ++r)
        for (int c = 1; c <= 8; ++c)
            griglia_->DefinisciCella(c, r, c % 4 == 0 ? cellaGiorno("") : ui::CellaSpread{});
    griglia_->setHorizontalHeaderLabels(
        {"Progr.", "", "Giorno", "Lav.", "Progr.", "", "Giorno", "Lav."});
    griglia_->verticalHeader()->hide();
    griglia_->verticalHeader()->setDefaultSectionSize(20);
    for (int c = 0; c < 8; ++c)
        griglia_->setColumnWidth(c, c % 4 == 0 ? 40 : c % 4 == 1 ? 20 : c % 4 == 2 ? 60 : 40);
    h->addWidget(lvwMesi_);
    h->addWidget(griglia_);
    modulo->addRow(mesiEGiorni);
    sbCaricaListaMesi();
    connect(lvwMesi_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { sbMostraMese(lvwMesi_->row(it) + 1); });
    connect(lvwMesi_, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (aggiornando_ || IUCGest_Record() == nullptr) return;
        const int mese = lvwMesi_->row(it) + 1;
        imposta(IUCGest_Record(), fnCampoMese(mese).c_str(),
                it->checkState() == Qt::Checked ? "X" : " ");
        sbMostraMese(mese);
        lvwMesi_->setCurrentItem(it);
    });
    connect(griglia_, &ui::KalSpread::KalChange, this, [this](int colonna, int riga) {
        const ui::CellaSpread* c = griglia_->FieldFromCoords(colonna, riga);
        if (c != nullptr) sbColoraGiorno(c->KalMacro, riga, colonna - 3);
    });
    collegaAiuto();
}

void ucDatiPart_CalGiorn::IUCGest_Record(toolbox::AISRecord* record) {
    SectionFrame::IUCGest_Record(record);
    if (record == nullptr) return;
    // The calendar's year and months under the editor's names, the month flags over the months'
    // string and one field per day over its month's days.
    if (record->Campo("TPCANNO") == nullptr)
        record->AggiungiCampo("TPCANNO", 1, pds::tele_p::TPCANNO.offset, 2, 4, 0);
    for (int m = 1; m <= 12; ++m) {
        const pds::Campo& giorni = pds::tele_p::campiCalendario2011[m - 1];
        if (record->Campo(giorni.nome) == nullptr)
            record->AggiungiCampo(giorni.nome, 0, giorni.offset, giorni.ripetizioni,
                                  giorni.ripetizioni, 0);
    }
    for (int m = 1; m <= 12; ++m) {
        if (record->Campo(fnCampoMese(m)) == nullptr)
            record->AggiungiCampo(fnCampoMese(m), 0, pds::tele_p::TPCFLAGMESI.offset + m - 1, 1, 1,
                                  0);
        const pds::Campo& mese = pds::tele_p::campiCalendario2011[m - 1];
        for (int g = 1; g <= fnGiorniDelMese(static_cast<int16_t>(m), ANNO_CALENDARIO); ++g)
            if (record->Campo(fnCampoGiorno(m, g)) == nullptr)
                record->AggiungiCampo(fnCampoGiorno(m, g), 0, mese.offset + g - 1, 1, 1, 0);
    }
}

void ucDatiPart_CalGiorn::sbCaricaListaMesi() {
    lvwMesi_->clear();
    for (int m = 1; m <= 12; ++m) {
        auto* it = new QListWidgetItem(ui::daAnsi(fnNomeMese(m)), lvwMesi_);
        it->setData(Qt::UserRole, QString::fromStdString(fnCampoMese(m)));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

void ucDatiPart_CalGiorn::sbAggiornaListaMesi() {
    aggiornando_ = true;
    for (int m = 1; m <= 12; ++m)
        lvwMesi_->item(m - 1)->setCheckState(valore(fnCampoMese(m).c_str()) == "X" ? Qt::Checked
                                                                                   : Qt::Unchecked);
    aggiornando_ = false;
    lvwMesi_->setCurrentRow(0);
    sbMostraMese(1);
}

void ucDatiPart_CalGiorn::sbMostraMese(int mese) {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr || mese < 1 || mese > 12) return;
    griglia_->setUpdatesEnabled(false);
    const auto anno = static_cast<int16_t>(intero("TPCANNO"));
    const int giorni = fnGiorniDelMese(static_cast<int16_t>(mese), anno);
    const bool spuntato = lvwMesi_->item(mese - 1)->checkState() == Qt::Checked;
    for (int p = 1; p <= 2 * RIGHE; ++p) {
        const int riga = p <= RIGHE ? p : p - RIGHE;
        const int colonna = p <= RIGHE ? 1 : 5;
        griglia_->DefinisciCella(colonna + 3, riga,
                                 cellaGiorno(p <= giorni ? fnCampoGiorno(mese, p) : ""));
    }
    // An unticked month keeps no worked day.
    if (!spuntato) imposta(r, pds::tele_p::campiCalendario2011[mese - 1].nome.data(), "");
    griglia_->Aggancia(r);
    for (int p = 1; p <= 2 * RIGHE; ++p) {
        const int riga = p <= RIGHE ? p : p - RIGHE;
        const int colonna = p <= RIGHE ? 1 : 5;
        if (p > giorni) {
            for (int c = 0; c < 3; ++c)
                testo(griglia_, riga, colonna + c, "", BIANCO);
            continue;
        }
        const int32_t settimana =
            fnProgressivoSettimanaSabato(static_cast<int16_t>(p), static_cast<int16_t>(mese), anno);
        std::string nome = fnNomeGiorno(static_cast<int16_t>(p), static_cast<int16_t>(mese), anno);
        nome.erase(nome.find_last_not_of(' ') + 1);
        testo(griglia_, riga, colonna, settimana > 0 ? std::to_string(settimana) : "", BIANCO);
        testo(griglia_, riga, colonna + 1, std::to_string(p), BIANCO);
        testo(griglia_, riga, colonna + 2, nome, BIANCO);
        sbColoraGiorno(fnCampoGiorno(mese, p), riga, colonna);
    }
    griglia_->setEnabled(spuntato);
    griglia_->setUpdatesEnabled(true);
}

void ucDatiPart_CalGiorn::sbColoraGiorno(const std::string& campo, int riga, int colonna) {
    const bool lavorato = valore(campo.c_str()) == "X";
    const bool bloccati = griglia_->blockSignals(true);
    for (int c = colonna; c <= colonna + 3; ++c)
        if (QTableWidgetItem* it = griglia_->item(riga - 1, c - 1))
            it->setBackground(lavorato ? LAVORATO : BIANCO);
    griglia_->blockSignals(bloccati);
}

void ucDatiPart_CalGiorn::Show() {
    sbAggiornaListaMesi();
    SectionFrame::Show();
}

void ucDatiPart_CalGiorn::IUCGest_Refresh() {
    sbAggiornaListaMesi();
    IUCGest_sbAbilitaDisabilitaCampi();
}

void ucDatiPart_CalGiorn::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SectionFrame::IUCGest_sbAttachDetachCtls(bAttach);
    if (bAttach) griglia_->Aggancia(IUCGest_Record());
}

void ucDatiPart_CalGiorn::IUCGest_TerminaUSC() {
    griglia_->Aggancia(nullptr);
    SectionFrame::IUCGest_TerminaUSC();
}

}  // namespace kal::desk::editor
