#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/calendario_mese.hpp"
#include "filing_desk/core/campi_griglia.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/core/periodi_esposizione.hpp"
#include "filing_desk/core/predicati_denuncia.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/sezioni/servizi_sezioni.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* AZIONE_F5 = "F5;Lista per codice;F5;True|";
constexpr const char* AZIONI_TIPO_LAVORATORE =
    "F4;Lista codici lavoratori soggetti Ex ENPALS;F4;False|F5;Lista per codice;F5;True|";
constexpr const char* SUGGERIMENTO_CENTESIMI = "Inserire il valore in centesimi";

// Week w (1-6): the input of its progressive and of its coverage.
constexpr int PROGRESSIVI[] = {2, 3, 5, 7, 9, 11};
constexpr int COPERTURE[] = {1, 4, 6, 8, 10, 12};

std::string campoCodice(int settimana, int riga) {
    return "TRCODEVE" + std::to_string(settimana) + "_" + std::to_string(riga);
}
std::string campoAccredito(const char* radice, int riga) {
    return radice + std::to_string(riga);
}

bool pieno(const toolbox::AISRecord* record, const std::string& campo) {
    if (record == nullptr) return false;
    const toolbox::RecordField* f = record->Campo(campo);
    return f != nullptr && !f->Vuoto();
}

void svuota(toolbox::AISRecord* record, const std::string& campo) {
    if (record == nullptr) return;
    if (toolbox::RecordField* f = record->Campo(campo)) f->Svuota();
}

// Copies a field's bytes into another field of the same layout (a row moving up).
void copia(toolbox::AISRecord* record, const std::string& destinazione,
           const std::string& sorgente) {
    if (record == nullptr) return;
    toolbox::RecordField* d = record->Campo(destinazione);
    const toolbox::RecordField* s = record->Campo(sorgente);
    if (d == nullptr) return;
    if (s == nullptr || s->Vuoto())
        d->Svuota();
    else
        d->ImpostaValore(s->Valore());
}

ui::CellaSpread cella(const std::string& campo, int cifre, int tipo, const std::string& azioni = {},
                      const std::string& aiuto = {}) {
    ui::CellaSpread c;
    c.KalMacro = campo;
    c.proprieta["KalLenL"] = std::to_string(cifre);
    c.proprieta["KalTipo"] = std::to_string(tipo);
    if (!azioni.empty()) c.proprieta["KalAzioni"] = azioni;
    if (!aiuto.empty()) c.proprieta["KalHelp"] = aiuto;
    return c;
}

void impostaInput(ui::KalInput* in, int tipo, int lunghezza, const char* suggerimento = nullptr) {
    in->KalTipo(tipo);
    in->KalLenL(lunghezza);
    if (suggerimento != nullptr) in->setToolTip(ui::daAnsi(suggerimento));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The frame shared by the two months

SezioneDatiRetributivi::SezioneDatiRetributivi(std::string nomeClasse, bool meseCorrente)
    : SezioneLavoratore(std::move(nomeClasse), true), meseCorrente_(meseCorrente) {
    dichiaraProprieta("RecordMTele");
    dichiaraProprieta("RecordCalGio");
    if (meseCorrente_) dichiaraProprieta("RecordTelR2");
}

std::string SezioneDatiRetributivi::percorso() const {
    return meseCorrente_ ? "(Denunce individuali - Dati retributivi)"
                         : "(Denunce individuali - Mese precedente - Dati retributivi)";
}

void SezioneDatiRetributivi::creaSchedaSettimane(QWidget* pagina) {
    paginaSettimane_ = pagina;
    auto* griglia = new QGridLayout;
    for (int w = 1; w <= 6; ++w) {
        auto* blocco = new QGroupBox(QString("Settimana %1").arg(w), pagina);
        auto* modulo = new QFormLayout(blocco);
        // In the order the inputs lie on the page: week 1 coverage first, then for each further
        // week its progressive before its coverage.
        const int p = PROGRESSIVI[w - 1];
        const int c = COPERTURE[w - 1];
        const std::string np = "TRPROSET" + std::to_string(w);
        const std::string nc = "TRTIPCOP" + std::to_string(w);
        ui::KalInput* progressivo;
        ui::KalInput* copertura;
        if (w == 1) {
            copertura = aggiungiInput(blocco, c, nc.c_str(), "Copertura", AZIONE_F5);
            progressivo = aggiungiInput(blocco, p, np.c_str(), "Progressivo", "", "7");
        } else {
            progressivo = aggiungiInput(blocco, p, np.c_str(), "Progressivo", "", "7");
            copertura = aggiungiInput(blocco, c, nc.c_str(), "Copertura", AZIONE_F5);
        }
        impostaInput(progressivo, 1, 2);
        impostaInput(copertura, 0, 1);
        connect(progressivo, &ui::KalInput::KalChange, this,
                [this, p](int) { sbAbilitaGrigliaSettimana(p); });
        listaCodici(c, [nc](ui::VistaStatica& lista) {
            sbCaricaVistaCodiciCampo(nc.substr(0, 8), lista);
        });
        auto* g = new ui::KalSpread(blocco);
        g->setObjectName("KalSpread");
        g->setProperty("Index", w - 1);
        for (int r = 1; r <= RIGHE; ++r) {
            ui::CellaSpread numero;
            g->DefinisciCella(1, r, numero);
            g->DefinisciCella(2, r, cella(campoCodice(w, r), 3, 0, AZIONE_F5));
        }
        g->setHorizontalHeaderLabels({"N.", "Evento"});
        g->verticalHeader()->setDefaultSectionSize(20);
        g->setColumnWidth(0, 25);
        g->setColumnWidth(1, 55);
        modulo->addRow(g);
        griglie_[static_cast<std::size_t>(w - 1)] = g;
        griglia->addWidget(blocco, (w - 1) / 3, (w - 1) % 3);
    }
    fraAccredito_ = new QGroupBox("Accredito", pagina);
    fraAccredito_->setObjectName("fraAccredito");
    auto* colonna = new QVBoxLayout(fraAccredito_);
    auto* a = new ui::KalSpread(fraAccredito_);
    a->setObjectName("KalSpread");
    a->setProperty("Index", GRIGLIA_ACCREDITO);
    for (int r = 1; r <= RIGHE; ++r) {
        a->DefinisciCella(1, r, cella(campoAccredito("TRACCEVE", r), 3, 0, AZIONE_F5));
        a->DefinisciCella(2, r, cella(campoAccredito("TRACCDIF", r), 9, 7, {}, "6"));
        a->DefinisciCella(3, r, cella(campoAccredito("TRACCSET", r), 3, 1));
    }
    a->setHorizontalHeaderLabels({"Evento", "Differenza", "Sett."});
    a->verticalHeader()->setDefaultSectionSize(20);
    a->setColumnWidth(0, 50);
    a->setColumnWidth(1, 70);
    a->setColumnWidth(2, 44);
    colonna->addWidget(a);
    auto* legenda = new QFrame(fraAccredito_);
    legenda->setObjectName("fraShape");
    auto* righeLegenda = new QVBoxLayout(legenda);
    for (const char* voce : {"X = Totalmente retribuita", "1 = Totalmente non retribuita",
                             "2 = Parzialmente retribuita", "0 = Non coperta",
                             "D = Totalmente non lavorata"}) {
        auto* l = new QLabel(voce, legenda);
        l->setObjectName("Label1");
        righeLegenda->addWidget(l);
    }
    colonna->addWidget(legenda);
    griglie_.at(static_cast<std::size_t>(GRIGLIA_ACCREDITO)) = a;
    auto* riga = new QHBoxLayout;
    riga->addLayout(griglia, 1);
    riga->addWidget(fraAccredito_);
    qobject_cast<QFormLayout*>(pagina->layout())->addRow(riga);
}

void SezioneDatiRetributivi::collegaGriglie() {
    for (ui::KalSpread* g : griglie_) {
        if (g == nullptr) continue;
        const int indice = g->property("Index").toInt();
        connect(g, &ui::KalSpread::KalChange, this, [this, g, indice](int colonnaCella, int r) {
            const ui::CellaSpread* c = g->FieldFromCoords(colonnaCella, r);
            if (c != nullptr) sbCellaCambiata(indice, c->KalMacro, r);
        });
        g->installEventFilter(this);
    }
}

ui::KalSpread* SezioneDatiRetributivi::KalSpread(int indice) const {
    return indice >= 0 && indice < static_cast<int>(griglie_.size())
               ? griglie_[static_cast<std::size_t>(indice)]
               : nullptr;
}

int SezioneDatiRetributivi::fnIndiceInputCopertura(int settimana) {
    return settimana >= 1 && settimana <= 6 ? COPERTURE[settimana - 1] : -1;
}

int SezioneDatiRetributivi::fnIndiceInputProgressivo(int settimana) {
    return settimana >= 1 && settimana <= 6 ? PROGRESSIVI[settimana - 1] : -1;
}

void SezioneDatiRetributivi::ridisegna(int indice) {
    ui::KalSpread* g = KalSpread(indice);
    if (g == nullptr) return;
    const toolbox::AISRecord* r = g->RecordAgganciato();
    // The grid shows the fields as the record holds them (a number left empty shows nothing);
    // the column of the week rows' numbers is fixed text.
    const bool bloccati = g->blockSignals(true);
    for (int riga = 1; riga <= g->NumRows(); ++riga)
        for (int c = 1; c <= g->NumCols(riga); ++c) {
            QTableWidgetItem* it = g->item(riga - 1, c - 1);
            if (it == nullptr) {
                it = new QTableWidgetItem;
                g->setItem(riga - 1, c - 1, it);
            }
            const ui::CellaSpread* cs = g->FieldFromCoords(c, riga);
            if (cs->KalMacro.empty()) {
                it->setFlags(Qt::ItemIsEnabled);
                QString fisso;
                if (indice < GRIGLIA_ACCREDITO || (indice == GRIGLIA_RETTIFICHE && c == 1))
                    fisso = indice == GRIGLIA_RETTIFICHE && riga == g->NumRows()
                                ? QStringLiteral("Totali")
                                : QString::number(riga);
                it->setText(fisso);
                continue;
            }
            const toolbox::RecordField* f = r != nullptr ? r->Campo(cs->KalMacro) : nullptr;
            const std::string testo =
                f == nullptr ? std::string() : ui::KalSpread::TestoCella(*cs, *f);
            it->setText(ui::daAnsi(testo));
        }
    g->blockSignals(bloccati);
}

void SezioneDatiRetributivi::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SezioneLavoratore::IUCGest_sbAttachDetachCtls(bAttach);
    if (!bAttach) return;
    for (int i = 0; i < static_cast<int>(griglie_.size()); ++i)
        ridisegna(i);
    IUCGest_sbAbilitaDisabilitaCampi();
}

