#include "filing_desk/editor/sezioni/uc_enp_retributivi.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

// The row's inputs, at their places in the control array.
std::vector<DialogoRiga::Campo> campiRiga() {
    return {{"Tipo retribuzione", "EXE_CODICE", 0},
            {"Data inizio", "EXE_INIZIO", 4},
            {"Data fine", "EXE_FINE", 5},
            {"Numero giorni lavorati", "EXE_GIORNI", 6},
            {"Importo retribuzione", "EXE_IMPONIBILE", 8},
            {"Contributo normale", "EXE_CONBASE", 11},
            {"Contributo aggiuntivo", "EXE_CONAGG", 10},
            {"Contributo solidariet\xE0", "EXE_CONSOL", 12},
            {"Trattenute pensioni", "EXE_TRATPENS", 13},
            // The row's contribution kind, which the payroll fills with the same codes.
            {"Tipo rapporto", "EXE_TIPO_CONTRIBUZIONE", 3},
            {"Retribuzione precedente", "ENR_RETRPREC", 15},
            {"Giorni fascia", "ENR_GGFASCIA", 16},
            {"Codice brano", "ENR_CODBRANO", 14}};
}

// The rows repeat the worker-month's key; the last part is the row's progressive.
ArchivioRighe righeEnpals() {
    ArchivioRighe a;
    a.archivio = "exenpdet";
    a.layout = 24;
    a.chiave = {{"EXE_ANNO", "MTANNO"},
                {"EXE_MESE", "MTMESE"},
                {"EXE_POSIZIONE", "MTMATRINPS"},
                {"EXE_LAVORATORE", "MTCFDIP"},
                {"EXE_PROGRESSIVO", "MTNUMELE"}};
    a.campoProgressivo = "EXE_PROGRESSIVO_2";
    // Listed by start date, end date and progressive.
    a.indice = 1;
    return a;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucEnpRetributivi";
    d.didascalia = "Dati retributivi";
    return d;
}

std::vector<ElencoRighe> elenchi() {
    ElencoRighe e;
    e.didascalia = "Dati retributivi";
    e.colonne = {{"TR", "EXE_CODICE"},
                 {"Data inizio", "EXE_INIZIO"},
                 {"Data fine", "EXE_FINE"},
                 {"GG", "EXE_GIORNI"},
                 {"Imp.retribuz.", "EXE_IMPONIBILE"},
                 {"Base", "EXE_CONBASE"},
                 {"Aggiuntiva", "EXE_CONAGG"},
                 {"Solidariet\xE0", "EXE_CONSOL"},
                 {"Tratt.pens.", "EXE_TRATPENS"}};
    e.dialogo = [](BrowseSection& s) -> std::unique_ptr<DialogoRiga> {
        auto d = std::make_unique<frmInsModDatRetExEnp>();
        d->RecordDenuncia(s.IUCGest_Record());
        return d;
    };
    return {std::move(e)};
}

// The input kind of a date.
constexpr int TIPO_DATA = ui::KalInput::TIPO_DATA;

// The four amounts summed, in the order of their displays.
constexpr const char* IMPORTI[] = {"EXE_CONBASE", "EXE_CONAGG", "EXE_CONSOL", "EXE_TRATPENS"};

}  // namespace

void sbCaricaVistaTipoRapporto(ui::VistaStatica& lista) {
    lista.ImpostaTitolo("Tipo rapporto");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    for (const char* riga :
         {"1|Rapporto di lavoro subordinato a tempo indeterminato",
          "2|Rapporto di lavoro subordinato a tempo determinato", "3|Lavoro a progetto",
          "4|Associato in partecipazione", "5|Lavoratore autonomo",
          "6|Socio di cooperativa autonomo",
          "7|Socio di cooperativa lavoratore subordinato a tempo indeterminato",
          "8|Socio di cooperativa lavoratore subordinato a tempo determinato",
          "9|Lavoratori in esodo ex art. 4 L. 92/2012 (codice utilizzabile nelle\r\n"
          "denunce inviate a partire dal 1/12/2013)",
          "0|Altri rapporti di lavoro subordinato a tempo determinato"})
        lista.AggiungiRiga(riga, 1, opzione);
}

frmInsModDatRetExEnp::frmInsModDatRetExEnp() : DialogoRiga("Dati retributivi", campiRiga()) {
    setObjectName("frmInsModDatRetExEnp");
    // The period is typed as dates and the days as a number: as plain text a date was refused.
    for (int i : {4, 5})
        KalInput(i)->KalTipo(TIPO_DATA);
    KalInput(6)->KalTipo(1);
    KalInput(6)->KalLenL(2);
    KalInput(16)->KalTipo(1);
    KalInput(16)->KalLenL(3);
    KalInput(14)->KalLenL(12);
    for (int i : {8, 11, 10, 12, 13, 15}) {
        KalInput(i)->KalTipo(7);
        KalInput(i)->KalLenL(9);
    }
    ui::KalInput* tipo = KalInput(3);
    tipo->KalLenL(1);
    tipo->KalAzioni("F5;Lista per codice;F5;True|");
    descrizioneTipoRapporto_ = new QLabel(this);
    descrizioneTipoRapporto_->setObjectName("KalLabel");
    descrizioneTipoRapporto_->setProperty("Index", 3);
    descrizioneTipoRapporto_->setWordWrap(true);
    int riga = 0;
    QFormLayout::ItemRole ruolo{};
    Modulo()->getWidgetPosition(tipo, &riga, &ruolo);
    Modulo()->insertRow(riga + 1, QString(), descrizioneTipoRapporto_);
    connect(tipo, &ui::KalInput::KalChange, this, [this] { sbAggiornaDescrizioni(); });
    connect(tipo, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaTipoRapporto();
    });
}

