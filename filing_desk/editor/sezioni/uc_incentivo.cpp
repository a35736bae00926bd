#include "filing_desk/editor/sezioni/uc_incentivo.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <span>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/periodi_esposizione.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_incentivo.hpp"
#include "filing_desk/editor/sezioni/griglia_mesi_esonero.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* MACRO_INCENTIVI = "TRVINCTIP|TRVINCIMPTOT";
// Pixels to twips, at the 96 dots an inch the forms are laid out for.
constexpr int32_t TWIP_PER_PIXEL = 15;
// The gap between the company-contribution detail button and the editor's button beside it.
constexpr int32_t DISTANZA_PULSANTE_INFO = 120;

// The design captions of the exemption amounts, rows 1 to 6.
constexpr const char* RIGHE_IMPORTI[] = {"Importo teorico",   "Contributi azienda",
                                         "Importo esonero",   "Eccedenza",
                                         "Ecced.complessiva", "Contrib. add. soggetto"};
constexpr const char* DETTAGLIO_CONTRIBUTI = "Dettaglio contributi azienda mese corrente";
constexpr const char* ETICHETTA_CODICE = "Incentivo corrisposto cod. TRIE";
constexpr const char* ETICHETTA_RECUPERO = "Incentivo corrisposto cod. L700";
constexpr const char* ETICHETTE_PROGRESSIVI[] = {"Importo teorico", "Contributi azienda",
                                                 ETICHETTA_CODICE, ETICHETTA_RECUPERO};
constexpr const char* CAMPI_PROGRESSIVI[] = {"TRESO190TEO_C", "TRESO190AZI_C", "TRESO190TRIE_C",
                                             "TRESO190L700_C"};
// The month's amounts, rows 1 to 6 of the column "Corrente".
constexpr const char* CAMPI_CORRENTE[] = {"TRESO190TEO", "TRESO190AZI",  "TRESO190ESO",
                                          "TRESO190ECC", "TRESO190COMP", "TRESO190ASPI"};
// The grid of the month's amounts: 7 rows, 8 columns, the amounts in column 8.
constexpr int RIGHE_CORRENTE = 7;
constexpr int COLONNA_CORRENTE = 8;
// The row of the additional contribution in both grids.
constexpr int RIGA_CONTRIBUTO_AGGIUNTIVO = 6;
// An amount cell or input: at most 9 digits, shown with the cents the computation keeps.
constexpr int CIFRE_IMPORTO = 9;
// The caption of the code label of the exemptions that pair GECO with a code of their own.
constexpr const char* DIDASCALIA_GECO = "Incent.corrisp.cod. GECO/";

// How a label takes the code of an exemption type: its design caption; the code put in place of
// the design's code; the first of two codes the list holds, both when it holds neither; the
// code only when the list holds it (otherwise the label stays as it is); the whole caption
// "GECO/" and the first of two codes held, both when neither is.
enum class Forma { Progetto, Codice, Alternativa, SePresente, ConGeco };

struct RegolaEtichetta {
    Forma forma;
    const char* primo = "";
    const char* secondo = "";
};