void ucDatiRetributivi::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SezioneDatiRetributivi::IUCGest_sbAttachDetachCtls(bAttach);
    // The pay-correction grid edits the second pay-data record.
    ui::KalSpread* g = KalSpread(GRIGLIA_RETTIFICHE);
    if (!bAttach || g == nullptr) return;
    g->Aggancia(recordProprieta("RecordTelR2"));
    ridisegna(GRIGLIA_RETTIFICHE);
    sbAbilitaRigheRettifiche(GRIGLIA_RETTIFICHE);
    sbTotaliRettifiche(GRIGLIA_RETTIFICHE);
}

bool SezioneDatiRetributivi::CellaAbilitata(int griglia, int colonna, int riga) const {
    const ui::KalSpread* g = KalSpread(griglia);
    // The grid's own state: a grid on a page not shown sits in a disabled frame.
    if (g == nullptr || g->testAttribute(Qt::WA_ForceDisabled)) return false;
    const QTableWidgetItem* it = g->item(riga - 1, colonna - 1);
    return it != nullptr && (it->flags() & Qt::ItemIsEditable);
}

void SezioneDatiRetributivi::sbAbilitaGrigliaSettimana(int indiceProgressivo) {
    int w = 0;
    for (int i = 0; i < 6; ++i)
        if (PROGRESSIVI[i] == indiceProgressivo) w = i + 1;
    if (w == 0) return;
    ui::KalSpread* g = KalSpread(w - 1);
    ui::KalInput* copertura = KalInput(COPERTURE[w - 1]);
    toolbox::AISRecord* r = IUCGest_Record();
    if (g == nullptr || copertura == nullptr) return;
    if (meseCorrente_) g->setUpdatesEnabled(false);
    if (!pieno(r, "TRPROSET" + std::to_string(w))) {
        // A week without its number holds nothing: coverage and codes go with it.
        if (r != nullptr) {
            svuota(r, "TRTIPCOP" + std::to_string(w));
            copertura->CampoAggiornato();
            sbAzzeraCampiGriglia(*g, *r);
        }
        copertura->setEnabled(false);
        ridisegna(w - 1);
        sbAbilitaRigheSettimana(w - 1, 0);
        g->setEnabled(false);
    } else {
        copertura->setEnabled(true);
        g->setEnabled(true);
        sbAbilitaRigheSettimana(w - 1, 1);
    }
    if (meseCorrente_) g->setUpdatesEnabled(true);
}

void SezioneDatiRetributivi::sbAbilitaRigheSettimana(int griglia, int modo) {
    ui::KalSpread* g = KalSpread(griglia);
    if (g == nullptr || griglia > 5) return;
    const toolbox::AISRecord* r = IUCGest_Record();
    const int w = griglia + 1;
    const int righe = g->NumRows();
    if (modo == 1) {
        g->AbilitaCella(2, 1, true);
        for (int n = 1; n < righe; ++n)
            g->AbilitaCella(2, n + 1, pieno(r, campoCodice(w, n)));
    } else {
        for (int n = 1; n <= righe; ++n)
            g->AbilitaCella(2, n, pieno(r, campoCodice(w, n)));
    }
}

