// The tele_rv lists of the month's pay-data section: the included pay variations and the
// excluded ones on the first page, the additional information beside the CIG events. Each list
// shows the worker-month's rows of its kind, opens its row dialog for a new or the selected row
// and deletes the selected one; a change in the included variations or in an additional
// information that counts in the reconciliation is posted to the editor's reconciliation.

#include <QFormLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/periodi_esposizione.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace kal::desk::editor {

namespace {

constexpr int LAYOUT_VARIAZIONE = 9;
constexpr int LAYOUT_INFORMAZIONE = 36;
// The period shown in the lists, appended to the row records.
constexpr const char* CAMPO_PERIODO = "TRVMESEDAL";

bool elencoVarRet(int indice) { return indice == 0 || indice == 2 || indice == 3; }

std::string valoreDi(const toolbox::AISRecord& r, const char* nome) {
    const toolbox::RecordField* f = r.Campo(nome);
    return f != nullptr ? f->Valore() : std::string();
}

core::Dec decimaleDi(const toolbox::AISRecord& r, const char* nome) {
    const toolbox::RecordField* f = r.Campo(nome);
    return f != nullptr ? f->Decimale() : core::Dec();
}

}  // namespace

ucDatiRetributivi::~ucDatiRetributivi() {
    for (auto& e : elenchi_)
        if (e != nullptr) e->lista->BindRecord(nullptr);
    sbChiudiArchivioAzienda(archivioTeleRv_);
}

std::string ucDatiRetributivi::fnTipoRecordElenco(int indice) {
    switch (indice) {
        case 0: return "A";
        case 1: return "B";
        case 2: return "K";
        case 3: return "M";
        default: return {};
    }
}

int ucDatiRetributivi::fnNumeroTracciatoVarRet(const std::string& tipo) {
    return tipo == "K" ? LAYOUT_INFORMAZIONE : LAYOUT_VARIAZIONE;
}

std::string ucDatiRetributivi::fnCampiQuadraturaElenco(int indice) {
    return indice == 2 ? "TRVKINFOCAUS|TRVKINFOIMPO" : std::string();
}

bool ucDatiRetributivi::fnIsCausaleManmasAummas(const std::string& causale) {
    return causale == "MANMAS" || causale == "AUMMAS";
}

bool ucDatiRetributivi::AltriCampiCompilati(toolbox::AISRecord& record) {
    for (int i : {0, 3, 2})
        if (elenchi_[static_cast<std::size_t>(i)] != nullptr &&
            elenchi_[static_cast<std::size_t>(i)]->lista->RowCount() > 0)
            return true;
    return SezioneDatiRetributivi::AltriCampiCompilati(record);
}

ElencoDettaglio& ucDatiRetributivi::Elenco(int indice) const {
    if (indice == 1) return ElencoEventiCig();
    return *elenchi_.at(static_cast<std::size_t>(indice));
}

void ucDatiRetributivi::creaElencoVarRet(int indice, QWidget* pagina) {
    struct Forma {
        const char* nome;
        const char* titolo;
    };
    const Forma forme[] = {{"fraVarRet", "Variabili retributive incluse"},
                           {},
                           {"fraInfoAgg", "Informazioni aggiuntive"},
                           {"fraVarRet2", "Variabili retributive escluse"}};
    const Forma& f = forme[indice];
    auto* cornice = new QGroupBox(f.titolo, pagina);
    cornice->setObjectName(f.nome);
    auto* v = new QVBoxLayout(cornice);
    std::vector<KalListView::Colonna> colonne;
    std::vector<int> larghezze;
    if (indice == 2) {
        colonne = {{"Causale", "TRVKINFOCAUS"}, {"Motivo", "TRVKINFOID"},
                   {"Anno", "TRVKINFOANNO"},    {"Mese", CAMPO_PERIODO},
                   {"BaseRif", "TUKINFOBASERIF"}, {"Importo", "TRVKINFOIMPO"}};
        larghezze = {50, 180, 45, 70, 75, 75};
    } else {
        colonne = {{"Periodo", CAMPO_PERIODO},
                   {"Causale", "TRVVRCAUS"},
                   {"Imponibile", "TRVVRIMPO"},
                   {"Contributo", "TRVVRCONTR"}};
        larghezze = {50, 55, 59, 60};
    }
    // The included list and the CIG list answer Ctrl, the other two Shift.
    const bool ctrl = indice == 0;
    auto e = std::make_unique<ElencoDettaglio>(cornice, colonne,
                                               ctrl ? "Nuovo (Ctrl+F8)" : "Nuovo (Shift+F8)",
                                               ctrl ? "Modifica (Ctrl+F7)" : "Modifica (Shift+F7)");
    e->lista->setProperty("Index", indice);
    e->barra->setProperty("Index", indice);
    for (std::size_t c = 0; c < larghezze.size(); ++c)
        e->lista->setColumnWidth(static_cast<int>(c), larghezze[c]);
    v->addWidget(e->barra);
    v->addWidget(e->lista);
    qobject_cast<QFormLayout*>(pagina->layout())->addRow(cornice);
    e->alNuovo = [this, indice] { sbNuovoElemento(indice); };
    e->allaModifica = [this, indice] { sbModificaElemento(indice); };
    e->allEliminazione = [this, indice] { sbEliminaElemento(indice); };
    e->lista->RigaNascosta = [this, indice](toolbox::AISRecord& r) {
        return !sbRigaLetta(indice, r);
    };
    elenchi_[static_cast<std::size_t>(indice)] = std::move(e);
}