// The code label by exemption type (one type, or two that share the rule); the types missing
// from it leave the label as it is.
struct TipoEtichetta {
    std::array<int, 2> tipi;
    RegolaEtichetta regola;
};
const TipoEtichetta CODICI[] = {
    {{0, 1}, {Forma::Progetto}},
    {{3, 3}, {Forma::Alternativa, "BSUD", "D367"}},
    {{4, 4}, {Forma::Alternativa, "OCGI", "D394"}},
    {{5, 5}, {Forma::Codice, "BASL"}},
    {{7, 7}, {Forma::Codice, "GECO"}},
    {{8, 8}, {Forma::Codice, "GAPP"}},
    {{9, 9}, {Forma::Codice, "GALT"}},
    {{10, 10}, {Forma::Alternativa, "NEET", "DION"}},
    {{11, 11}, {Forma::ConGeco, "IONC", "NETC"}},
    {{12, 12}, {Forma::Alternativa, "OMEZ", "DEMO"}},
    {{13, 13}, {Forma::ConGeco, "MEZC", "IOMC"}},
    {{14, 14}, {Forma::Alternativa, "NE19", "NEDE"}},
    {{15, 15}, {Forma::ConGeco, "NEGE", "NEC9"}},
    {{16, 16}, {Forma::Alternativa, "IOSS", "ISOD"}},
    {{18, 18}, {Forma::Alternativa, "RDCP", "RDCD"}},
    {{19, 19}, {Forma::SePresente, "DOVI"}},
    {{20, 21}, {Forma::SePresente, "BADR"}},
    {{22, 22}, {Forma::Alternativa, "IOLA", "ILAV"}},
    {{23, 23}, {Forma::ConGeco, "IOLC", "ILAC"}},
    {{25, 25}, {Forma::SePresente, "IREC"}},
    {{26, 26}, {Forma::SePresente, "IRST"}},
    {{27, 27}, {Forma::Codice, "DOVI"}},
    {{28, 28}, {Forma::Codice, "RIOC"}},
    {{29, 30}, {Forma::Codice, "INDO"}},
    {{31, 31}, {Forma::Codice, "GI36"}},
    {{32, 32}, {Forma::Codice, "GI48"}},
    {{33, 34}, {Forma::Codice, "TURI"}},
    {{35, 35}, {Forma::Codice, "ESWB"}},
    {{36, 36}, {Forma::Codice, "RDCM"}},
    {{37, 37}, {Forma::Codice, "ESCA"}},
    {{38, 39}, {Forma::Codice, "ED23"}},
    {{40, 40}, {Forma::Codice, "EG36"}},
    {{41, 41}, {Forma::Codice, "EG48"}},
};
// The recovery label of the types that keep a recovery code.
const TipoEtichetta RECUPERI[] = {
    {{0, 1}, {Forma::Progetto}},
    {{3, 3}, {Forma::Alternativa, "L704", "L705"}},
    {{4, 4}, {Forma::Alternativa, "L706", "L708"}},
    {{5, 5}, {Forma::Codice, "L709"}},
};

const RegolaEtichetta* fnRegola(std::span<const TipoEtichetta> tabella, int tipo) {
    for (const TipoEtichetta& t : tabella)
        if (t.tipi[0] == tipo || t.tipi[1] == tipo) return &t.regola;
    return nullptr;
}

bool fra(int tipo, std::initializer_list<int> tipi) {
    return std::find(tipi.begin(), tipi.end(), tipo) != tipi.end();
}

// The exemptions without a recovery code of their own: 7 to 16, 18 to 23, 25 to 41.
bool fnSenzaRecupero(int tipo) {
    return (tipo >= 7 && tipo <= 16) || (tipo >= 18 && tipo <= 23) || (tipo >= 25 && tipo <= 41);
}

QString conCodice(const char* progetto, const char* segnaposto, const std::string& codice) {
    return ui::daAnsi(progetto).replace(QLatin1String(segnaposto), ui::daAnsi(codice));
}

DefinizioneSezione fnDefinizioneIncentivo() {
    DefinizioneSezione d;
    d.classe = "ucIncentivo";
    d.didascalia = "Incentivo";
    d.riquadri = {"Esoneri e incentivi vari", "Progressivi"};
    d.proprieta = {"RecordMTele", "RecordTelR2"};
    return d;
}

ElencoRighe fnElencoIncentivi() {
    ElencoRighe e;
    e.didascalia = "Incentivo";
    // Assigned as one character: optimised builds warn, wrongly, of an overlap on the literal.
    e.lettera.assign(1, 'V');
    e.colonne = {{"Tipo", "TRVINCTIP"},
                 {"Ente", "TRVINCCODENT"},
                 {"Corrente", "TRVINCIMPCOR"},
                 {"Arretrato", "TRVINCIMPARR"}};
    e.dialogo = [](BrowseSection&) -> std::unique_ptr<DialogoRiga> {
        return std::make_unique<frmInsModIncentivo>();
    };
    e.macroQuadratura = MACRO_INCENTIVI;
    return e;
}

}  // namespace

PosizioneAccantoAlPulsante fnPosizioneAccantoAlPulsante(int32_t left, int32_t width, int32_t top) {
    return {top, left + width + DISTANZA_PULSANTE_INFO};
}