void SezioneDatiRetributivi::sbAbilitaGrigliaAccredito() {
    ui::KalSpread* g = KalSpread(GRIGLIA_ACCREDITO);
    if (g == nullptr) return;
    const toolbox::AISRecord* r = IUCGest_Record();
    const int righe = g->NumRows();
    for (int n = 1; n <= righe; ++n) {
        const bool evento = pieno(r, campoAccredito("TRACCEVE", n));
        g->AbilitaCella(2, n, evento);
        g->AbilitaCella(3, n, evento);
        if (n < righe) g->AbilitaCella(1, n + 1, evento);
    }
}

void SezioneDatiRetributivi::sbCompattaCodiciSettimana(const std::string& campo, int griglia) {
    toolbox::AISRecord* r = IUCGest_Record();
    ui::KalSpread* g = KalSpread(griglia);
    if (r == nullptr || g == nullptr || pieno(r, campo)) return;
    const auto trattino = campo.find('_');
    if (trattino == std::string::npos) return;
    int n = 0;
    try {
        n = std::stoi(campo.substr(trattino + 1));
    } catch (...) {
        return;
    }
    const std::string radice = campo.substr(0, trattino + 1);
    const int righe = g->NumRows();
    if (n < 1 || n > righe) return;
    for (int i = n; i < righe; ++i)
        copia(r, radice + std::to_string(i), radice + std::to_string(i + 1));
    svuota(r, radice + std::to_string(righe));
}

void SezioneDatiRetributivi::sbCompattaRigheAccredito(int griglia, int riga) {
    toolbox::AISRecord* r = IUCGest_Record();
    ui::KalSpread* g = KalSpread(griglia);
    if (r == nullptr || g == nullptr || riga < 1 || pieno(r, campoAccredito("TRACCEVE", riga)))
        return;
    const int righe = g->NumRows();
    for (int i = riga; i < righe; ++i)
        for (const char* radice : {"TRACCEVE", "TRACCDIF", "TRACCSET"})
            copia(r, campoAccredito(radice, i), campoAccredito(radice, i + 1));
    for (const char* radice : {"TRACCEVE", "TRACCDIF", "TRACCSET"})
        svuota(r, campoAccredito(radice, righe));
}

void SezioneDatiRetributivi::sbImpostaLunghezzaColonnaAccredito(int cifre) {
    ui::KalSpread* g = KalSpread(GRIGLIA_ACCREDITO);
    if (g == nullptr) return;
    for (int r = 1; r <= g->NumRows(); ++r) {
        const ui::CellaSpread* c = g->FieldFromCoords(3, r);
        if (c == nullptr) continue;
        ui::CellaSpread nuova = *c;
        nuova.proprieta["KalLenL"] = std::to_string(cifre);
        g->DefinisciCella(3, r, nuova);
    }
    ridisegna(GRIGLIA_ACCREDITO);
    sbAbilitaGrigliaAccredito();
}

void SezioneDatiRetributivi::sbCellaCambiata(int griglia, const std::string& campo, int riga) {
    // A change made while a change is handled (a code moved up) is part of that change.
    if (inCambio_) return;
    inCambio_ = true;
    ui::KalSpread* g = KalSpread(griglia);
    if (g != nullptr && meseCorrente_) g->setUpdatesEnabled(false);
    if (griglia >= 0 && griglia <= 5) {
        sbCompattaCodiciSettimana(campo, griglia);
        ridisegna(griglia);
        sbAbilitaRigheSettimana(griglia, 1);
    } else if (griglia == GRIGLIA_ACCREDITO) {
        sbCompattaRigheAccredito(griglia, riga);
        ridisegna(griglia);
        sbAbilitaGrigliaAccredito();
    } else {
        sbAltraCellaCambiata(griglia, campo, riga);
    }
    if (g != nullptr && meseCorrente_) g->setUpdatesEnabled(true);
    inCambio_ = false;
}

void SezioneDatiRetributivi::sbListaCodiciCella(int griglia, int colonna, int riga) {
    ui::KalSpread* g = KalSpread(griglia);
    toolbox::AISRecord* r = IUCGest_Record();
    if (g == nullptr || r == nullptr || !CellaAbilitata(griglia, colonna, riga)) return;
    const ui::CellaSpread* c = g->FieldFromCoords(colonna, riga);
    if (c == nullptr || c->KalControlProperty("KalAzioni").empty()) return;
    toolbox::RecordField* f = r->Campo(c->KalMacro);
    if (f == nullptr) return;
    const std::string campo = c->KalMacro;
    ui::VistaStatica lista;
    sbCaricaVistaCodiciCampo(campo.substr(0, 8), lista);
    std::string codice = f->Valore();
    std::string descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    if (!f->ImpostaValore(codice)) return;
    ridisegna(griglia);
    sbCellaCambiata(griglia, campo, riga);
}

void SezioneDatiRetributivi::IUCGest_sbAbilitaDisabilitaCampi() {
    for (int p : PROGRESSIVI)
        sbAbilitaGrigliaSettimana(p);
    sbAbilitaGrigliaAccredito();
    sbAbilitaAltriCampi();
}

void SezioneDatiRetributivi::sbMostraSchedaSettimane(bool bMostra) {
    QTabWidget* schede = Schede();
    if (schede == nullptr || fraAccredito_ == nullptr) return;
    if (schede->currentIndex() == 1 && !bMostra) schede->setCurrentIndex(2);
    schede->setTabEnabled(1, bMostra);
    schede->setTabVisible(1, bMostra);
    // The credit rows stand on the weeks page, or beside the daily calendar when the weeks page
    // is hidden.
    QWidget* destinazione = bMostra ? paginaSettimane_ : paginaCalendario_;
    if (destinazione != nullptr && fraAccredito_->parentWidget() != destinazione) {
        fraAccredito_->setParent(destinazione);
        if (auto* m = qobject_cast<QFormLayout*>(destinazione->layout())) m->addRow(fraAccredito_);
        fraAccredito_->show();
    }
}

void SezioneDatiRetributivi::Show() {
    fnApriArchivioAzienda(archivioTeleCg_, codiceAzienda(), "tele_cg", 3, 2, 0);
    sbCaricaElencoEventiCig();
    sbImpostaCalendario();
    IUCGest_sbAbilitaDisabilitaCampi();
    sbSelezionaPrimaScheda();
    schedaSettimaneVisibile_ = true;
    if (fnLavoratoreGiornaliero()) {
        KalSpread(GRIGLIA_ACCREDITO)->horizontalHeaderItem(2)->setText("Giorni");
        sbImpostaLunghezzaColonnaAccredito(4);
        sbMostraSchedaSettimane(false);
        schedaSettimaneVisibile_ = false;
    }
    sbMostraSelezioneGiorni();
    sbAbilitaGestionePresenze();
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
}

