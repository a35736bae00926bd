#include "filing_desk/editor/sezioni/uc_uniemens_cig.hpp"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_uniemens_cig.hpp"
#include "platform/shell/i_main_gest.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/controllo_campo.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

using Tipo = ControlloDati::Tipo;

constexpr const char* AVVISO_SEZIONE =
    "Questa sezione contiene  gli  elementi  Dati  Retributivi  del  flusso  \"Uniemens-Cig\"  "
    "utili alla richiesta di prestazioni CIG a pagamento diretto. Le restanti sezioni del flusso "
    "\"Uniemens-Cig\", saranno compilate utilizzando le informazioni presenti all'interno del "
    "flusso Uniemens ordinario.";
constexpr const char* AVVISO_MESE_PRECEDENTE =
    "Per gli eventi che si riferiscono al mese precedente quello di calcolo della denuncia di "
    "%M1/%A1, si ricorda di indicare il mese di %M2/%A2 nella fase di generazione del flusso "
    "Uniemens-Cig.";

ControlloDati controllo(Tipo tipo, int indice, const char* campo, const char* etichetta) {
    ControlloDati c;
    c.tipo = tipo;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucUniemensCig";
    d.didascalia = "Uniemens-Cig";
    d.riquadri = {"Dati retributivi"};
    d.testo = AVVISO_SEZIONE;
    d.controlli = {controllo(Tipo::Display, 0, "TRRTIPLAV", "Tipo lavoratore"),
                   controllo(Tipo::Display, 1, "TRRRETRTEOR", "Retribuzione teorica"),
                   controllo(Tipo::Display, 2, "TRRAUMCIGS", "Aumenti retr. CIGS"),
                   controllo(Tipo::Display, 3, "TRRORELAV", "Ore lavorabili"),
                   controllo(Tipo::Display, 4, "TRRSETTUTI", "Settimane/giorni utili"),
                   controllo(Tipo::Display, 5, "TRRGIORUTI", ""),
                   controllo(Tipo::Check, 0, "MTUCIGINVIATO", "&Gi\xE0 inviato"),
                   controllo(Tipo::Check, 1, "MTUCIGELIMINA", "&Elimina")};
    return d;
}

// The elements of the worker-month, both kinds, read by the archive's second index.
ArchivioRighe righeElementi() {
    ArchivioRighe a;
    a.archivio = "unicig_r";
    a.layout = 37;
    a.chiave = {{"TRANNO", "MTANNO"},
                {"TRMESE", "MTMESE"},
                {"TRMATRINPS", "MTMATRINPS"},
                {"TRCFDIP", "MTCFDIP"},
                {"TRNUMELE", "MTNUMELE"}};
    a.valoriFissi = {{"TRDATRET", "1"}};
    a.campoProgressivo = "TRPROREC";
    a.recordPadre = "RecordMTele";
    a.indice = 1;
    return a;
}

ElencoRighe elencoElementi() {
    ElencoRighe e;
    e.didascalia = "Elementi";
    e.colonne = {{"Dal", "TUCDATAIN"},           {"Al", "TUCDATAFINE"},
                 {"Ticket", "TUCIDENT"},         {"Importo ANF", "TUCIMPASSFAM"},
                 {"ANF magg.", "TUCIMPANFDL79"}, {"Tratt.pensionato", "TUCIMPTRAPEN"}};
    e.selezione = SelezioneDopo::Segue;
    e.dialogo = [](BrowseSection& sezione) {
        return static_cast<ucUniemensCig&>(sezione).fnDialogoElemento();
    };
    return e;
}

std::string sostituisci(std::string testo, const std::string& segnaposto,
                        const std::string& valore) {
    for (std::size_t p = testo.find(segnaposto); p != std::string::npos;
         p = testo.find(segnaposto, p + valore.size()))
        testo.replace(p, segnaposto.size(), valore);
    return testo;
}

}  // namespace

ucUniemensCig::ucUniemensCig() : BrowseSection(definizione(), righeElementi(), {elencoElementi()}) {
    dichiaraProprieta("RecordATele");
    frashapeBottom_ = new QFrame(this);
    frashapeBottom_->setObjectName("frashapeBottom");
    frashapeBottom_->setFrameShape(QFrame::Box);
    auto* v = new QVBoxLayout(frashapeBottom_);
    lblShapeBottom_ = new QLabel(ui::daAnsi(AVVISO_MESE_PRECEDENTE), frashapeBottom_);
    lblShapeBottom_->setObjectName("lblShapeBottom");
    lblShapeBottom_->setWordWrap(true);
    v->addWidget(lblShapeBottom_);
    Colonna()->addWidget(frashapeBottom_);
    frashapeBottom_->hide();
    // The send is reached by its key; the button only carries the caption that names it.
    cmdInvioTelematico_ = new QPushButton("Invio telematico (Shift+F9)", this);
    cmdInvioTelematico_->setObjectName("cmdInvioTelematico");
    cmdInvioTelematico_->hide();
    connect(cmdInvioTelematico_, &QPushButton::clicked, this,
            [this] { cmdInvioTelematico_Click(); });
    Elenco(0).lista->RowLoading = [this](toolbox::AISRecord& riga) { sbMostraAvviso(riga); };
    collegaAiuto();
}