ucIncentivo::ucIncentivo()
    : BrowseSection(fnDefinizioneIncentivo(), fnRigheVociMese(), {fnElencoIncentivi()}) {
    auto* importi = static_cast<QFormLayout*>(Riquadro(0)->layout());
    importi->addRow(new QLabel("Mese corrente", Riquadro(0)));
    for (std::size_t n = 0; n < righeImporti_.size(); ++n) {
        righeImporti_[n] = new QLabel(ui::daAnsi(RIGHE_IMPORTI[n]), Riquadro(0));
        righeImporti_[n]->setObjectName(QString("lblImporto%1").arg(n + 1));
        importi->addRow(righeImporti_[n]);
    }
    grdCorrente_ = new ui::KalSpread(Riquadro(0));
    grdCorrente_->setObjectName("grdCorrente");
    for (int r = 1; r <= RIGHE_CORRENTE; ++r)
        for (int c = 1; c <= COLONNA_CORRENTE; ++c) {
            ui::CellaSpread cella;
            if (c == COLONNA_CORRENTE && r <= RIGHE_MESI_ESONERO) {
                cella.KalMacro = CAMPI_CORRENTE[r - 1];
                cella.proprieta["KalTipo"] = "7";
                cella.proprieta["KalHelp"] = AIUTI_RIGHE_ESONERO[r - 1];
            }
            grdCorrente_->DefinisciCella(c, r, std::move(cella));
        }
    for (int c = 1; c <= COLONNA_CORRENTE; ++c)
        grdCorrente_->setHorizontalHeaderItem(
            c - 1, new QTableWidgetItem(c == COLONNA_CORRENTE ? "Corrente" : ""));
    importi->addRow(grdCorrente_);
    importi->addRow(new QLabel("Arretrato", Riquadro(0)));
    grdMesi_ = new ui::KalSpread(Riquadro(0));
    grdMesi_->setObjectName("grdMesi");
    sbCreaGrigliaMesi(*grdMesi_);
    importi->addRow(grdMesi_);
    connect(grdMesi_, &ui::KalSpread::KalChange, this,
            [this](int colonna, int riga) { sbCellaMeseCambiata(colonna, riga); });
    cmdDettaglio_ = new QPushButton(ui::daAnsi(DETTAGLIO_CONTRIBUTI), Riquadro(0));
    cmdDettaglio_->setObjectName("cmdDettaglio");
    importi->addRow(cmdDettaglio_);
    connect(cmdDettaglio_, &QPushButton::clicked, this, [this] { sbApriDettaglioContributi(); });

    auto* progressivi = static_cast<QFormLayout*>(Riquadro(1)->layout());
    for (std::size_t n = 0; n < progressivi_.size(); ++n) {
        progressivi_[n] = new QLabel(ui::daAnsi(ETICHETTE_PROGRESSIVI[n]), Riquadro(1));
        progressivi_[n]->setObjectName(QString("lblProgressivo%1").arg(n + 1));
        auto* in = new ui::KalInput(Riquadro(1));
        in->setObjectName("KalInput");
        in->Index(static_cast<int>(n));
        in->KalMacro(CAMPI_PROGRESSIVI[n]);
        in->KalTipo(7);
        in->KalLenL(CIFRE_IMPORTO);
        inputProgressivi_[n] = in;
        progressivi->addRow(progressivi_[n], in);
    }

    // "Dettaglio ACAS" beside the list's toolbar, in the frame "Incentivo".
    QWidget* cornice = Elenco(0).barra->parentWidget();
    cmdDettaglioACAS_ = new QPushButton("Dettaglio ACAS", cornice);
    cmdDettaglioACAS_->setObjectName("cmdDettaglioACAS");
    cornice->layout()->addWidget(cmdDettaglioACAS_);
    connect(cmdDettaglioACAS_, &QPushButton::clicked, this,
            [this] { sbApriDettaglioDecontribSud(); });

    // Every load of the list renews the code set.
    Elenco(0).lista->ListLoaded = [this](int) {
        Elenco(0).aggiornaPulsanti();
        sbCaricaCodici();
    };
}