void SezioneDatiRetributivi::IUCGest_Refresh() {
    sbCaricaElencoEventiCig();
    sbImpostaCalendario();
    IUCGest_sbAbilitaDisabilitaCampi();
    for (int i = 0; i < static_cast<int>(griglie_.size()); ++i)
        ridisegna(i);
    IUCGest_sbAbilitaDisabilitaCampi();
    const bool giornaliero = fnLavoratoreGiornaliero();
    if (giornaliero && schedaSettimaneVisibile_) {
        KalSpread(GRIGLIA_ACCREDITO)->horizontalHeaderItem(2)->setText("Giorni");
        sbImpostaLunghezzaColonnaAccredito(4);
        sbMostraSchedaSettimane(false);
        schedaSettimaneVisibile_ = false;
    } else if (!giornaliero && !schedaSettimaneVisibile_) {
        KalSpread(GRIGLIA_ACCREDITO)->horizontalHeaderItem(2)->setText("Sett.");
        sbImpostaLunghezzaColonnaAccredito(3);
        sbMostraSchedaSettimane(true);
        schedaSettimaneVisibile_ = true;
    }
    sbMostraSelezioneGiorni();
    sbAbilitaGestionePresenze();
    // The credit grid with the focus: the focus goes to its first cell.
    ui::KalSpread* a = KalSpread(GRIGLIA_ACCREDITO);
    if (a != nullptr && a->hasFocus()) a->setCurrentCell(0, 0);
}

void SezioneDatiRetributivi::segnalaErrore(cValidate& cVal, bool& valido, int livello,
                                           const std::string& testo, QWidget* controllo,
                                           int pagina, const std::string& macro) {
    const bool primo = cVal.ctl() == nullptr;
    errore(cVal, valido, livello, testo, controllo, pagina);
    if (primo && !macro.empty()) cVal.Macro(macro);
}

bool SezioneDatiRetributivi::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    bool valido = true;
    sbValidaDatiRetributivi(cVal, valido);
    const toolbox::AISRecord* r = IUCGest_Record();

    const std::string sez = percorso();
    std::string descrizione;
    for (int n = 1; n <= 6; ++n) {
        const std::string sn = std::to_string(n);
        const std::string progressivo = "TRPROSET" + sn;
        if (n > 1 && pieno(r, progressivo) &&
            intero(r, progressivo.c_str()) <=
                intero(r, ("TRPROSET" + std::to_string(n - 1)).c_str()))
            segnalaErrore(cVal, valido, 2,
                          "Progressivo " + sez + "(settimana " + sn +
                              "): non pu\xF2 essere minore/uguale di quelli precedenti",
                          KalInput(fnIndiceInputProgressivo(n)), 1);
        if (!pieno(r, progressivo)) continue;
        const std::string copertura = valore(r, ("TRTIPCOP" + sn).c_str());
        if (copertura.empty())
            segnalaErrore(cVal, valido, 2, "Copertura " + sez + "(settimana " + sn +
                                               "): campo obbligatorio",
                          KalInput(fnIndiceInputCopertura(n)), 1);
        else if (!fnValidazioneValoreCampo("TRTIPCOP", copertura, descrizione))
            segnalaErrore(cVal, valido, 2, "Copertura " + sez + "(settimana " + sn +
                                               "): codice inesistente",
                          KalInput(fnIndiceInputCopertura(n)), 1);
        ui::KalSpread* g = KalSpread(n - 1);
        for (int riga = 1; riga <= g->NumRows(); ++riga) {
            const ui::CellaSpread* c = g->FieldFromCoords(2, riga);
            if (c == nullptr || !pieno(r, c->KalMacro)) break;
            if (!fnValidazioneValoreCampo(c->KalMacro.substr(0, 8), valore(r, c->KalMacro.c_str()),
                                          descrizione))
                segnalaErrore(cVal, valido, 2,
                              "Evento " + sez + "(settimana " + sn + ", riga " +
                                  std::to_string(riga) + "): valore non valido",
                              g, 1, c->KalMacro);
        }
    }
    ui::KalSpread* a = KalSpread(GRIGLIA_ACCREDITO);
    for (int riga = 1; riga <= a->NumRows(); ++riga) {
        const ui::CellaSpread* c = a->FieldFromCoords(1, riga);
        if (c == nullptr || !pieno(r, c->KalMacro)) break;
        if (!fnValidazioneValoreCampo(c->KalMacro.substr(0, 8), valore(r, c->KalMacro.c_str()),
                                      descrizione))
            segnalaErrore(cVal, valido, 2,
                          "Evento " + sez + "(accredito riga " + std::to_string(riga) +
                              "): valore non valido",
                          a, 1, c->KalMacro);
    }
    sbValidaCalendario(cVal, valido);
    sbValidaAltro(cVal, valido);
    return valido;
}

void SezioneDatiRetributivi::IUCGest_OnSettaFocusCampoErrato(cValidate& cVal) {
    if (meseCorrente_ && cVal.Macro() == "TRRTIPLAV" && cVal.ctl() == nullptr) {
        cVal.ctl(KalInput(0));
        cVal.Macro("");
    }
    if (cVal.Macro() == "TRRORELAV" && cVal.ctl() == nullptr) {
        cVal.ctl(KalInput(22));
        cVal.Macro("");
    }
    if (cVal.nTab() >= 0 && Schede() != nullptr) Schede()->setCurrentIndex(cVal.nTab());
}

bool SezioneDatiRetributivi::AltriCampiCompilati(toolbox::AISRecord&) {
    // The worker-month's events, and a compiled calendar day.
    if (eventiCig_ != nullptr && eventiCig_->lista->RowCount() > 0) return true;
    return fnCalendarioCompilato();
}

QWidget* SezioneDatiRetributivi::controlloDelCampo(const std::string& campo) const {
    if (campo == "TRRTIPLAV" && meseCorrente_) return KalInput(0);
    if (campo == "TRRORELAV") return KalInput(22);
    return SezioneLavoratore::controlloDelCampo(campo);
}

bool SezioneDatiRetributivi::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyRelease) {
        auto* g = dynamic_cast<ui::KalSpread*>(oggetto);
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (g != nullptr && tasto->key() == Qt::Key_F5 && g->currentRow() >= 0) {
            sbListaCodiciCella(g->property("Index").toInt(), g->currentColumn() + 1,
                               g->currentRow() + 1);
            return true;
        }
    }
    return SezioneLavoratore::eventFilter(oggetto, evento);
}


// ---------------------------------------------------------------------------------------------
// Wage-supplement events of the worker's month

namespace {

constexpr int LAYOUT_TELE_CG_EVENTO = 16;

}  // namespace

SezioneDatiRetributivi::~SezioneDatiRetributivi() {
    if (eventiCig_ != nullptr) eventiCig_->lista->BindRecord(nullptr);
    sbChiudiArchivioAzienda(archivioTeleCg_);
}

