#include "filing_desk/editor/sezioni/uc_dati_part_tip_spo_spet.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_brani_diritti.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/catlav.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

constexpr int INPUT_TIPO_RAPPORTO = 0;
constexpr int INPUT_QUALIFICA = 1;
constexpr const char* LISTA_PER_CODICE = "F5;Lista per codice;F5;True|";
constexpr std::size_t LUNGHEZZA_CHIAVE_QUALIFICA = 1024;

ControlloDati input(int indice, const char* campo, const char* etichetta, int tipo, int lunghezza) {
    ControlloDati c;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.tipoInput = tipo;
    c.lunghezza = lunghezza;
    c.azioni = LISTA_PER_CODICE;
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucDatiPart_TipSpoSpet";
    d.didascalia = "Lavoratori sport spettacolo";
    d.riquadri = {"Lavoratori sport spettacolo"};
    d.controlli = {input(INPUT_TIPO_RAPPORTO, "TPSPETIPRAP", "Tipo rapporto", 0, 2),
                   input(INPUT_QUALIFICA, "TPSPECODQUAL", "Codice qualifica", 1, 3)};
    d.prefissoChiave = "TP";
    return d;
}

std::vector<ElencoRighe> elenchi() {
    std::vector<ElencoRighe> e(2);
    e[0].didascalia = "Sala incisione - Brano";
    e[0].lettera = "M";
    e[0].colonne = {{"Cod. brano", "TSBRACOD"},
                    {"Cod. fascia", "TSBRAFASCIA"},
                    {"Imponib. convenz.", "TSBRAIMPCONV"},
                    {"Contrib. sala incisione", "TSBRACONTR"},
                    {"Data brano", "TSBRADATA"}};
    e[0].dialogo = [](BrowseSection&) { return std::make_unique<frmInsModBrani>(); };
    e[1].didascalia = "Diritti - Compenso diritti";
    e[1].lettera = "N";
    // The classification's six columns stand under the one heading "Inquadramento".
    e[1].colonne = {{"Inquadramento", "TSINQMATR"},
                    {"", "TSINQQUA1"},
                    {"", "TSINQQUA2"},
                    {"", "TSINQQUA3"},
                    {"", "TSINQTIPCON"},
                    {"", "TSINQTIPLAV"},
                    {"Importo", "TSDIRIMP"},
                    {"Contributo", "TSDIRCONTR"},
                    {"Data inizio", "TSDIRDATINI"},
                    {"Data fine", "TSDIRDATFIN"}};
    e[1].dialogo = [](BrowseSection&) { return std::make_unique<frmInsModDiritti>(); };
    return e;
}

// The list frame of a list: the group box its list stands in.
QWidget* cornice(BrowseSection& s, int n) {
    return s.Elenco(n).lista->parentWidget();
}

}  // namespace

ucDatiPart_TipSpoSpet::ucDatiPart_TipSpoSpet()
    : BrowseSection(definizione(), fnRigheDatiParticolari(), elenchi()) {
    const int larghezze[2][10] = {{120, 65, 120, 120, 75, 0, 0, 0, 0, 0},
                                  {85, 15, 15, 15, 25, 25, 90, 90, 75, 75}};
    for (int n = 0; n < 2; ++n)
        for (int c = 0; c < 10 && larghezze[n][c] > 0; ++c)
            Elenco(n).lista->setColumnWidth(c, larghezze[n][c]);
    // Each input with the description of its code to its right.
    auto* modulo = static_cast<QFormLayout*>(Riquadro(0)->layout());
    for (int i : {INPUT_TIPO_RAPPORTO, INPUT_QUALIFICA}) {
        ui::KalInput* in = KalInput(i);
        auto* riga = new QWidget(Riquadro(0));
        auto* h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        descrizioni_[i] = new QLabel(riga);
        descrizioni_[i]->setObjectName(i == INPUT_TIPO_RAPPORTO ? "lblDescrTipoRapporto"
                                                                : "lblDescrQualifica");
        delete modulo->replaceWidget(in, riga);
        h->addWidget(in);
        h->addWidget(descrizioni_[i], 1);
        connect(in, &ui::KalInput::KalChange, this, [this, i](int) { sbAggiornaDescrizioni(i); });
        connect(in, &ui::KalInput::KalAzione, this, [this, i](int, const QString& tasto) {
            if (tasto != QLatin1String("F5")) return;
            if (i == INPUT_TIPO_RAPPORTO)
                sbListaTipoRapporto();
            else
                sbListaQualifiche();
        });
    }
}

QLabel* ucDatiPart_TipSpoSpet::Descrizione(int indice) const {
    return indice == 0 || indice == 1 ? descrizioni_[indice] : nullptr;
}

void ucDatiPart_TipSpoSpet::Show() {
    if (meseCorrente()) {
        BrowseSection::Show();
    } else {
        // The previous month: the two fields alone, without the lists and their archive.
        for (int n = 0; n < NumeroElenchi(); ++n) {
            cornice(*this, n)->setEnabled(false);
            cornice(*this, n)->hide();
        }
        IUCGest_sbAbilitaDisabilitaCampi();
    }
    sbAggiornaDescrizioni(-1);
    if (IUCGest_Record() != nullptr) IUCGest_Record()->IsChanged(false);
}

void ucDatiPart_TipSpoSpet::IUCGest_Refresh() {
    if (meseCorrente())
        BrowseSection::IUCGest_Refresh();
    else
        IUCGest_sbAbilitaDisabilitaCampi();
}

bool ucDatiPart_TipSpoSpet::AltriCampiCompilati(toolbox::AISRecord& record) {
    return meseCorrente() && BrowseSection::AltriCampiCompilati(record);
}