void ucIncentivo::IUCGest_TerminaUSC() {
    codici_.clear();
    BrowseSection::IUCGest_TerminaUSC();
}

void ucIncentivo::IUCGest_sbAttachDetachCtls(bool bAttach) {
    if (bAttach && IUCGest_Record() != nullptr) {
        sbAggiungiMesiDaTeleR2(*IUCGest_Record());
        sbCopiaMesiDaTeleR2(*IUCGest_Record(), recordProprieta("RecordTelR2"));
    }
    BrowseSection::IUCGest_sbAttachDetachCtls(bAttach);
}

void ucIncentivo::IUCGest_Refresh() {
    sbCaricaRighe();
    if (toolbox::AISRecord* r = IUCGest_Record()) {
        const bool cambiato = r->IsChanged();
        sbAggiungiMesiDaTeleR2(*r);
        sbCopiaMesiDaTeleR2(*r, recordProprieta("RecordTelR2"));
        r->IsChanged(cambiato);
    }
    grdCorrente_->Aggiorna();
    grdMesi_->Aggiorna();
    IUCGest_sbAbilitaDisabilitaCampi();
}

ui::KalInput* ucIncentivo::InputProgressivo(int n) const {
    return inputProgressivi_.at(static_cast<std::size_t>(n));
}

void ucIncentivo::sbCellaMeseCambiata(int colonna, int riga) {
    const ui::CellaSpread* cella = grdMesi_->FieldFromCoords(colonna, riga);
    if (cella == nullptr || IUCGest_Record() == nullptr) return;
    const std::string& campo = cella->KalMacro;
    const auto finisce = [&campo](const char* coda) {
        const std::string c(coda);
        return campo.size() >= c.size() && campo.compare(campo.size() - c.size(), c.size(), c) == 0;
    };
    if (!campo.empty() && (finisce("_11") || finisce("_12")))
        sbCopiaMesiInTeleR2(*IUCGest_Record(), recordProprieta("RecordTelR2"));
}

void ucIncentivo::sbAbilitaContributoAggiuntivo(int tipo) {
    // Table of the exemption types: the additional contribution is entered for the incentives
    // of types 3 and 4 (months 1 to 4 only) and for types 20 and 21; the other listed types have
    // none; types without a rule leave the cells as they are.
    std::array<bool, MESI_ESONERO> mesi{};
    bool corrente = false;
    if (fra(tipo, {3, 4})) {
        for (int m = 0; m < 4; ++m)
            mesi[static_cast<std::size_t>(m)] = true;
        corrente = true;
    } else if (fra(tipo, {20, 21})) {
        mesi.fill(true);
        corrente = true;
    } else if (tipo < 0 || tipo > 41 || fra(tipo, {6, 17, 24})) {
        return;
    }
    // A cell whose field the record lacks stays closed.
    const auto legata = [this](int colonna) {
        const ui::CellaSpread* c = grdMesi_->FieldFromCoords(colonna, RIGA_CONTRIBUTO_AGGIUNTIVO);
        return c != nullptr && IUCGest_Record() != nullptr &&
               IUCGest_Record()->Campo(c->KalMacro) != nullptr;
    };
    for (int m = 1; m <= MESI_ESONERO; ++m)
        grdMesi_->AbilitaCella(m, RIGA_CONTRIBUTO_AGGIUNTIVO,
                               mesi[static_cast<std::size_t>(m - 1)] && legata(m));
    grdCorrente_->AbilitaCella(COLONNA_CORRENTE, RIGA_CONTRIBUTO_AGGIUNTIVO, corrente);
}

void ucIncentivo::sbCaricaCodici() {
    codici_.clear();
    KalListView& lista = *Elenco(0).lista;
    const toolbox::AISRecord* riga = lista.Record();
    const toolbox::RecordField* tipo = riga != nullptr ? riga->Campo("TRVINCTIP") : nullptr;
    if (tipo == nullptr) return;
    const auto inizio = static_cast<std::size_t>(tipo->Offset());
    const auto lunghezza = static_cast<std::size_t>(tipo->Lunghezza());
    for (int n = 1; n <= lista.RowCount(); ++n) {
        const std::string& testo = lista.BufferRiga(n);
        if (testo.size() > inizio) codici_.push_back(testo.substr(inizio, lunghezza));
    }
}