void SezioneDatiRetributivi::creaElencoEventiCig(QWidget* pagina) {
    auto* cornice = new QGroupBox("Gestione eventi CIG", pagina);
    cornice->setObjectName("fraEveCig");
    auto* v = new QVBoxLayout(cornice);
    eventiCig_ = std::make_unique<ElencoDettaglio>(
        cornice,
        std::vector<KalListView::Colonna>{{"Tipo", "TECTIPO"},
                                          {"Identificativo", "TECIDENT"},
                                          {"Did", "TECDID"},
                                          {"Qual.prof.1", "TECQUAPRO1"},
                                          {"Qual.prof.2", "TECQUAPRO2"},
                                          {"Qual.prof.3", "TECQUAPRO3"},
                                          {"Pag.dir.", "TECPAGDIR"},
                                          {"Cod.sind.", "TECCODSIN"}},
        meseCorrente_ ? "Nuovo (Ctrl+F8)" : "Nuovo (Shift+F8)",
        meseCorrente_ ? "Modifica (Ctrl+F7)" : "Modifica (Shift+F7)");
    eventiCig_->lista->setProperty("Index", 1);
    eventiCig_->barra->setProperty("Index", 1);
    const int larghezze[] = {35, 110, 30, 65, 65, 65, 50, 60};
    for (int c = 0; c < 8; ++c)
        eventiCig_->lista->setColumnWidth(c, larghezze[c]);
    v->addWidget(eventiCig_->barra);
    v->addWidget(eventiCig_->lista);
    qobject_cast<QFormLayout*>(pagina->layout())->addRow(cornice);
    eventiCig_->alNuovo = [this] { sbNuovoEventoCig(); };
    eventiCig_->allaModifica = [this] { sbModificaEventoCig(); };
    eventiCig_->allEliminazione = [this] { sbEliminaEventoCig(); };
}

std::vector<std::pair<std::string, std::string>> SezioneDatiRetributivi::chiaveEventi(
    const std::string& tipo) const {
    const std::string periodo = valore("TRTR_PER");
    return {{"TECTR_PER", tipo + (periodo.size() > 1 ? periodo.substr(1, 1) : std::string())},
            {"TECANNO", valore("TRANNO")},
            {"TECMESE", valore("TRMESE")},
            {"TECMATRINPS", valore("TRMATRINPS")},
            {"TECCFDIP", valore("TRCFDIP")},
            {"TECNUMELE", valore("TRNUMELE")},
            {"TECDATRET", valore("TRDATRET")}};
}

void SezioneDatiRetributivi::sbCaricaElencoEventiCig() {
    if (eventiCig_ == nullptr) return;
    KalListView& lista = *eventiCig_->lista;
    lista.ResetList();
    lista.ResetKey();
    // Without the archive open no row can be listed, added or deleted.
    eventiCig_->archivioAperto =
        archivioTeleCg_ != nullptr && archivioTeleCg_->NumeroArchivio() >= 0;
    if (IUCGest_Record() != nullptr)
        for (const auto& [campo, testo] : chiaveEventi("B"))
            lista.AddKeyValue(campo, testo);
    lista.AddKeyField("TECPROREC");
    lista.BindRecord(nullptr);
    rigaEventoCig_ = IUCGest_myPds() != nullptr
                         ? IUCGest_myPds()->RecordVuoto(LAYOUT_TELE_CG_EVENTO)
                         : nullptr;
    if (rigaEventoCig_ != nullptr && eventiCig_->archivioAperto) {
        rigaEventoCig_->Svuota();
        lista.ScriviFiltri(*rigaEventoCig_);
        rigaEventoCig_->ImpostaNumeroArchivio(archivioTeleCg_->NumeroArchivio());
        lista.BindRecord(rigaEventoCig_.get());
    }
    lista.hide();
    lista.Reload();
    lista.show();
    eventiCig_->aggiornaPulsanti();
}

int32_t SezioneDatiRetributivi::fnCercaUltimoRigoEveCig(const std::string& tipo) const {
    return fnCercaUltimoRigoArchivio("tele_cg", LAYOUT_TELE_CG_EVENTO, chiaveEventi(tipo),
                                     "TECPROREC");
}

void SezioneDatiRetributivi::sbNuovoEventoCig() {
    if (eventiCig_ == nullptr || !eventiCig_->archivioAperto) return;
    frmInsModEveCig dialogo;
    sbInserisciRiga(*eventiCig_, dialogo, fnCercaUltimoRigoEveCig("B"), "TECPROREC");
}

void SezioneDatiRetributivi::sbModificaEventoCig() {
    if (eventiCig_ == nullptr || eventiCig_->lista->RowCount() == 0) return;
    frmInsModEveCig dialogo;
    sbModificaRiga(*eventiCig_, dialogo);
}

void SezioneDatiRetributivi::sbEliminaEventoCig() {
    if (eventiCig_ == nullptr || eventiCig_->lista->RowCount() == 0) return;
    if (!sbEliminaRiga(*eventiCig_)) return;
    IUCGest_SettaFocus();
    eventiCig_->lista->Reload();
    eventiCig_->aggiornaPulsanti();
    sbInvertiTmpBrowse(IUCGest_Record());
}

void SezioneDatiRetributivi::collegaTipoLavoratore() {
    // F4 lists the sport and entertainment worker types, any other action key the table of the
    // worker types.
    listaCodici(0, [](ui::VistaStatica& lista) { sbCaricaVistaTipoLavoratore(lista, ""); }, "F4");
    listaTabella(0, "lavtipv1", "F4");
}

bool SezioneDatiRetributivi::tastoGiu(int codiceTasto, Qt::KeyboardModifiers) {
    // Enter on the event list changes the selected event.
    if (codiceTasto != 13 || eventiCig_ == nullptr || !eventiCig_->lista->hasFocus()) return false;
    if (eventiCig_->lista->RowCount() > 0) eventiCig_->ButtonClick("Modifica");
    return true;
}

bool SezioneDatiRetributivi::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    const Qt::KeyboardModifiers soli =
        modificatori & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (codiceTasto == 120 && soli == Qt::AltModifier) {
        cmdAssegnIdentif_Click();
        return true;
    }
    if (codiceTasto == 120 && soli == Qt::ControlModifier) {
        cmdGestPresenze_Click();
        return true;
    }
    if (soli == Qt::ControlModifier && (codiceTasto == 118 || codiceTasto == 119) &&
        Schede() != nullptr && Schede()->currentIndex() != 0 && Schede()->currentIndex() != 3) {
        QPushButton* b = codiceTasto == 118 ? cmdCheckAll_ : cmdUncheckAll_;
        if (b == nullptr || !b->isVisible() || !b->isEnabled()) return false;
        sbSelezionaTuttiGiorni(codiceTasto == 118);
        return true;
    }
    // New and change of an event on the events' page: Ctrl in the month, Shift in the month
    // before.
    const Qt::KeyboardModifiers atteso = meseCorrente_ ? Qt::ControlModifier : Qt::ShiftModifier;
    if (soli != atteso || (codiceTasto != 119 && codiceTasto != 118)) return false;
    if (Schede() == nullptr || Schede()->currentIndex() != 3 || eventiCig_ == nullptr) return false;
    eventiCig_->ButtonClick(codiceTasto == 119 ? "Nuovo" : "Modifica");
    return true;
}