std::unique_ptr<DialogoRiga> ucUniemensCig::fnDialogoElemento() {
    auto dialogo = std::make_unique<frmInsModUniemensCig>();
    dialogo->RecordMTele(recordProprieta("RecordMTele"));
    dialogo->RecordTeleR(IUCGest_Record());
    dialogo->Pds(IUCGest_myPds());
    return dialogo;
}

void ucUniemensCig::Show() {
    testoAvviso_ = ui::inAnsi(lblShapeBottom_->text());
    BrowseSection::Show();
}

void ucUniemensCig::IUCGest_sbAttachDetachCtls(bool bAttach) {
    // The flags belong to the worker-month record, the pay data to the worker's tele_r record.
    toolbox::AISRecord* mtele = recordProprieta("RecordMTele");
    for (QWidget* c : IUCGest_Controls()) {
        auto* legato = dynamic_cast<ui::ControlloCampo*>(c);
        if (legato == nullptr || legato->KalMacro().empty()) continue;
        if (!bAttach) {
            legato->Aggancia(nullptr);
            continue;
        }
        const bool delMese = mtele != nullptr && mtele->Campo(legato->KalMacro()) != nullptr;
        toolbox::AISRecord* record = delMese ? mtele : IUCGest_Record();
        if (record != nullptr && record->Campo(legato->KalMacro()) != nullptr)
            legato->Aggancia(record);
    }
    if (!bAttach)
        for (auto* l : findChildren<ui::KalLabel*>())
            l->KalControl(nullptr);
}

void ucUniemensCig::sbInizioCaricamento(int) {
    frashapeBottom_->hide();
}

void ucUniemensCig::sbMostraAvviso(const toolbox::AISRecord& riga) {
    if (riga.Buffer().rfind("UP", 0) != 0 || !frashapeBottom_->isHidden()) return;
    const toolbox::AISRecord* mtele = recordProprieta("RecordMTele");
    if (mtele == nullptr) return;
    const int mese = static_cast<int>(intero(mtele, "MTMESE"));
    const int anno = static_cast<int>(intero(mtele, "MTANNO"));
    const int mesePrecedente = mese == 1 ? 12 : mese - 1;
    const int annoPrecedente = mese == 1 ? anno - 1 : anno;
    std::string testo = testoAvviso_.empty() ? std::string(AVVISO_MESE_PRECEDENTE) : testoAvviso_;
    testo = sostituisci(testo, "%M1", fnNomeMese(mese));
    testo = sostituisci(testo, "%A1", std::to_string(anno));
    testo = sostituisci(testo, "%M2", fnNomeMese(mesePrecedente));
    testo = sostituisci(testo, "%A2", std::to_string(annoPrecedente));
    lblShapeBottom_->setText(ui::daAnsi(testo));
    frashapeBottom_->show();
}

void ucUniemensCig::sbRigaEliminata(int, toolbox::AISRecord& eliminata) {
    if (routineEditor().UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32 != nullptr)
        routineEditor().UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32(
            codiceAzienda(), eliminata.Buffer().c_str());
    fnCancellaInfoAggiuntiveElemento(eliminata);
}

bool ucUniemensCig::fnCancellaInfoAggiuntiveElemento(const toolbox::AISRecord& elemento) {
    std::unique_ptr<toolbox::AISArchivio> arc;
    if (!fnApriArchivioAzienda(arc, codiceAzienda(), "unicigrv", 3, 2, 0)) {
        sbChiudiArchivioAzienda(arc);
        return false;
    }
    std::unique_ptr<toolbox::AISRecord> riga =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(36) : nullptr;
    if (riga == nullptr) {
        sbChiudiArchivioAzienda(arc);
        return false;
    }
    toolbox::AISRecord& info = *riga;
    info.ImpostaNumeroArchivio(arc->NumeroArchivio());
    const std::string tipo = valore(&elemento, "TRTR_PER");
    const std::string lettera = tipo.size() > 1 ? tipo.substr(1, 1) : std::string();
    const std::pair<const char*, const char*> chiave[] = {
        {"TRVANNO", "TRANNO"},   {"TRVMESE", "TRMESE"},     {"TRVMATRINPS", "TRMATRINPS"},
        {"TRVCFDIP", "TRCFDIP"}, {"TRVNUMELE", "TRNUMELE"}, {"TRVDATRET", "TRDATRET"}};
    imposta(&info, "TRVTR_PER", "K" + lettera);
    for (const auto& [figlio, padre] : chiave)
        imposta(&info, figlio, valore(&elemento, padre));
    imposta(&info, "TRVPROREC", "0");
    const std::string ticket = valore(&elemento, "TUCIDENT");
    for (int s = info.Requery(); s == 0;) {
        bool stessa = valore(&info, "TRVTR_PER") == "K" + lettera;
        for (const auto& [figlio, padre] : chiave)
            stessa = stessa && valore(&info, figlio) == valore(&elemento, padre);
        if (!stessa) break;
        // A deleted row leaves no current record: the next is sought from its key.
        if (valore(&info, "TUKINFOTICKET") == ticket && info.Delete() == 0)
            s = info.Requery();
        else
            s = info.MoveNext();
    }
    sbChiudiArchivioAzienda(arc);
    return true;
}