bool ucIncentivo::fnCodiceIncentivoPresente(const std::string& codice) const {
    return std::find(codici_.begin(), codici_.end(), codice) != codici_.end();
}

QString ucIncentivo::DidascaliaImporto(int riga) const {
    return righeImporti_.at(static_cast<std::size_t>(riga - 1))->text();
}

QLabel* ucIncentivo::EtichettaProgressivo(int n) const {
    return progressivi_.at(static_cast<std::size_t>(n));
}

std::string ucIncentivo::fnPrimoPresente(const char* primo, const char* secondo) const {
    if (fnCodiceIncentivoPresente(primo)) return primo;
    if (fnCodiceIncentivoPresente(secondo)) return secondo;
    return std::string(primo) + "/" + secondo;
}

void ucIncentivo::sbAbilitaCampiSezione() {
    const int tipo = static_cast<int>(intero("TRTIPOESONERO"));
    if (IUCGest_Record() != nullptr) {
        sbImpostaGrigliaMesi(*grdMesi_, *IUCGest_Record(), static_cast<int16_t>(tipo));
        sbImpostaGrigliaMesiLug22(*grdMesi_, *IUCGest_Record(), static_cast<int16_t>(tipo));
    }
    const bool annuale = fra(tipo, {29, 30, 38, 39});
    const char* teorico = annuale ? "Esonero annuale" : RIGHE_IMPORTI[0];
    righeImporti_[0]->setText(teorico);
    progressivi_[0]->setText(teorico);
    // The company contributions are the total contributions for types 18, 19 and 36.
    const bool totali = fra(tipo, {18, 19, 36});
    const auto contributi = [totali](const char* progetto) {
        QString testo = ui::daAnsi(progetto);
        return totali ? testo.replace("azienda", "totali") : testo;
    };
    righeImporti_[1]->setText(contributi(RIGHE_IMPORTI[1]));
    progressivi_[1]->setText(contributi(RIGHE_IMPORTI[1]));
    cmdDettaglio_->setText(contributi(DETTAGLIO_CONTRIBUTI));
    // Rows 3 and 5 by the exemption's group.
    if (annuale) {
        righeImporti_[2]->setText(RIGHE_IMPORTI[2]);
        righeImporti_[4]->setText("Eson.annuale residuo");
    } else if (fra(tipo, {3, 4})) {
        righeImporti_[2]->setText("Importo incentivo");
    } else if (fra(tipo, {20, 21})) {
        righeImporti_[2]->setText(RIGHE_IMPORTI[2]);
    } else if (tipo >= 0 && tipo <= 41 && !fra(tipo, {6, 17, 24})) {
        righeImporti_[2]->setText(RIGHE_IMPORTI[2]);
        righeImporti_[4]->setText(RIGHE_IMPORTI[4]);
    }
    sbAbilitaContributoAggiuntivo(tipo);
    sbEtichetteCodici(tipo);
    if (fnSenzaRecupero(tipo)) {
        progressivi_[3]->setText(conCodice(ETICHETTA_RECUPERO, "cod. L700", ""));
        inputProgressivi_[3]->setEnabled(false);
    }
    if (IUCGest_Record() != nullptr) sbMostraMesiValorizzati(*grdMesi_, *IUCGest_Record());
    // The South-Italy relief is detailed for declarations up to June 2022.
    const bool acas = !fnIsPeriodoDaLuglio2022(static_cast<int16_t>(intero("TRMESE")),
                                               static_cast<int16_t>(intero("TRANNO")));
    cmdDettaglioACAS_->setVisible(acas);
    cmdDettaglioACAS_->setEnabled(acas);
}