// ---------------------------------------------------------------------------------------------
// The month under review

ucDatiRetributivi::ucDatiRetributivi() : SezioneDatiRetributivi("ucDatiRetributivi", true) {
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(creaSchede({"&Dati retributivi", "S&ettimane", "&Calendario giornaliero",
                                   "&Gestione CIG/Info aggiuntive", "Rettific&he contributive"}));
    QWidget* p0 = fraTab(0);
    aggiungiCheck(p0, 1, "TRRIMPZERO", "Forza imponibile a &zero")->setProperty("KalHelp", "21");
    impostaInput(aggiungiInput(p0, 0, "TRRTIPLAV", "Tipo lavoratore", AZIONI_TIPO_LAVORATORE), 0,
                 2);
    impostaInput(aggiungiInput(p0, 17, "TRRTIPLAVSTA", "Tipo lav. fini stat.", AZIONE_F5), 0, 4);
    auto* frame1 = new QGroupBox(p0);
    frame1->setObjectName("Frame1");
    new QFormLayout(frame1);
    auto* destra = new QWidget(p0);
    new QFormLayout(destra);
    // The amounts in their frame, then the days, hours and weeks.
    qobject_cast<QFormLayout*>(p0->layout())->addRow(frame1);
    qobject_cast<QFormLayout*>(p0->layout())->addRow(destra);
    impostaInput(aggiungiInput(frame1, 13, "TRRIMPONIB_C", "Imponibile INPS", "", "8"), 7, 9);
    aggiungiDisplay(frame1, 0, "TRRPERCTOT", "% totale");
    aggiungiDisplay(frame1, 2, "TRRPERCIVS", "% IVS ex Enpals lorda");
    aggiungiDisplay(frame1, 1, "TRRPERCTER", "% nuovo contrib. addiz. contratti a termine")
        ->setToolTip(ui::daAnsi("% nuovo contributo addizionale contratti a termine"));
    impostaInput(aggiungiInput(frame1, 18, "TRRCONTR", "Contributo totale"), 7, 9);
    impostaInput(aggiungiInput(frame1, 25, "TRRCONTRDIP", "Di cui c/dipendente"), 7, 9);
    impostaInput(aggiungiInput(frame1, 24, "TRRCONTREXENP", "Contributo c/collaboratore Ex ENPALS"),
                 7, 9);
    impostaInput(aggiungiInput(destra, 19, "TRRCONTRFON", "Contr. f.do sostitutivo"), 7, 9);
    impostaInput(aggiungiInput(destra, 16, "TRRRETRTEOR", "Retribuzione teorica"), 7, 9);
    impostaInput(aggiungiInput(destra, 28, "TRRAUMCIGS", "Aumenti retr. CIGS"), 7, 9);
    impostaInput(aggiungiInput(destra, 22, "TRRORELAV", "Ore lavorabili"), 5, 5,
                 SUGGERIMENTO_CENTESIMI);
    impostaInput(aggiungiInput(destra, 14, "TRRGGRETR", "Giorni retribuiti", "", "9"), 1, 3);
    impostaInput(aggiungiInput(destra, 20, "TRRGIOCON", "Giorni/ore contribuite", "", "9"), 1, 3);
    impostaInput(aggiungiInput(destra, 21, "TRRORECON", "Ore contribuite"), 5, 5,
                 SUGGERIMENTO_CENTESIMI);
    aggiungiCheck(destra, 0, "TRRRISPMIN", "Rispetto &minimale")->setProperty("KalHelp", "16");
    impostaInput(aggiungiInput(destra, 15, "TRRSETTUTI", "Settimane/giorni utili", "", "5"), 1, 4);
    impostaInput(aggiungiInput(destra, 23, "TRRGIORUTI", "Giorni utili"), 1, 4,
                 SUGGERIMENTO_CENTESIMI);
    creaElencoVarRet(0, p0);
    creaElencoVarRet(3, p0);
    creaSchedaSettimane(fraTab(1));
    creaGrigliaRettifiche(fraTab(4));
    paginaCalendario_ = fraTab(2);
    creaCalendario(paginaCalendario_);
    creaElencoEventiCig(fraTab(3));
    creaElencoVarRet(2, fraTab(3));
    cmdDettaglioACAS_ = new QPushButton("Dettaglio DESU", fraTab(3));
    cmdDettaglioACAS_->setObjectName("cmdDettaglioACAS");
    qobject_cast<QFormLayout*>(fraTab(3)->layout())->addRow(cmdDettaglioACAS_);
    connect(cmdDettaglioACAS_, &QPushButton::clicked, this,
            [this] { sbApriDettaglioDecontribSud(); });

    collegaGriglie();
    collegaTipoLavoratore();
    connect(KalInput(17), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        if (toolbox::AISRecord* r = IUCGest_Record()) {
            sbVistaCodiciDM10(MappaturaDM10{101, {}}, *r, "TRRTIPLAVSTA");
            KalInput(17)->CampoAggiornato();
        }
    });
    connect(KalInput(18), &ui::KalInput::KalChange, this, [this](int) {
        toolbox::AISRecord* r = IUCGest_Record();
        OspiteSezioni* o = ospite();
        if (r == nullptr || o == nullptr) return;
        std::string campi = "TRRCONTR|TRRCONTR";
        o->sbQuadratura_AggiornaArchivioTeleRil("10  ", campi, *r);
    });
    for (int i : {20, 21})
        connect(KalInput(i), &ui::KalInput::KalChange, this,
                [this](int) { sbAbilitaGiorniOreContrattuali(); });
    collegaAiuto();
}

bool ucDatiRetributivi::fnLavoratoreGiornaliero() const {
    return fnIsLavoratoreSportSpettacolo(recordProprieta("RecordMTele"));
}

void ucDatiRetributivi::sbAbilitaAltriCampi() {
    sbAbilitaGiorniOreContrattuali();
    sbAbilitaRigheRettifiche(GRIGLIA_RETTIFICHE);
    sbTotaliRettifiche(GRIGLIA_RETTIFICHE);
    sbAbilitaContributoExEnpals();
    sbAbilitaDettaglioDesu();
}

void ucDatiRetributivi::sbAbilitaGiorniOreContrattuali() {
    ui::KalInput* giorni = KalInput(20);
    ui::KalInput* ore = KalInput(21);
    toolbox::AISRecord* r = IUCGest_Record();
    if (giorni == nullptr || ore == nullptr) return;
    giorni->setEnabled(true);
    ore->setEnabled(true);
    if (pieno(r, "TRRGIOCON")) {
        svuota(r, "TRRORECON");
        ore->CampoAggiornato();
        ore->setEnabled(false);
    } else if (pieno(r, "TRRORECON")) {
        svuota(r, "TRRGIOCON");
        giorni->CampoAggiornato();
        giorni->setEnabled(false);
    }
}

void ucDatiRetributivi::sbAbilitaContributoExEnpals() {
    if (ui::KalInput* in = KalInput(24))
        in->setEnabled(valore(recordProprieta("RecordMTele"), "MTLAVSPORSPET") == "C");
}