void ucUniemensCig::IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) {
    // Each element goes as a deletion by the user takes it: with its calendar events and its
    // additional information, so that none is left behind without its element.
    std::unique_ptr<toolbox::AISArchivio> arc;
    if (!fnApriArchivioAzienda(arc, codiceAzienda(), "unicig_r", 3, 2, 1)) {
        sbChiudiArchivioAzienda(arc);
        return;
    }
    std::unique_ptr<toolbox::AISRecord> r =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(37) : nullptr;
    if (r != nullptr) {
        r->ImpostaNumeroArchivio(arc->NumeroArchivio());
        const std::pair<const char*, const char*> chiave[] = {{"TRANNO", "MTANNO"},
                                                              {"TRMESE", "MTMESE"},
                                                              {"TRMATRINPS", "MTMATRINPS"},
                                                              {"TRCFDIP", "MTCFDIP"},
                                                              {"TRNUMELE", "MTNUMELE"}};
        for (const auto& [figlio, padre] : chiave)
            imposta(r.get(), figlio, valore(&record, padre));
        imposta(r.get(), "TRDATRET", "1");
        imposta(r.get(), "TRPROREC", "0");
        while (r->Requery() == 0) {
            bool stessa = true;
            for (const auto& [figlio, padre] : chiave)
                stessa = stessa && valore(r.get(), figlio) == valore(&record, padre);
            if (!stessa) break;
            if (r->Delete() != 0) {
                messaggio(base::GenereMessaggio::Errore,
                          "CANCELLAZIONE:" + std::to_string(r->ErroreIsam()));
                break;
            }
            sbRigaEliminata(0, *r);
            imposta(r.get(), "TRPROREC", "0");
            imposta(r.get(), "TRDATRET", "1");
        }
    }
    sbChiudiArchivioAzienda(arc);
}

void ucUniemensCig::cmdInvioTelematico_Click() {
    if (!cmdInvioTelematico_->isEnabled() || ospite() == nullptr || IUCGest_Record() == nullptr)
        return;
    std::string errore;
    std::unique_ptr<shell::IMainGest> job = shell::CreaOggetto(PROGID_INVIO_UNIEMENS_CIG, &errore);
    if (job == nullptr) {
        messaggio(base::GenereMessaggio::Errore,
                  "Impossibile avviare l'invio telematico del flusso Uniemens-Cig: " + errore);
        return;
    }
    if (!ospite()->Execute("SAVECONTINUE")) return;
    const shell::ParametriShow parametri{
        static_cast<int32_t>(ui::hWndDi(this)), int32_t{0},
        std::string("DA_VIS_UNIEMENS"),         codiceAzienda(),
        static_cast<int32_t>(intero("TRANNO")), static_cast<int32_t>(intero("TRMESE"))};
    ospite()->sbChiudiArchiviMenTel();
    // The editor's archives come back however the send ends, a failure included.
    struct Riapertura {
        ucUniemensCig& sezione;
        ~Riapertura() {
            if (sezione.ospite() != nullptr) sezione.ospite()->fnApriArchiviMenTel();
            if (toolbox::AISRecord* mtele = sezione.recordProprieta("RecordMTele"))
                mtele->Refresh();
        }
    } riapertura{*this};
    try {
        job->Show(0, parametri);
    } catch (const std::exception& e) {
        messaggio(base::GenereMessaggio::Errore,
                  std::string("Invio telematico Uniemens-Cig: ") + e.what());
    }
}

bool ucUniemensCig::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    const Qt::KeyboardModifiers tasti =
        modificatori & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (codiceTasto == 120 && tasti == Qt::ShiftModifier) {
        cmdInvioTelematico_Click();
        return false;
    }
    return BrowseSection::tastoSu(codiceTasto, modificatori);
}

}  // namespace kal::desk::editor