void ucIncentivo::sbEtichetteCodici(int tipo) {
    QLabel* codice = progressivi_[2];
    QLabel* recupero = progressivi_[3];
    if (tipo == 2) {
        // The two- and three-year exemption: agricultural qualifications have codes of their own.
        // Without a qualification code both labels stay as they are.
        toolbox::AISRecord* mtele = recordProprieta("RecordMTele");
        const long qualifica = intero(mtele, "MTDCODQUAL");
        if (qualifica <= 0) return;
        const std::string tipoLavoratore = valore(mtele, "MTDQUAL1");
        const auto agricola = routineEditor().fnEsoneroBiennaleTriennale_CodQualAgricolturaW32;
        const bool agricolo =
            agricola != nullptr &&
            agricola(static_cast<int32_t>(qualifica), nullptr,
                     tipoLavoratore.empty() ? ' ' : tipoLavoratore.front()) != 0;
        codice->setText(conCodice(ETICHETTA_CODICE, "TRIE", agricolo ? "BIAG" : "BIEN"));
        recupero->setText(conCodice(ETICHETTA_RECUPERO, "L700", agricolo ? "L703" : "L702"));
        return;
    }
    const auto applica = [this](QLabel* etichetta, const char* progetto, const char* segnaposto,
                                const RegolaEtichetta& r) {
        switch (r.forma) {
            case Forma::Progetto:
                etichetta->setText(ui::daAnsi(progetto));
                break;
            case Forma::Codice:
                etichetta->setText(conCodice(progetto, segnaposto, r.primo));
                break;
            case Forma::Alternativa:
                etichetta->setText(
                    conCodice(progetto, segnaposto, fnPrimoPresente(r.primo, r.secondo)));
                break;
            case Forma::SePresente:
                if (fnCodiceIncentivoPresente(r.primo))
                    etichetta->setText(conCodice(progetto, segnaposto, r.primo));
                break;
            case Forma::ConGeco:
                etichetta->setText(ui::daAnsi(DIDASCALIA_GECO) +
                                   ui::daAnsi(fnPrimoPresente(r.primo, r.secondo)));
                break;
        }
    };
    if (const RegolaEtichetta* r = fnRegola(CODICI, tipo))
        applica(codice, ETICHETTA_CODICE, "TRIE", *r);
    if (const RegolaEtichetta* r = fnRegola(RECUPERI, tipo))
        applica(recupero, ETICHETTA_RECUPERO, "L700", *r);
}

std::unique_ptr<toolbox::AISRecord> ucIncentivo::fnRigaPerQuadratura(
    int, const toolbox::AISRecord& riga) const {
    // The total lives only in the row object the update reads, appended after the row's own
    // fields in the form of its amounts.
    const toolbox::RecordField* corrente = riga.Campo("TRVINCIMPCOR");
    const toolbox::RecordField* arretrato = riga.Campo("TRVINCIMPARR");
    if (corrente == nullptr || arretrato == nullptr) return nullptr;
    std::unique_ptr<toolbox::AISRecord> copia = fnCopiaRecord(riga);
    if (copia->Campo("TRVINCIMPTOT") == nullptr &&
        !copia->AggiungiCampo("TRVINCIMPTOT", corrente->Tipo(), copia->Lunghezza(),
                              corrente->Lunghezza(), corrente->Cifre(), corrente->Decimali()))
        return nullptr;
    copia->Campo("TRVINCIMPTOT")->ImpostaDecimale(corrente->Decimale() + arretrato->Decimale());
    return copia;
}

void ucIncentivo::sbApriDettaglioContributi() {
    if (IUCGest_Record() == nullptr) return;
    sbApriDettaglioEsonero(*IUCGest_Record(), recordProprieta("RecordTelR2"), codiceAzienda(),
                           IUCGest_HtmlHelp());
}

QWidget* ucIncentivo::cmdDatiRetrInfoAgg_getNewParent() const { return Riquadro(0); }

void ucIncentivo::cmdDatiRetrInfoAgg_getPos(int32_t& lTop, int32_t& lLeft) const {
    const QPoint inizio = cmdDettaglio_->mapTo(Riquadro(0), QPoint(0, 0));
    const PosizioneAccantoAlPulsante p = fnPosizioneAccantoAlPulsante(
        inizio.x() * TWIP_PER_PIXEL, cmdDettaglio_->width() * TWIP_PER_PIXEL,
        inizio.y() * TWIP_PER_PIXEL);
    lTop = p.lTop;
    lLeft = p.lLeft;
}

}  // namespace kal::desk::editor