void ucDatiRetributivi::sbAbilitaDettaglioDesu() {
    if (cmdDettaglioACAS_ == nullptr) return;
    const bool periodo = fnIsPeriodoDaLuglio2022(static_cast<int16_t>(intero("TRMESE")),
                                                 static_cast<int16_t>(intero("TRANNO")));
    cmdDettaglioACAS_->setVisible(periodo);
    cmdDettaglioACAS_->setEnabled(periodo);
}

void ucDatiRetributivi::sbValidaDatiRetributivi(cValidate& cVal, bool& valido) {
    const toolbox::AISRecord* r = IUCGest_Record();
    const bool cig = fnPresenzaEventiCigCalendario(recordProprieta("RecordCalGio"));
    const std::string sez = percorso();
    const std::string tipo = valore(r, "TRRTIPLAV");
    if (tipo.empty())
        segnalaErrore(cVal, valido, 1, "Tipo lavoratore " + sez + ": campo obbligatorio",
                      KalInput(0), 0);
    else if (!fnEsisteCodiceTipol(tipo))
        segnalaErrore(cVal, valido, 2, "Tipo lavoratore " + sez + ": valore non valido",
                      KalInput(0), 0);
    if (!pieno(r, "TRRORELAV") && cig)
        segnalaErrore(cVal, valido, 2,
                      "Ore lavorabili: campo obbligatorio in presenza di CIG/Solidariet\xE0 "
                      "esposti con il nuovo sistema (domanda con rilascio del ticket)",
                      KalInput(22), 0);
    const std::string statistico = valore(r, "TRRTIPLAVSTA");
    if (!statistico.empty() && !fnValidaCodiceDM10(MappaturaDM10{101, {}}, statistico))
        segnalaErrore(cVal, valido, 1,
                      "Tipo lavoratore fini statistici " + sez + ": valore non valido",
                      KalInput(17), 0);
}


// ---------------------------------------------------------------------------------------------
// Pay corrections of earlier periods

namespace {

// The field of row r (1-10) of a column of the pay-correction grid: the two blocks of five rows
// spell their names differently, as stored.
std::string campoRettifica(const char* primoBlocco, const char* secondoBlocco, int riga) {
    return (riga < 6 ? primoBlocco : secondoBlocco) + std::to_string(riga);
}
std::string annoRettifica(int riga) {
    return campoRettifica("TR2RETCONTRAN", "TR2RETCONTAN", riga);
}

}  // namespace

void ucDatiRetributivi::creaGrigliaRettifiche(QWidget* pagina) {
    auto* g = new ui::KalSpread(pagina);
    g->setObjectName("KalSpread");
    g->setProperty("Index", GRIGLIA_RETTIFICHE);
    constexpr int DATI = 10;
    for (int r = 1; r <= DATI; ++r) {
        g->DefinisciCella(1, r, ui::CellaSpread{});
        g->DefinisciCella(2, r, cella(annoRettifica(r), 4, 1));
        g->DefinisciCella(3, r, cella(campoRettifica("TR2RETCONTRME", "TR2RETCONTME", r), 2, 1));
        g->DefinisciCella(4, r, cella(campoRettifica("TR2RETCONTRIMP", "TR2RETCONTIMP", r), 9, 7));
        g->DefinisciCella(5, r, cella(campoRettifica("TR2RETCONTRDEB", "TR2RETCONTDEB", r), 9, 7));
        g->DefinisciCella(6, r, cella(campoRettifica("TR2RETCONTRCRE", "TR2RETCONTCRE", r), 9, 7));
    }
    g->DefinisciCella(1, DATI + 1, ui::CellaSpread{});
    g->DefinisciCella(2, DATI + 1, ui::CellaSpread{});
    g->DefinisciCella(3, DATI + 1, ui::CellaSpread{});
    g->DefinisciCella(4, DATI + 1, cella("TR2RETCONTRIMPT", 9, 7));
    g->DefinisciCella(5, DATI + 1, cella("TR2RETCONTRDEBT", 9, 7));
    g->DefinisciCella(6, DATI + 1, cella("TR2RETCONTRCRET", 9, 7));
    g->setHorizontalHeaderLabels(
        {"N.", "Anno", "Mese", "Imponibile", "Importo a debito", "Importo a credito"});
    const int larghezze[] = {60, 45, 45, 75, 90, 95};
    for (int c = 0; c < 6; ++c)
        g->setColumnWidth(c, larghezze[c]);
    g->verticalHeader()->setDefaultSectionSize(20);
    qobject_cast<QFormLayout*>(pagina->layout())->addRow(g);
    griglie_.at(static_cast<std::size_t>(GRIGLIA_RETTIFICHE)) = g;
}

int16_t ucDatiRetributivi::fnLunghezzaPrefissoCampo(const std::string& campo) {
    for (std::size_t i = campo.size(); i > 0; --i)
        if (campo[i - 1] < '0' || campo[i - 1] > '9') return static_cast<int16_t>(i);
    return 0;
}

void ucDatiRetributivi::sbAbilitaRigheRettifiche(int griglia) {
    ui::KalSpread* g = KalSpread(griglia);
    const toolbox::AISRecord* r = recordProprieta("RecordTelR2");
    if (g == nullptr) return;
    const int righe = g->NumRows();
    for (int riga = 1; riga < righe; ++riga) {
        const bool anno = pieno(r, annoRettifica(riga));
        for (int c = 3; c <= 6; ++c)
            g->AbilitaCella(c, riga, anno);
        if (riga < righe - 1) g->AbilitaCella(2, riga + 1, anno);
    }
    // The totals row is computed, never typed.
    for (int c = 1; c <= 6; ++c)
        g->AbilitaCella(c, righe, false);
}

void ucDatiRetributivi::sbTotaliRettifiche(int griglia) {
    ui::KalSpread* g = KalSpread(griglia);
    toolbox::AISRecord* r = recordProprieta("RecordTelR2");
    if (g == nullptr || r == nullptr) return;
    const int righe = g->NumRows();
    for (int c = 4; c <= 6; ++c) {
        const ui::CellaSpread* totale = g->FieldFromCoords(c, righe);
        toolbox::RecordField* t = totale != nullptr ? r->Campo(totale->KalMacro) : nullptr;
        if (t == nullptr) continue;
        core::Dec somma = core::Dec::daIntero(0);
        for (int riga = 1; riga < righe; ++riga) {
            const ui::CellaSpread* cs = g->FieldFromCoords(c, riga);
            const toolbox::RecordField* f = cs != nullptr ? r->Campo(cs->KalMacro) : nullptr;
            if (f != nullptr && !f->Vuoto()) somma = somma + f->Decimale();
        }
        t->ImpostaDecimale(somma);
    }
    ridisegna(griglia);
    sbAbilitaRigheRettifiche(griglia);
}