std::vector<std::pair<std::string, std::string>> ucDatiRetributivi::chiaveVarRet(
    const std::string& tipo) const {
    const std::string periodo = valore("TRTR_PER");
    const std::string prefisso = tipo + (periodo.size() > 1 ? periodo.substr(1, 1) : std::string());
    return {{"TRVTR_PER", prefisso},
            {"TRVANNO", valore("TRANNO")},
            {"TRVMESE", valore("TRMESE")},
            {"TRVMATRINPS", valore("TRMATRINPS")},
            {"TRVCFDIP", valore("TRCFDIP")},
            {"TRVNUMELE", valore("TRNUMELE")},
            {"TRVDATRET", valore("TRDATRET")}};
}

void ucDatiRetributivi::Show() {
    fnApriArchivioAzienda(archivioTeleRv_, codiceAzienda(), "tele_rv", 3, 2, 0);
    // The reconciliation record of the included variations: a cause and a contribution, where a
    // variation record holds them; the contribution as an amount of 12 digits.
    namespace rv = pds::tele_rv;
    constexpr int TESTO = static_cast<int>(toolbox::TipoRecordField::Testo);
    constexpr int IMPORTO = static_cast<int>(toolbox::TipoRecordField::Importo);
    quadraturaVarRet_ = std::make_unique<toolbox::AISRecord>();
    quadraturaVarRet_->AggiungiCampo(rv::TRVVRCAUS.nome, TESTO, rv::TRVVRCAUS.offset,
                                     rv::TRVVRCAUS.lunghezza, rv::TRVVRCAUS.lunghezza, 0);
    quadraturaVarRet_->AggiungiCampo(rv::TRVVRCONTR.nome, IMPORTO, rv::TRVVRCONTR.offset,
                                     rv::TRVVRCONTR.lunghezza, 12, 0);
    sbCaricaElenchiVarRet();
    SezioneDatiRetributivi::Show();
}

void ucDatiRetributivi::IUCGest_Refresh() {
    sbCaricaElenchiVarRet();
    SezioneDatiRetributivi::IUCGest_Refresh();
}

void ucDatiRetributivi::IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) {
    sbCaricaElenchiVarRet();
    SezioneDatiRetributivi::IUCGest_OnAzzeraCampi(record);
}

void ucDatiRetributivi::sbCaricaElenchiVarRet() {
    for (int i : {0, 3, 2})
        sbCaricaElenco(i);
}

