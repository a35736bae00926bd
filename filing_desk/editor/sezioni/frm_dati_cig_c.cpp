#include "filing_desk/editor/sezioni/frm_dati_cig_c.hpp"

#include <QFormLayout>
#include <QLabel>

#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

std::string numeroSettimana(int n) {
    return "TRPROSET" + std::to_string(n);
}
std::string copertura(int n) {
    return "TRTIPCOP" + std::to_string(n);
}
std::string primoEvento(int n) {
    return "TRCODEVE" + std::to_string(n) + "_1";
}
std::string eventoAccredito(int n) {
    return "TRACCEVE" + std::to_string(n);
}
std::string differenza(int n) {
    return "TRACCDIF" + std::to_string(n);
}

// The lists of the grids' combo cells: the week's coverage, its first event, and the event of a
// credit difference (there no "CGO+CGS").
constexpr const char* COPERTURE = "1- Totalmente non retribuita;1|2 - Parzialmente retribuita ;2|";
constexpr const char* EVENTI = "1 - CGO;CGO|2 - CGS;CGS|3 - CGO+CGS;COS|4 - CGD;CGD|5 - SOL;SOL|";
constexpr const char* EVENTI_ACCREDITO = "1 - CGO;CGO|2 - CGS;CGS|4 - CGD;CGD|5 - SOL;SOL|";

bool pieno(const toolbox::AISRecord& r, const std::string& campo) {
    const toolbox::RecordField* f = r.Campo(campo);
    return f != nullptr && !f->Vuoto();
}

void copia(toolbox::AISRecord& r, const std::string& da, const std::string& a) {
    r.Campo(a)->ImpostaValore(r.Campo(da)->Valore());
}

void abilitaCella(ui::KalSpread& griglia, int riga, int colonna, bool abilitata) {
    QTableWidgetItem* e = griglia.item(riga - 1, colonna - 1);
    if (e == nullptr) return;
    e->setFlags(abilitata ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                          : Qt::NoItemFlags);
}

}  // namespace

