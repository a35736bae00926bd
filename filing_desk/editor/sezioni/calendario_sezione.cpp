// The daily calendar of the pay-data sections: the grid of the month's days built from the
// calendar record, the rules that open a day's events one after the other, the write-back of
// every edit into the record, the code look-ups of the coverage, event and event-type columns,
// and the checks of the codes typed.

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "filing_desk/core/utilita_sezioni.hpp"
#include "filing_desk/editor/sezioni/assegna_identificativo.hpp"
#include "filing_desk/editor/sezioni/griglia_calendario.hpp"

#include "filing_desk/core/calendario_mese.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/guida_contestuale.hpp"
#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/core/predicati_denuncia.hpp"
#include "filing_desk/core/visualizza_presenze.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/kal_ed_hgrid.hpp"
#include "platform/ui/vista_statica.hpp"

#include <QTabWidget>
#include <chrono>

#include "filing_desk/editor/i_uc_gest.hpp"

namespace kal::desk::editor {

namespace {

constexpr int COLONNA_LAVORATO = COLONNA_GIORNO_LAVORATO;
constexpr int COLONNA_COPERTURA = COLONNA_GIORNO_COPERTURA;
constexpr int PAGINA_CALENDARIO = 2;

std::string campoGiorno(int giorno, const char* suffisso) {
    return "R" + std::to_string(giorno) + suffisso;
}

}  // namespace

void SezioneDatiRetributivi::creaCalendario(QWidget* pagina) {
    calendario_ = new ui::KalEdHGrid(pagina);
    calendario_->setObjectName("KalGrid");
    qobject_cast<QFormLayout*>(pagina->layout())->addRow(calendario_);
    calendario_->ValoreCambiato = [this](int giorno, int colonna) {
        sbCellaCalendarioModificata(giorno, colonna);
    };
    calendario_->CellaCorrenteCambiata = [this](int giorno, int colonna) {
        // Entering "Lav." brings the day's first column into view.
        if (colonna == COLONNA_LAVORATO)
            calendario_->scrollToItem(calendario_->item(giorno - 1, 0));
        sbMostraAzioniColonna(colonna);
    };
    calendario_->FuocoPreso = [this] {
        const int c = calendario_->ColonnaCorrente();
        if (c >= 1 && c <= calendario_->Colonne()) sbMostraAzioniColonna(c);
    };
    calendario_->FuocoPerso = [this] { sbMostraAzioniColonna(-1); };
    cmdCheckAll_ = new QPushButton("Seleziona tutti (Ctrl+F7)", pagina);
    cmdCheckAll_->setObjectName("cmdCheckAll");
    cmdUncheckAll_ = new QPushButton("Deseleziona tutti (Ctrl+F8)", pagina);
    cmdUncheckAll_->setObjectName("cmdUncheckAll");
    qobject_cast<QFormLayout*>(pagina->layout())->addRow(cmdCheckAll_, cmdUncheckAll_);
    // The guide to the day codes of coverage, in the help file the setting names.
    lblInfoCopGiorn_ = new QLabel("<a href=\"#\">Info copertura giornaliera</a>", pagina);
    lblInfoCopGiorn_->setObjectName("lblInfoCopGiorn");
    lblInfoCopGiorn_->setTextFormat(Qt::RichText);
    qobject_cast<QFormLayout*>(pagina->layout())->addRow(lblInfoCopGiorn_);
    connect(lblInfoCopGiorn_, &QLabel::linkActivated, this,
            [this](const QString&) { lblInfoCopGiorn_Click(); });
    connect(cmdCheckAll_, &QPushButton::clicked, this, [this] { sbSelezionaTuttiGiorni(true); });
    connect(cmdUncheckAll_, &QPushButton::clicked, this, [this] { sbSelezionaTuttiGiorni(false); });
    cmdGestPresenze_ = new QPushButton("Visualizza presenze (CTRL+F9)", this);
    cmdGestPresenze_->setObjectName("cmdGestPresenze");
    if (auto* v = qobject_cast<QVBoxLayout*>(layout())) v->addWidget(cmdGestPresenze_);
    connect(cmdGestPresenze_, &QPushButton::clicked, this, [this] { cmdGestPresenze_Click(); });
    sbAbilitaPulsanteSQ(*cmdGestPresenze_, false);
    cmdAssegnIdentif_ = new QPushButton("Assegna Identificativo (ALT+F9)", this);
    cmdAssegnIdentif_->setObjectName("cmdAssegnIdentif");
    if (auto* v = qobject_cast<QVBoxLayout*>(layout())) v->addWidget(cmdAssegnIdentif_);
    connect(cmdAssegnIdentif_, &QPushButton::clicked, this, [this] { cmdAssegnIdentif_Click(); });
    if (Schede() != nullptr)
        connect(Schede(), &QTabWidget::currentChanged, this,
                [this](int) { sbAbilitaAssegnaIdentificativo(); });
    sbAbilitaPulsanteSQ(*cmdAssegnIdentif_, false);
    calendario_->TastoAzione = [this](int colonna, std::string& valore, const std::string& tasto) {
        if (!fnTastoAzioneColonna(tasto, colonna)) return;
        const std::string lista = fnListaColonnaCalendario(colonna);
        if (lista.empty() || tasto != "F5") return;
        ParametroListaCodici parametro;
        if (lista == "KALGRID_CODEVENTO") parametro = fnSportivoCalendario();
        ui::VistaStatica vista;
        sbCaricaVistaCodiciCampo(lista, vista, parametro);
        std::string codice = valore, descrizione;
        if (vista.Mostra(codice, descrizione)) valore = codice;
    };
}

void SezioneDatiRetributivi::sbMeseAnnoCalendario(int16_t& mese, int16_t& anno) const {
    mese = static_cast<int16_t>(intero("TRMESE"));
    anno = static_cast<int16_t>(intero("TRANNO"));
}

bool SezioneDatiRetributivi::fnSportivoCalendario() const {
    return fnIsLavoratoreSportSpettacolo(recordProprieta("RecordMTele"));
}

void SezioneDatiRetributivi::sbImpostaCalendario() {
    if (calendario_ == nullptr) return;
    ui::KalEdHGrid& g = *calendario_;
    g.setUpdatesEnabled(false);
    sbColonneCalendarioGiornaliero(g, meseCorrente_ ? "F1;Help;F1;True|" : "");
    int16_t mese = 0, anno = 0;
    sbMeseAnnoCalendario(mese, anno);
    sbGiorniCalendarioGiornaliero(g, mese, anno);
    sbCalendarioDaRecord();
    g.setUpdatesEnabled(true);
}

void SezioneDatiRetributivi::sbCalendarioDaRecord() {
    if (calendario_ == nullptr) return;
    const toolbox::AISRecord* cal = recordProprieta("RecordCalGio");
    for (int d = 1; d <= calendario_->Righe(); ++d) {
        sbGiornoInGriglia(*calendario_, cal, d);
        sbAbilitaRigaCalendario(d);
    }
    sbAbilitaAssegnaIdentificativo();
}

void SezioneDatiRetributivi::sbMostraSelezioneGiorni() {
    if (cmdCheckAll_ == nullptr) return;
    // Only the day-by-day layout of sport and entertainment workers, and only for a new
    // declaration.
    const bool visibili = !SchedaSettimaneVisibile();
    const bool abilitati = visibili && IUCGest_ImVar() == IMVAR_INSERIMENTO;
    for (QPushButton* b : {cmdCheckAll_, cmdUncheckAll_}) {
        b->setVisible(visibili);
        b->setEnabled(abilitati);
    }
    if (lblInfoCopGiorn_ != nullptr) lblInfoCopGiorn_->setVisible(visibili);
}

void SezioneDatiRetributivi::lblInfoCopGiorn_Click() {
    const std::string file = env::KalGetEnv32(IMPOSTAZIONE_GUIDA_COPERTURA);
    if (!file.empty()) sbMostraGuidaContestuale(file, ARGOMENTO_INFO_COPERTURA);
}

bool SezioneDatiRetributivi::aiutoGriglia(const QWidget* controllo, int32_t& argomento) const {
    if (calendario_ == nullptr || controllo == nullptr ||
        (controllo != calendario_ && !calendario_->isAncestorOf(controllo)))
        return false;
    argomento = KalGrid_KalHelp();
    return true;
}

void SezioneDatiRetributivi::sbSelezionaTuttiGiorni(bool seleziona) {
    QPushButton* pulsante = seleziona ? cmdCheckAll_ : cmdUncheckAll_;
    if (calendario_ == nullptr || pulsante == nullptr || !pulsante->isEnabled()) return;
    const int16_t mese = static_cast<int16_t>(intero("TRMESE"));
    const int16_t anno = static_cast<int16_t>(intero("TRANNO"));
    calendario_->setUpdatesEnabled(false);
    for (int d = 1; d <= calendario_->Righe(); ++d) {
        if (!seleziona) {
            calendario_->ImpostaSpunta(d, COLONNA_LAVORATO, false);
            sbCellaCalendarioModificata(d, COLONNA_LAVORATO);
            continue;
        }
        using namespace std::chrono;
        const year_month_day dataGiorno{year{anno}, month{static_cast<unsigned>(mese)},
                                  day{static_cast<unsigned>(d)}};
        const unsigned giorno = weekday{sys_days{dataGiorno}}.c_encoding();  // 0 Sunday
        if (giorno == 6 || giorno == 0) {
            calendario_->ImpostaValore(d, COLONNA_COPERTURA, giorno == 6 ? "X" : "0");
            sbCellaCalendarioModificata(d, COLONNA_COPERTURA);
        } else {
            calendario_->ImpostaSpunta(d, COLONNA_LAVORATO, true);
            sbCellaCalendarioModificata(d, COLONNA_LAVORATO);
        }
    }
    calendario_->setUpdatesEnabled(true);
}

void SezioneDatiRetributivi::sbAbilitaAssegnaIdentificativo() {
    if (cmdAssegnIdentif_ != nullptr) sbAbilitaPulsanteSQ(*cmdAssegnIdentif_, fnEsisteEventoMA1());
}

void SezioneDatiRetributivi::sbAbilitaGestionePresenze() {
    if (cmdGestPresenze_ == nullptr) return;
    // The worker's payroll employee is looked up only for a company with the attendance module.
    bool abilitato = fnGestionePresenzeAzienda(codiceAzienda());
    if (abilitato) {
        int16_t mese = 0, anno = 0;
        sbMeseAnnoCalendario(mese, anno);
        int32_t dipendente = 0;
        abilitato = fnRicavaCodiceDipendentePaghe(static_cast<int16_t>(codiceAzienda()),
                                                  valore("TRCFDIP"), mese,
                                                  anno, dipendente);
    }
    sbAbilitaPulsanteSQ(*cmdGestPresenze_, abilitato);
}

void SezioneDatiRetributivi::cmdGestPresenze_Click() {
    if (cmdGestPresenze_ == nullptr || !cmdGestPresenze_->isEnabled()) return;
    int16_t mese = 0, anno = 0;
    sbMeseAnnoCalendario(mese, anno);
    int32_t dipendente = 0;
    if (!fnRicavaCodiceDipendentePaghe(static_cast<int16_t>(codiceAzienda()),
                                       valore("TRCFDIP"), mese, anno,
                                       dipendente))
        return;
    sbApriVisualizzazionePresenze(fnParametriPresenze(codiceAzienda(), dipendente, mese, anno),
                                  ui::hWndDi(this), meseCorrente_ ? "UNIEMENS" : "UNIEMENS_MP",
                                  codiceAzienda());
}

void SezioneDatiRetributivi::cmdAssegnIdentif_Click() {
    if (cmdAssegnIdentif_ == nullptr || !cmdAssegnIdentif_->isEnabled()) return;
    frmAssegIdentEv d(this);
    d.RecCalGio(recordProprieta("RecordCalGio"));
    d.GGInizio(1);
    d.GGFine(static_cast<int16_t>(calendario_->Righe()));
    int16_t mese = 0, anno = 0;
    sbMeseAnnoCalendario(mese, anno);
    d.Mese(mese);
    d.Anno(anno);
    d.CodFiscDip(valore("TRCFDIP"));
    d.CodAzi(static_cast<int16_t>(codiceAzienda()));
    d.Form_Load();
    if (finestreSezioni().eseguiFinestra)
        finestreSezioni().eseguiFinestra(d);
    else
        d.exec();
    if (!d.Ok()) return;
    calendario_->setUpdatesEnabled(false);
    sbCalendarioDaRecord();
    calendario_->setUpdatesEnabled(true);
}

void SezioneDatiRetributivi::sbAbilitaRigaCalendario(int32_t giorno) {
    if (calendario_ != nullptr) sbAbilitaCelleGiorno(*calendario_, giorno);
}

bool SezioneDatiRetributivi::fnRigaCalendarioCompilata(int32_t giorno) const {
    return calendario_ != nullptr && fnGiornoCompilato(*calendario_, giorno);
}

bool SezioneDatiRetributivi::fnCalendarioCompilato() const {
    const toolbox::AISRecord* cal = recordProprieta("RecordCalGio");
    if (cal == nullptr) return false;
    // Before the grid is built, every day the record can hold.
    const int giorni =
        calendario_ != nullptr && calendario_->Righe() > 0 ? calendario_->Righe() : 31;
    for (int d = 1; d <= giorni; ++d)
        if (valore(cal, campoGiorno(d, "COMP").c_str()) == "S") return true;
    return false;
}

bool SezioneDatiRetributivi::fnEsisteEventoMA1() const {
    if (calendario_ == nullptr || Schede() == nullptr ||
        Schede()->currentIndex() != PAGINA_CALENDARIO)
        return false;
    for (int d = 1; d <= calendario_->Righe(); ++d)
        if (calendario_->Valore(d, 6) == "MA1") return true;
    return false;
}

void SezioneDatiRetributivi::sbCellaCalendarioModificata(int32_t giorno, int32_t colonna) {
    toolbox::AISRecord* cal = recordProprieta("RecordCalGio");
    if (calendario_ == nullptr || cal == nullptr || giorno < 1 || giorno > calendario_->Righe())
        return;
    imposta(cal, campoGiorno(giorno, "MOD").c_str(), "S");
    imposta(cal, campoGiorno(giorno, "COMP").c_str(),
            fnRigaCalendarioCompilata(giorno) ? "S" : "N");
    // A sport or entertainment worker's worked day is paid in full unless said otherwise.
    if (colonna == COLONNA_LAVORATO && fnSportivoCalendario()) {
        const bool lavorato = calendario_->Spuntata(giorno, COLONNA_LAVORATO);
        const bool vuota = calendario_->Vuota(giorno, COLONNA_COPERTURA);
        if (lavorato && vuota)
            calendario_->ImpostaValore(giorno, COLONNA_COPERTURA, "X");
        else if (!lavorato && !vuota)
            calendario_->ImpostaValore(giorno, COLONNA_COPERTURA, "");
    }
    sbAbilitaRigaCalendario(giorno);
    if (colonna == 6) sbAbilitaAssegnaIdentificativo();
    sbCalendarioARecord(giorno);
}

void SezioneDatiRetributivi::sbCalendarioARecord(int32_t giorno) {
    toolbox::AISRecord* cal = recordProprieta("RecordCalGio");
    if (calendario_ == nullptr || cal == nullptr) return;
    const int primo = giorno < 1 ? 1 : giorno;
    const int ultimo = giorno < 1 ? calendario_->Righe() : giorno;
    for (int d = primo; d <= ultimo; ++d)
        sbGrigliaInGiorno(*calendario_, cal, d);
}

void SezioneDatiRetributivi::sbMostraAzioniColonna(int32_t colonna) {
    OspiteSezioni* o = ospite();
    if (o == nullptr) return;
    const std::string azioni = colonna >= 1 && calendario_ != nullptr
                                   ? calendario_->Azioni(colonna)
                                   : std::string();
    o->sbInfoBarraStato(azioni.empty() ? "Pronto" : azioni);
}

bool SezioneDatiRetributivi::fnTastoAzioneColonna(const std::string& tasto,
                                                  int32_t colonna) const {
    return calendario_ != nullptr && fnTastoAzioneColonnaCalendario(*calendario_, tasto, colonna);
}

int32_t SezioneDatiRetributivi::KalGrid_KalHelp() const {
    return calendario_ != nullptr && calendario_->ColonnaCorrente() == COLONNA_LAVORATO ? 26 : 0;
}

void SezioneDatiRetributivi::sbValidaCalendario(cValidate& cVal, bool& valido) {
    if (calendario_ == nullptr) return;
    const std::string sez = percorso();
    const ParametroListaCodici sportivo =
        fnIsLavoratoreSportSpettacolo(recordProprieta("RecordMTele"));
    std::string descrizione;
    auto segnala = [&](const std::string& testo, int riga, int colonna) {
        const bool primo = cVal.ctl() == nullptr;
        errore(cVal, valido, 2, testo, calendario_, PAGINA_CALENDARIO);
        if (primo) {
            cVal.Riga(riga);
            cVal.Colonna(colonna);
        }
    };
    for (int r = 1; r <= calendario_->Righe(); ++r) {
        const std::string riga = std::to_string(r);
        const std::string copertura = calendario_->Valore(r, COLONNA_COPERTURA);
        if (!copertura.empty() &&
            !fnValidazioneValoreCampo("KALGRID_TIPCOPGIOR", copertura, descrizione))
            segnala("Tipo copertura giornaliera " + sez + "(Calendario giornaliero riga " + riga +
                        "): valore non valido",
                    r, COLONNA_COPERTURA);
        for (int k = 1; k <= 3; ++k) {
            const int colonnaCodice = 2 + 4 * k;
            const std::string codice = calendario_->Valore(r, colonnaCodice);
            if (codice.empty()) break;
            if (!fnValidazioneValoreCampo("KALGRID_CODEVENTO", codice, descrizione, sportivo))
                segnala("Codice evento " + std::to_string(k) + " " + sez +
                            "(Calendario giornaliero riga " + riga + "): valore non valido",
                        r, colonnaCodice);
            const std::string tipo = calendario_->Valore(r, colonnaCodice + 2);
            if (!tipo.empty() && !fnValidazioneValoreCampo("KALGRID_TIPEVECIG", tipo, descrizione))
                segnala("Tipo evento " + std::to_string(k) + " " + sez +
                            "(Calendario giornaliero riga " + riga + "): valore non valido",
                        r, colonnaCodice + 2);
            // An identifier of kind "C" is the child's tax code; that of a leave to assist a
            // disabled person (MV4, MV5) the tax code of the person assisted.
            const std::string identificativo = calendario_->Valore(r, colonnaCodice + 3);
            const bool codiceFiscale = tipo == "C" || codice == "MV4" || codice == "MV5";
            if (codiceFiscale && !identificativo.empty()) {
                const std::string difetto = base::messaggioCodiceFiscaleErrato(
                    "Id. " + std::to_string(k) + " " + sez + "(Calendario giornaliero riga " +
                        riga + ")",
                    identificativo);
                if (!difetto.empty()) segnala(difetto, r, colonnaCodice + 3);
            }
        }
    }
}

}  // namespace kal::desk::editor