void ucDatiRetributivi::sbCaricaElenco(int indice) {
    if (indice == 1) {
        sbCaricaElencoEventiCig();
        return;
    }
    if (!elencoVarRet(indice) || elenchi_[static_cast<std::size_t>(indice)] == nullptr) return;
    ElencoDettaglio& e = *elenchi_[static_cast<std::size_t>(indice)];
    KalListView& lista = *e.lista;
    const std::string tipo = fnTipoRecordElenco(indice);
    lista.ResetList();
    lista.ResetKey();
    e.archivioAperto = archivioTeleRv_ != nullptr && archivioTeleRv_->NumeroArchivio() >= 0;
    // The excluded rows are the worker's of every period: only the kind, the position and the
    // tax code are fixed; the others are the worker-month's.
    if (IUCGest_Record() != nullptr)
        for (const auto& [campo, testo] : chiaveVarRet(tipo))
            if (tipo != "M" || campo == "TRVTR_PER" || campo == "TRVMATRINPS" ||
                campo == "TRVCFDIP")
                lista.AddKeyValue(campo, testo);
    // The excluded rows run over the periods: year, month, element and pay date then vary.
    lista.AddKeyField("TRVPROREC");
    lista.BindRecord(nullptr);
    // The row record lives as long as the section: the dialogs and the postings that follow a
    // reload still hold it.
    auto& riga = righe_[static_cast<std::size_t>(indice)];
    if (riga == nullptr && IUCGest_myPds() != nullptr) {
        riga = IUCGest_myPds()->RecordVuoto(fnNumeroTracciatoVarRet(tipo));
        if (riga != nullptr) riga->AggiungiCampo(CAMPO_PERIODO, 0, riga->Lunghezza(), 10, 10, 0);
    }
    if (riga != nullptr && e.archivioAperto) {
        riga->Svuota();
        lista.ScriviFiltri(*riga);
        riga->ImpostaNumeroArchivio(archivioTeleRv_->NumeroArchivio());
        lista.BindRecord(riga.get());
    }
    // Before the load: the totals the rows' reading makes.
    if (quadraturaVarRet_ != nullptr)
        quadraturaVarRet_->Campo("TRVVRCONTR")->ImpostaDecimale(core::Dec());
    if (indice == 2) {
        totaleInfoAgg_ = core::Dec();
        totaleInfoAggPrec_ = core::Dec();
    }
    lista.hide();
    lista.Reload();
    lista.show();
    e.aggiornaPulsanti();
}

bool ucDatiRetributivi::sbRigaLetta(int indice, toolbox::AISRecord& riga) {
    toolbox::RecordField* periodo = riga.Campo(CAMPO_PERIODO);
    if (indice == 3) {
        // A row of a later period than the section's stays out of the list.
        for (const auto& [campoRiga, campoSezione] :
             {std::pair{"TRVANNO", "TRANNO"}, {"TRVMESE", "TRMESE"}, {"TRVNUMELE", "TRNUMELE"},
              {"TRVDATRET", "TRDATRET"}}) {
            const toolbox::RecordField* f = riga.Campo(campoRiga);
            const long r = f != nullptr ? f->Intero() : 0;
            const long s = intero(campoSezione);
            if (r > s) return false;
            if (r < s) break;
        }
    }
    if (indice == 0 || indice == 3) {
        if (periodo != nullptr)
            periodo->ImpostaValore(valoreDi(riga, "TRV_ANNO") + " - " + valoreDi(riga, "TRVDAL"));
        if (indice == 0 && quadraturaVarRet_ != nullptr &&
            fnIsCausaleManmasAummas(valoreDi(riga, "TRVVRCAUS")) ==
                fnIsCausaleManmasAummas(valoreDi(*quadraturaVarRet_, "TRVVRCAUS"))) {
            toolbox::RecordField* totale = quadraturaVarRet_->Campo("TRVVRCONTR");
            totale->ImpostaDecimale(totale->Decimale() + decimaleDi(riga, "TRVVRCONTR"));
        }
    } else if (indice == 2) {
        const toolbox::RecordField* mese = riga.Campo("TRVKINFOMESE");
        if (periodo != nullptr)
            periodo->ImpostaValore(
                fnNomeMese(mese != nullptr ? static_cast<int>(mese->Intero()) : 0));
        const std::string codice = valoreDi(riga, "TRVKINFOCAUS");
        const core::Dec importo = decimaleDi(riga, "TRVKINFOIMPO");
        if (codice == causaleInfoAgg_) totaleInfoAgg_ = totaleInfoAgg_ + importo;
        if (codice == causaleInfoAggPrec_) totaleInfoAggPrec_ = totaleInfoAggPrec_ + importo;
    }
    return true;
}

int32_t ucDatiRetributivi::fnCercaUltimoRigoVarRet(const std::string& tipo) const {
    // The excluded rows are numbered over the current period's key too.
    return fnCercaUltimoRigoArchivio("tele_rv", fnNumeroTracciatoVarRet(tipo), chiaveVarRet(tipo),
                                     "TRVPROREC");
}