frmDatiCIG_C::frmDatiCIG_C()
    : DialogoRiga("Dati CIG pregressa", {{"Anno", "TRCANNO", 25},
                                         {"Qualifica1", "TRCINQQUA1", 3},
                                         {"Qualifica2", "TRCINQQUA2", 1},
                                         {"Qualifica3", "TRCINQQUA3", 2},
                                         {"Tipo contribuzione", "TRCINQTIPCON", 4},
                                         {"Matricola INPS", "TRCINQMATR", 6}}) {
    setObjectName("frmDatiCIG_C");
    KalInput(25)->KalTipo(1);
    KalInput(25)->KalLenL(4);
    for (int i : {3, 1, 2})
        KalInput(i)->KalLenL(1);
    KalInput(4)->KalLenL(2);
    KalInput(6)->KalLenL(10);
    for (int i : {3, 1, 2, 4})
        KalInput(i)->KalAzioni("F5;Lista per codice;F5;True|");
    KalInput(6)->KalAzioni("F5;Lista;F5;True|");
    for (const auto& [indice, vista] :
         {std::pair{3, "unitquv1"}, {1, "unitquv2"}, {2, "unitquv3"}, {4, "unicldv1"}}) {
        ui::KalInput* in = KalInput(indice);
        connect(in, &ui::KalInput::KalAzione, this,
                [in, v = std::string(vista)](int, const QString&) {
                    scegliCodiceNellInput(
                        in, [&v](std::string& codice) { return fnScegliCodiceTabella(v, codice); });
                });
    }
    connect(KalInput(6), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        scegliCodiceNellInput(KalInput(6), [this](std::string& matricola) {
            return fnScegliPosizioneInps(CodiceAzienda(), matricola);
        });
    });

    QFormLayout* modulo = Modulo();
    int riga = 0;
    QFormLayout::ItemRole ruolo{};
    modulo->getWidgetPosition(KalInput(25), &riga, &ruolo);
    mese_ = new ui::KalCombo(this);
    mese_->setObjectName("KalCombo");
    mese_->Index(0);
    mese_->KalMacro("TRCMESE");
    mese_->ElencoVoci(
        "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
        "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
        "12 - Dicembre;12|");
    modulo->insertRow(riga + 1, "Mese", mese_);
    AggiungiControllo(mese_);
    auto* inquadramento = new QLabel("<b>Inquadramento</b>", this);
    inquadramento->setObjectName("Cornice");
    modulo->insertRow(riga + 2, inquadramento);
    tipoLavoratore_ = new ui::KalCombo(this);
    tipoLavoratore_->setObjectName("KalCombo");
    tipoLavoratore_->Index(1);
    tipoLavoratore_->KalMacro("TRCTIPLAV");
    tipoLavoratore_->ElencoVoci("1 - M;M |2 - PM;PM|3 - Zero;0 |4 - M1;M1|5 - PB;PB|");
    modulo->insertRow(riga + 3, "Tipo lavoratore", tipoLavoratore_);
    AggiungiControllo(tipoLavoratore_);

    settimane_ = new ui::KalSpread(this);
    settimane_->setObjectName("KalSpread");
    for (int n = 1; n <= SETTIMANE; ++n) {
        settimane_->DefinisciCella(1, n, {"KalInput", numeroSettimana(n), {{"KalHelp", "7"}}});
        settimane_->DefinisciCella(2, n, {"KalCombo", copertura(n), {{"KalList", COPERTURE}}});
        settimane_->DefinisciCella(3, n, {"KalCombo", primoEvento(n), {{"KalList", EVENTI}}});
    }
    settimane_->setHorizontalHeaderLabels({"N.", "Tipo copertura", "Codice evento"});
    modulo->addRow("Settimana", settimane_);
    accredito_ = new ui::KalSpread(this);
    accredito_->setObjectName("KalSpread");
    for (int n = 1; n <= RIGHE_ACCREDITO; ++n) {
        accredito_->DefinisciCella(
            1, n, {"KalCombo", eventoAccredito(n), {{"KalList", EVENTI_ACCREDITO}}});
        accredito_->DefinisciCella(2, n, {"KalInput", differenza(n), {{"KalHelp", "6"}}});
    }
    accredito_->setHorizontalHeaderLabels({"Codice evento", "Differenza"});
    modulo->addRow("Differenza accredito", accredito_);
    modulo->addRow(new QLabel("1 = Totalmente non retribuita", this));
    modulo->addRow(new QLabel("2 = Parzialmente retribuita", this));
    connect(settimane_, &ui::KalSpread::KalChange, this, [this](int, int r) {
        sbCompattaSettimane(r);
        mostraGriglia(*settimane_);
        sbAbilitaRigheSettimane();
    });
    connect(accredito_, &ui::KalSpread::KalChange, this, [this](int, int r) {
        sbCompattaAccredito(r);
        mostraGriglia(*accredito_);
        sbAbilitaRigheAccredito();
    });
}

frmDatiCIG_C::~frmDatiCIG_C() {
    settimane_->Aggancia(nullptr);
    accredito_->Aggancia(nullptr);
}

void frmDatiCIG_C::sbPrimaDelCollegamento() {
    // The grids show the record's fields from the start: their enabling works on their cells.
    settimane_->Aggancia(Record());
    accredito_->Aggancia(Record());
}

void frmDatiCIG_C::sbAbilitaCampi() {
    sbAbilitaRigheSettimane();
    sbAbilitaRigheAccredito();
}

void frmDatiCIG_C::mostraGriglia(ui::KalSpread& griglia) const {
    // The cells show the fields again in place: the cell being edited stays where it is.
    const bool prima = griglia.blockSignals(true);
    for (int r = 1; r <= griglia.NumRows(); ++r)
        for (int c = 1; c <= griglia.NumCols(r); ++c)
            if (QTableWidgetItem* e = griglia.item(r - 1, c - 1)) {
                // A list cell shows its item's caption, the others the field's text.
                const ui::CellaSpread& cella = *griglia.FieldFromCoords(c, r);
                e->setText(
                    ui::daAnsi(ui::KalSpread::TestoCella(cella, *Record()->Campo(cella.KalMacro))));
            }
    griglia.blockSignals(prima);
}

void frmDatiCIG_C::sbAbilitaRigheSettimane() {
    const toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    for (int n = 1; n <= SETTIMANE; ++n) {
        const bool numerata = pieno(*r, numeroSettimana(n));
        abilitaCella(*settimane_, n, 2, numerata);
        abilitaCella(*settimane_, n, 3, numerata);
        if (n < SETTIMANE) abilitaCella(*settimane_, n + 1, 1, numerata);
    }
    abilitaCella(*settimane_, 1, 1, true);
}