void ucDatiPart_TipSpoSpet::IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) {
    if (meseCorrente()) BrowseSection::IUCGest_OnAzzeraCampi(record);
}

bool ucDatiPart_TipSpoSpet::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    // Without lists F7 and F8 do nothing.
    if (!meseCorrente() && (codiceTasto == 118 || codiceTasto == 119)) return false;
    return BrowseSection::tastoSu(codiceTasto, modificatori);
}

std::string ucDatiPart_TipSpoSpet::fnPercorsoQualifiche() {
    return env::percorsoReale("/usr/lav/base/catlav");
}

std::string ucDatiPart_TipSpoSpet::fnChiaveQualifica(long codice) {
    std::string chiave(LUNGHEZZA_CHIAVE_QUALIFICA, ' ');
    pds::setTesto(chiave.data(), pds::catlav::CATLAV_TREC, "A");
    pds::setIntero(chiave.data(), pds::catlav::CATLAV_CODICE, static_cast<int32_t>(codice));
    return chiave;
}

void ucDatiPart_TipSpoSpet::sbAggiornaDescrizioni(int indice) {
    if (indice == -1 || indice == INPUT_TIPO_RAPPORTO) {
        descrizioni_[INPUT_TIPO_RAPPORTO]->clear();
        ui::VistaStatica lista;
        sbCaricaVistaCodiciCampo("TPSPETIPRAP", lista);
        std::string descrizione;
        if (!vuoto("TPSPETIPRAP") && lista.CercaCodice(valore("TPSPETIPRAP"), descrizione))
            descrizioni_[INPUT_TIPO_RAPPORTO]->setText(ui::daAnsi(descrizione));
    }
    if (indice == -1 || indice == INPUT_QUALIFICA) {
        descrizioni_[INPUT_QUALIFICA]->clear();
        if (IUCGest_Record() == nullptr) return;
        std::string chiave = fnChiaveQualifica(intero("TPSPECODQUAL"));
        if (fnLeggiRecordPerIndice(chiave, fnPercorsoQualifiche(), 0) &&
            chiave.size() >=
                pds::catlav::CATLAV_DESCRIZIONE.offset + pds::catlav::CATLAV_DESCRIZIONE.lunghezza)
            descrizioni_[INPUT_QUALIFICA]->setText(
                ui::daAnsi(chiave.substr(pds::catlav::CATLAV_DESCRIZIONE.offset,
                                         pds::catlav::CATLAV_DESCRIZIONE.lunghezza)));
    }
}

void ucDatiPart_TipSpoSpet::sbListaTipoRapporto() {
    toolbox::RecordField* campo =
        IUCGest_Record() != nullptr ? IUCGest_Record()->Campo("TPSPETIPRAP") : nullptr;
    if (campo == nullptr) return;
    ui::VistaStatica lista;
    sbCaricaVistaCodiciCampo("TPSPETIPRAP", lista);
    std::string codice = campo->Valore(), descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    campo->ImpostaValore(codice);
    KalInput(INPUT_TIPO_RAPPORTO)->CampoAggiornato();
    sbAggiornaDescrizioni(INPUT_TIPO_RAPPORTO);
}

void ucDatiPart_TipSpoSpet::sbListaQualifiche() {
    toolbox::RecordField* campo =
        IUCGest_Record() != nullptr ? IUCGest_Record()->Campo("TPSPECODQUAL") : nullptr;
    if (campo == nullptr) return;
    namespace cl = pds::catlav;
    std::string chiave = fnChiaveQualifica(campo->Intero());
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Codici qualifica");
    vista.AggiungiColonna("TipRec", "", cl::CATLAV_TREC.offset, 0, 1, 1, 1);
    vista.AggiungiColonna("Codice", "Codice", cl::CATLAV_CODICE.offset, 1,
                          cl::CATLAV_CODICE.lunghezza, 8);
    vista.AggiungiColonna("Descr", "Descrizione", cl::CATLAV_DESCRIZIONE.offset, 0,
                          cl::CATLAV_DESCRIZIONE.lunghezza, 30);
    if (vista.Mostra("lavcatv1", fnPercorsoQualifiche(), chiave, "", -1) != 0) return;
    // The chosen row's code, as its two stored bytes.
    campo->ImpostaIntero(pds::intero(chiave.data(), cl::CATLAV_CODICE));
    KalInput(INPUT_QUALIFICA)->CampoAggiornato();
    sbAggiornaDescrizioni(INPUT_QUALIFICA);
}

bool ucDatiPart_TipSpoSpet::fnControlliSezione(cValidate& cVal) {
    // Every check runs, in both views; the messages name the field alone.
    bool valido = true;
    std::string descrizione;
    if (!vuoto("TPSPETIPRAP") &&
        !fnValidazioneValoreCampo("TPSPETIPRAP", valore("TPSPETIPRAP"), descrizione))
        errore(cVal, valido, 2, "Tipo rapporto: valore non valido", KalInput(INPUT_TIPO_RAPPORTO),
               -1);
    if (vuoto("TPSPECODQUAL")) {
        errore(cVal, valido, 1, "Codice qualifica: campo obbligatorio", KalInput(INPUT_QUALIFICA),
               -1);
    } else {
        std::string chiave = fnChiaveQualifica(intero("TPSPECODQUAL"));
        if (!fnLeggiRecordPerIndice(chiave, fnPercorsoQualifiche(), 0))
            errore(cVal, valido, 2, "Codice qualifica: valore non valido",
                   KalInput(INPUT_QUALIFICA), -1);
    }
    return valido;
}

}  // namespace kal::desk::editor