std::unique_ptr<DialogoRiga> ucDatiRetributivi::creaDialogo(int indice) const {
    toolbox::AISRecord* mtele = recordProprieta("RecordMTele");
    if (indice == 0) {
        auto d = std::make_unique<frmVariazioneRetributiva>();
        d->RecordMTele(mtele);
        d->CodiceAzienda(codiceAzienda());
        return d;
    }
    if (indice == 2) {
        auto d = std::make_unique<frmInsModInfoAgg>();
        d->RecordTeleR(IUCGest_Record());
        d->RecordTelR2(recordProprieta("RecordTelR2"));
        d->RecordMTele(mtele);
        d->CodiceAzienda(codiceAzienda());
        return d;
    }
    auto d = std::make_unique<frmVariazioneRetributiva2>();
    d->RecordMTele(mtele);
    return d;
}

bool ucDatiRetributivi::fnCodiceInfoAggInQuadratura(const std::string& codice) const {
    return fnIsNuovaEsposizioneANF(static_cast<int32_t>(intero("TRANNO")),
                                   static_cast<int32_t>(intero("TRMESE")), codice.c_str()) ||
           fnIsCodiceInfoAggQuadratura(codice);
}

void ucDatiRetributivi::sbQuadraturaVarRet() {
    OspiteSezioni* o = ospite();
    if (o == nullptr || quadraturaVarRet_ == nullptr) return;
    std::string campi = "TRVVRCAUS|TRVVRCONTR";
    o->sbQuadratura_AggiornaArchivioTeleRil("11  ", campi, *quadraturaVarRet_);
}

void ucDatiRetributivi::sbQuadraturaInfoAgg(toolbox::AISRecord& riga, bool elimina) {
    OspiteSezioni* o = ospite();
    if (o == nullptr) return;
    std::string campi = fnCampiQuadraturaElenco(2);
    o->sbQuadratura_AggiornaArchivioTeleRil("", campi, riga, false, elimina);
}

void ucDatiRetributivi::sbNuovoElemento(int indice) {
    if (indice == 1) {
        sbNuovoEventoCig();
        return;
    }
    if (!elencoVarRet(indice)) return;
    ElencoDettaglio& e = *elenchi_[static_cast<std::size_t>(indice)];
    if (!e.archivioAperto || e.lista->Record() == nullptr) return;
    const std::string tipo = fnTipoRecordElenco(indice);
    std::unique_ptr<DialogoRiga> dialogo = creaDialogo(indice);
    toolbox::AISRecord& riga = *e.lista->Record();
    // The insertion writes through the dialog; the list's new row count says whether it did.
    if (!sbInserisciRiga(e, *dialogo, fnCercaUltimoRigoVarRet(tipo), "TRVPROREC")) return;
    // The list is read again once the row's cause is known, so that its totals are the cause's.
    const std::string scritto = riga.Buffer();
    if (indice == 0) {
        quadraturaVarRet_->Campo("TRVVRCAUS")->ImpostaValore(valoreDi(riga, "TRVVRCAUS"));
        sbCaricaElenco(0);
        sbQuadraturaVarRet();
    } else if (indice == 2) {
        causaleInfoAgg_ = std::string(riga.Campo("TRVKINFOCAUS")->Testo());
        sbCaricaElenco(2);
        riga.ImpostaBuffer(scritto);
        if (fnCodiceInfoAggInQuadratura(causaleInfoAgg_)) {
            riga.Campo("TRVKINFOIMPO")->ImpostaDecimale(totaleInfoAgg_);
            sbQuadraturaInfoAgg(riga);
        }
    }
    riga.ImpostaBuffer(scritto);
}