void frmDatiCIG_C::sbAbilitaRigheAccredito() {
    const toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    for (int n = 1; n <= RIGHE_ACCREDITO; ++n) {
        abilitaCella(*accredito_, n, 2, pieno(*r, eventoAccredito(n)));
        if (n == 1) abilitaCella(*accredito_, 2, 1, pieno(*r, eventoAccredito(1)));
    }
}

void frmDatiCIG_C::sbCompattaSettimane(int riga) {
    toolbox::AISRecord& r = *Record();
    if (riga < 1 || riga > SETTIMANE || pieno(r, numeroSettimana(riga))) return;
    for (int k = riga; k < SETTIMANE; ++k) {
        copia(r, numeroSettimana(k + 1), numeroSettimana(k));
        copia(r, copertura(k + 1), copertura(k));
        copia(r, primoEvento(k + 1), primoEvento(k));
    }
    for (const std::string& campo :
         {numeroSettimana(SETTIMANE), copertura(SETTIMANE), primoEvento(SETTIMANE)})
        r.Campo(campo)->Svuota();
}

void frmDatiCIG_C::sbCompattaAccredito(int riga) {
    toolbox::AISRecord& r = *Record();
    if (riga < 1 || riga > RIGHE_ACCREDITO || pieno(r, eventoAccredito(riga))) return;
    for (int k = riga; k < RIGHE_ACCREDITO; ++k) {
        copia(r, eventoAccredito(k + 1), eventoAccredito(k));
        copia(r, differenza(k + 1), differenza(k));
    }
    r.Campo(eventoAccredito(RIGHE_ACCREDITO))->Svuota();
    r.Campo(differenza(RIGHE_ACCREDITO))->Svuota();
}

void frmDatiCIG_C::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    auto segna = [&](const std::string& testo, ui::KalInput* in) {
        log.Aggiungi(2, testo);
        if (primo == nullptr) primo = in;
    };
    if (!pieno(r, "TRCANNO")) segna("Anno: campo obbligatorio", KalInput(25));
    const std::pair<const char*, const char*> qualifiche[] = {
        {"TRCINQQUA1", "A"}, {"TRCINQQUA2", "B"}, {"TRCINQQUA3", "C"}};
    const int input[] = {3, 1, 2};
    for (int q = 0; q < 3; ++q) {
        const std::string codice = r.Campo(qualifiche[q].first)->Valore();
        if (!codice.empty() && !fnEsisteQualifica(qualifiche[q].second, codice))
            segna("Qualifica" + std::to_string(q + 1) + ": valore non valido", KalInput(input[q]));
    }
    const std::string contribuzione = r.Campo("TRCINQTIPCON")->Valore();
    if (!contribuzione.empty() && !fnEsisteCodiceTabcld(contribuzione))
        segna("Tipo contribuzione: valore non valido", KalInput(4));
    // The weeks in increasing order of their numbers, each with its coverage; the first faulty
    // week's cell takes the focus when no input before it failed.
    int cellaRiga = 0, cellaColonna = 0;
    for (int n = 1; n <= SETTIMANE; ++n) {
        const bool numerata = pieno(r, numeroSettimana(n));
        if (n >= 2 && numerata &&
            r.Campo(numeroSettimana(n))->Intero() <= r.Campo(numeroSettimana(n - 1))->Intero()) {
            log.Aggiungi(2, "N. (settimana " + std::to_string(n) +
                                "): non pu\xF2 essere minore/uguale di quelli precedenti");
            if (cellaRiga == 0) cellaRiga = n, cellaColonna = 1;
        }
        if (numerata && !pieno(r, copertura(n))) {
            log.Aggiungi(
                2, "Tipo copertura (settimana " + std::to_string(n) + "): campo obbligatorio");
            if (cellaRiga == 0) cellaRiga = n, cellaColonna = 2;
        }
    }
    if (primo == nullptr && cellaRiga > 0) {
        settimane_->setFocus();
        const QTableWidgetItem* e = settimane_->item(cellaRiga - 1, cellaColonna - 1);
        if (e != nullptr && (e->flags() & Qt::ItemIsEnabled))
            settimane_->setCurrentCell(cellaRiga - 1, cellaColonna - 1);
    }
}

}  // namespace kal::desk::editor