bool ucDatiRetributivi::fnCompattaRigheRettifiche(int griglia, int riga) {
    ui::KalSpread* g = KalSpread(griglia);
    toolbox::AISRecord* r = recordProprieta("RecordTelR2");
    if (g == nullptr || r == nullptr || riga < 1 || pieno(r, annoRettifica(riga))) return false;
    const int righe = g->NumRows();
    for (int k = riga; k < righe; ++k)
        for (int c = 1; c <= g->NumCols(k); ++c) {
            const ui::CellaSpread* cs = g->FieldFromCoords(c, k);
            if (cs == nullptr || cs->KalMacro.empty()) continue;
            if (k == righe - 1) {
                svuota(r, cs->KalMacro);
                continue;
            }
            const ui::CellaSpread* sotto = g->FieldFromCoords(c, k + 1);
            if (sotto == nullptr || sotto->KalMacro.empty()) continue;
            const std::string destinazione =
                cs->KalMacro.substr(
                    0, static_cast<std::size_t>(fnLunghezzaPrefissoCampo(cs->KalMacro))) +
                std::to_string(k);
            const std::string sorgente =
                sotto->KalMacro.substr(
                    0, static_cast<std::size_t>(fnLunghezzaPrefissoCampo(sotto->KalMacro))) +
                std::to_string(k + 1);
            copia(r, destinazione, sorgente);
        }
    return true;
}

void ucDatiRetributivi::sbAltraCellaCambiata(int griglia, const std::string& campo, int riga) {
    if (griglia != GRIGLIA_RETTIFICHE) return;
    auto inizia = [&campo](const char* prefisso) { return campo.rfind(prefisso, 0) == 0; };
    bool compattate = false;
    // A changed month asks for nothing; a changed year may close the rows up.
    const bool anno = inizia("TR2RETCONTAN") || inizia("TR2RETCONTRAN");
    if (anno) {
        compattate = fnCompattaRigheRettifiche(griglia, riga);
        ridisegna(griglia);
        sbAbilitaRigheRettifiche(griglia);
    }
    if (compattate || inizia("TR2RETCONTIMP") || inizia("TR2RETCONTDEB") ||
        inizia("TR2RETCONTCRE") || inizia("TR2RETCONTRIMP") || inizia("TR2RETCONTRDEB") ||
        inizia("TR2RETCONTRCRE"))
        sbTotaliRettifiche(griglia);
}

void ucDatiRetributivi::sbValidaAltro(cValidate& cVal, bool& valido) {
    ui::KalSpread* g = KalSpread(GRIGLIA_RETTIFICHE);
    const toolbox::AISRecord* r = recordProprieta("RecordTelR2");
    if (g == nullptr) return;
    // Every data row (the last row holds the totals): a year needs its month.
    for (int riga = 1; riga < g->NumRows(); ++riga) {
        const ui::CellaSpread* anno = g->FieldFromCoords(2, riga);
        const ui::CellaSpread* mese = g->FieldFromCoords(3, riga);
        if (anno == nullptr || mese == nullptr) continue;
        if (pieno(r, anno->KalMacro) && !pieno(r, mese->KalMacro))
            segnalaErrore(cVal, valido, 2,
                          "Rettifiche contributive " + percorso() + "(riga " +
                              std::to_string(riga) + "): campo obbligatorio",
                          g, 4, mese->KalMacro);
    }
}

// ---------------------------------------------------------------------------------------------
// The month before

ucDatiRetributivi_P::ucDatiRetributivi_P() : SezioneDatiRetributivi("ucDatiRetributivi_P", false) {
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(creaSchede({"&Dati retributivi", "S&ettimane", "&Calendario giornaliero",
                                   "&Gestione eventi CIG"}));
    auto* frame1 = new QGroupBox(fraTab(0));
    frame1->setObjectName("Frame1");
    new QFormLayout(frame1);
    qobject_cast<QFormLayout*>(fraTab(0)->layout())->addRow(frame1);
    impostaInput(aggiungiInput(frame1, 0, "TRRTIPLAV", "Tipo lavoratore", AZIONI_TIPO_LAVORATORE),
                 0, 2);
    impostaInput(aggiungiInput(frame1, 16, "TRRRETRTEOR", "Retribuzione teorica"), 7, 9);
    impostaInput(aggiungiInput(frame1, 22, "TRRORELAV", "Ore lavorabili"), 5, 5,
                 SUGGERIMENTO_CENTESIMI);
    impostaInput(aggiungiInput(frame1, 14, "TRRGGRETR", "Giorni retribuiti", "", "9"), 1, 3);
    impostaInput(aggiungiInput(frame1, 15, "TRRSETTUTI", "Settimane utili", "", "5"), 1, 4);
    impostaInput(aggiungiInput(frame1, 23, "TRRGIORUTI", "Giorni utili"), 1, 4);
    creaSchedaSettimane(fraTab(1));
    paginaCalendario_ = fraTab(2);
    creaCalendario(paginaCalendario_);
    creaElencoEventiCig(fraTab(3));
    collegaGriglie();
    collegaTipoLavoratore();
    collegaAiuto();
}

void ucDatiRetributivi_P::sbMeseAnnoRiferimento(int16_t& mese, int16_t& anno) const {
    if (!vuoto("TRMP_ANNO") && !vuoto("TRMP_MESE")) {
        mese = static_cast<int16_t>(intero("TRMP_MESE"));
        anno = static_cast<int16_t>(intero("TRMP_ANNO"));
        return;
    }
    sbPeriodoMesePrecedente(static_cast<int16_t>(intero("TRMESE")),
                            static_cast<int16_t>(intero("TRANNO")), mese, anno);
}

bool ucDatiRetributivi_P::fnIsSportSpettacoloDal2015() const {
    const toolbox::AISRecord* mtele = recordProprieta("RecordMTele");
    if (!fnIsLavoratoreSportSpettacolo(mtele)) return false;
    if (intero(mtele, "MTANNO") < 2015) return false;
    return vuoto("TRMP_ANNO") || intero("TRMP_ANNO") >= 2015;
}

void ucDatiRetributivi_P::sbValidaDatiRetributivi(cValidate& cVal, bool& valido) {
    const toolbox::AISRecord* r = IUCGest_Record();
    int16_t mese = 0, anno = 0;
    sbMeseAnnoRiferimento(mese, anno);
    const bool cig = fnPresenzaEventiCigCalendario(recordProprieta("RecordCalGio"));
    const std::string tipo = valore(r, "TRRTIPLAV");
    if (!tipo.empty() && !fnEsisteCodiceTipol(tipo))
        segnalaErrore(cVal, valido, 2, "Tipo lavoratore " + percorso() + ": valore non valido",
                      KalInput(0), 0);
    const bool daSettembre2011 = anno > 2011 || (anno == 2011 && mese >= 9);
    if (!pieno(r, "TRRORELAV") && cig && daSettembre2011)
        segnalaErrore(cVal, valido, 2,
                      "Ore lavorabili: campo obbligatorio in presenza di CIG/Solidariet\xE0 "
                      "esposti con il nuovo sistema (domanda con rilascio del ticket)",
                      KalInput(22), 0);
}

}  // namespace kal::desk::editor