void ucDatiRetributivi::sbModificaElemento(int indice) {
    if (indice == 1) {
        sbModificaEventoCig();
        return;
    }
    if (!elencoVarRet(indice)) return;
    ElencoDettaglio& e = *elenchi_[static_cast<std::size_t>(indice)];
    if (e.lista->RowCount() == 0 || e.lista->Record() == nullptr) return;
    std::unique_ptr<DialogoRiga> dialogo = creaDialogo(indice);
    toolbox::AISRecord& riga = *e.lista->Record();
    const int selezionata = e.lista->SelectedRow();
    if (selezionata > 0) e.lista->SelectRow(selezionata);
    if (indice == 2) causaleInfoAggPrec_ = std::string(riga.Campo("TRVKINFOCAUS")->Testo());
    if (!sbModificaRiga(e, *dialogo)) return;
    const std::string scritto = riga.Buffer();
    if (indice == 0) {
        quadraturaVarRet_->Campo("TRVVRCAUS")->ImpostaValore(valoreDi(riga, "TRVVRCAUS"));
        sbCaricaElenco(0);
        if (selezionata > 0) e.lista->SelectRow(selezionata);
        sbQuadraturaVarRet();
        riga.ImpostaBuffer(scritto);
        return;
    }
    if (indice != 2) return;
    causaleInfoAgg_ = std::string(riga.Campo("TRVKINFOCAUS")->Testo());
    sbCaricaElenco(2);
    if (selezionata > 0) e.lista->SelectRow(selezionata);
    riga.ImpostaBuffer(scritto);
    if (fnCodiceInfoAggInQuadratura(causaleInfoAgg_)) {
        riga.Campo("TRVKINFOIMPO")->ImpostaDecimale(totaleInfoAgg_);
        sbQuadraturaInfoAgg(riga);
    }
    // The cause the row left is reconciled with what remains of it.
    if (causaleInfoAggPrec_ != causaleInfoAgg_ &&
        fnCodiceInfoAggInQuadratura(causaleInfoAggPrec_)) {
        riga.Campo("TRVKINFOCAUS")->ImpostaValore(causaleInfoAggPrec_);
        riga.Campo("TRVKINFOIMPO")->ImpostaDecimale(totaleInfoAggPrec_);
        sbQuadraturaInfoAgg(riga);
    }
    riga.ImpostaBuffer(scritto);
}

void ucDatiRetributivi::sbEliminaElemento(int indice) {
    if (indice == 1) {
        sbEliminaEventoCig();
        return;
    }
    if (!elencoVarRet(indice)) return;
    ElencoDettaglio& e = *elenchi_[static_cast<std::size_t>(indice)];
    if (e.lista->RowCount() == 0 || e.lista->Record() == nullptr) return;
    if (!sbEliminaRiga(e)) return;
    IUCGest_SettaFocus();
    toolbox::AISRecord& riga = *e.lista->Record();
    if (indice == 0)
        quadraturaVarRet_->Campo("TRVVRCAUS")->ImpostaValore(valoreDi(riga, "TRVVRCAUS"));
    if (indice == 2) causaleInfoAgg_ = std::string(riga.Campo("TRVKINFOCAUS")->Testo());
    sbCaricaElenco(indice);
    sbInvertiTmpBrowse(IUCGest_Record());
    if (indice == 0) {
        sbQuadraturaVarRet();
    } else if (indice == 2 && fnCodiceInfoAggInQuadratura(causaleInfoAgg_)) {
        std::unique_ptr<toolbox::AISRecord> lavoro =
            IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(LAYOUT_INFORMAZIONE)
                                       : nullptr;
        if (lavoro == nullptr) return;
        lavoro->Campo("TRVKINFOCAUS")->ImpostaValore(causaleInfoAgg_);
        lavoro->Campo("TRVKINFOIMPO")->ImpostaDecimale(totaleInfoAgg_);
        sbQuadraturaInfoAgg(*lavoro, totaleInfoAgg_.zero());
    }
}

bool ucDatiRetributivi::tastoGiu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    // Enter on a list with rows changes its selected row.
    if (codiceTasto == 13)
        for (int i : {0, 2, 3}) {
            ElencoDettaglio* e = elenchi_[static_cast<std::size_t>(i)].get();
            if (e == nullptr || !e->lista->hasFocus()) continue;
            if (e->lista->RowCount() > 0) e->ButtonClick("Modifica");
            return true;
        }
    return SezioneDatiRetributivi::tastoGiu(codiceTasto, modificatori);
}

bool ucDatiRetributivi::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    const Qt::KeyboardModifiers soli =
        modificatori & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if ((codiceTasto == 119 || codiceTasto == 118) && Schede() != nullptr) {
        // Ctrl: the included variations on the first page (the CIG events on theirs); Shift: the
        // excluded variations on the first page, the additional information beside the events.
        int indice = -1;
        if (Schede()->currentIndex() == 0)
            indice = soli == Qt::ControlModifier ? 0 : soli == Qt::ShiftModifier ? 3 : -1;
        else if (Schede()->currentIndex() == 3 && soli == Qt::ShiftModifier)
            indice = 2;
        if (indice >= 0 && elenchi_[static_cast<std::size_t>(indice)] != nullptr) {
            elenchi_[static_cast<std::size_t>(indice)]->ButtonClick(
                codiceTasto == 119 ? "Nuovo" : "Modifica");
            return true;
        }
    }
    return SezioneDatiRetributivi::tastoSu(codiceTasto, modificatori);
}

}  // namespace kal::desk::editor