frmInsModDatRetExEnp::~frmInsModDatRetExEnp() = default;

void frmInsModDatRetExEnp::sbAggiornaDescrizioni() {
    descrizioneTipoRapporto_->clear();
    const toolbox::RecordField* f =
        Record() != nullptr ? Record()->Campo("EXE_TIPO_CONTRIBUZIONE") : nullptr;
    if (f == nullptr) return;
    ui::VistaStatica lista;
    sbCaricaVistaTipoRapporto(lista);
    std::string descrizione;
    if (lista.CercaCodice(f->Valore(), descrizione))
        descrizioneTipoRapporto_->setText(ui::daAnsi(descrizione));
}

void frmInsModDatRetExEnp::sbListaTipoRapporto() {
    scegliCodiceNellInput(KalInput(3), [](std::string& codice) {
        ui::VistaStatica lista;
        sbCaricaVistaTipoRapporto(lista);
        std::string descrizione;
        return lista.Mostra(codice, descrizione) ? 0 : 1;
    });
    sbAggiornaDescrizioni();
}

void frmInsModDatRetExEnp::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    auto difetto = [&](int livello, const char* testo, int input) {
        log.Aggiungi(livello, testo);
        if (primo == nullptr) primo = KalInput(input);
    };
    auto vuoto = [&r](const char* campo) { return r.Campo(campo)->Vuoto(); };
    ui::VistaStatica tipi;
    sbCaricaVistaTipoRapporto(tipi);
    if (!vuoto("EXE_TIPO_CONTRIBUZIONE") &&
        !tipi.ContieneCodice(r.Campo("EXE_TIPO_CONTRIBUZIONE")->Valore()))
        difetto(2, "Tipo rapporto: valore non valido", 3);
    if (!vuoto("ENR_RETRPREC") && !vuoto("ENR_GGFASCIA"))
        difetto(2,
                "Retribuzione precedente/Giorni fascia: la compilazione dei due campi \xE8 "
                "alternativa fra di loro",
                15);
    if (vuoto("EXE_CODICE")) difetto(1, "Tipo retribuzione: campo obbligatorio", 0);
    if (vuoto("EXE_INIZIO")) difetto(1, "Data inizio: campo obbligatorio", 4);
    if (vuoto("EXE_FINE")) difetto(1, "Data fine: campo obbligatorio", 5);
    if (vuoto("EXE_GIORNI")) difetto(1, "Numero giorni lavorati: campo obbligatorio", 6);
    if (vuoto("EXE_TIPO_CONTRIBUZIONE")) difetto(1, "Tipo rapporto: campo obbligatorio", 3);
}

ucEnpRetributivi::ucEnpRetributivi() : BrowseSection(definizione(), righeEnpals(), elenchi()) {
    auto* riquadro = new QGroupBox(this);
    auto* griglia = new QGridLayout(riquadro);
    griglia->addWidget(new QLabel(QStringLiteral("Totali"), riquadro), 0, 0);
    griglia->addWidget(new QLabel(QStringLiteral("Contributo totale"), riquadro), 1, 0);
    for (std::size_t i = 0; i < totali_.size(); ++i) {
        auto* d = new ui::KalDisplay(riquadro);
        d->setObjectName("KalDisplay");
        d->Index(static_cast<int>(i));
        // The total contribution stands under the pensioner deductions.
        if (i < 4)
            griglia->addWidget(d, 0, static_cast<int>(i) + 1);
        else
            griglia->addWidget(d, 1, 4);
        totali_[i] = d;
    }
    Colonna()->addWidget(riquadro);
    KalListView& lista = *Elenco(0).lista;
    lista.ListLoaded = [this, caricata = lista.ListLoaded](int righe) {
        if (caricata) caricata(righe);
        sbRicalcolaTotali();
    };
}

void ucEnpRetributivi::sbRicalcolaTotali() {
    const KalListView& lista = *Elenco(0).lista;
    std::unique_ptr<toolbox::AISRecord> totali =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(24) : nullptr;
    std::array<core::Dec, 5> somme{};
    for (int r = 1; totali != nullptr && r <= lista.RowCount(); ++r) {
        totali->ImpostaBuffer(lista.BufferRiga(r));
        for (std::size_t i = 0; i < 4; ++i) {
            const toolbox::RecordField* f = totali->Campo(IMPORTI[i]);
            const core::Dec importo = f != nullptr ? f->Decimale() : core::Dec();
            somme[i] += importo;
            somme[4] += importo;
        }
    }
    // No row: the totals are blank, not zero.
    const bool vuoti = totali == nullptr || lista.RowCount() == 0;
    for (std::size_t i = 0; i < totali_.size(); ++i)
        totali_[i]->setText(vuoti ? QString() : ui::daAnsi(somme[i].testo(2)));
}

}  // namespace kal::desk::editor
