#include "filing_desk/editor/sezioni/uc_gestione_cig.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <array>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_cig_dati_aut.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_cigs_dati_stat.hpp"

namespace kal::desk::editor {

namespace {

enum class Dialogo { CausaleImporto, Autorizzazione, DatiStatistici };

struct Lista {
    const char* didascalia;
    const char* lettera;
    const char* macro;
    Dialogo dialogo;
    int32_t mappatura;                 // the DM10 mapping of its causals; 0 none
    const char* tasto;                 // the modifiers of its keys
    std::array<const char*, 3> campi;  // the macro's fields, for the columns
};
// In the order of their places; only the rows with a causal and an amount are posted.
constexpr std::array<Lista, 7> LISTE = {{
    {"CIG ordinaria a debito",
     "P",
     "TRVCODEBCAU|TRVCODEBIMP",
     Dialogo::CausaleImporto,
     116,
     "Ctrl",
     {"TRVCODEBCAU", "TRVCODEBIMP", ""}},
    {"CIG straordinaria a debito",
     "S",
     "TRVCSDEBCAU|TRVCSDEBIMP",
     Dialogo::CausaleImporto,
     118,
     "Ctrl",
     {"TRVCSDEBCAU", "TRVCSDEBIMP", ""}},
    {"Altre casistiche",
     "Q",
     "TRVCOCREACCAU|TRVCOCREACIMP",
     Dialogo::CausaleImporto,
     117,
     "Shift",
     {"TRVCOCREACCAU", "TRVCOCREACIMP", ""}},
    {"Dati autorizzazione",
     "R",
     "TRVCOCREDANUM|TRVCOCREDAORE|TRVCOCREDADEL",
     Dialogo::Autorizzazione,
     0,
     "Ctrl+Shift",
     {"TRVCOCREDANUM", "TRVCOCREDAORE", "TRVCOCREDADEL"}},
    {"Altre casistiche",
     "T",
     "TRVCSCREACCAU|TRVCSCREACIMP",
     Dialogo::CausaleImporto,
     119,
     "Shift",
     {"TRVCSCREACCAU", "TRVCSCREACIMP", ""}},
    {"Dati autorizzazione",
     "U",
     "TRVCSCREDANUM|TRVCSCREDAORE|TRVCSCREDADEL",
     Dialogo::Autorizzazione,
     0,
     "Ctrl+Shift",
     {"TRVCSCREDANUM", "TRVCSCREDAORE", "TRVCSCREDADEL"}},
    {"CIG straordinaria dati statistici",
     "J",
     "TRVCDSCAU|TRVCDSORE|TRVCDSIMP",
     Dialogo::DatiStatistici,
     120,
     "Ctrl",
     {"TRVCDSCAU", "TRVCDSORE", "TRVCDSIMP"}},
}};

// The lists of each tab, top to bottom.
constexpr std::array<std::array<int, 3>, 3> PAGINE = {{
    {ELENCO_CIGO_DEBITO, ELENCO_CIGO_ALTRE, ELENCO_CIGO_AUTORIZZAZIONI},
    {ELENCO_CIGS_DEBITO, ELENCO_CIGS_ALTRE, ELENCO_CIGS_AUTORIZZAZIONI},
    {ELENCO_CIGS_DATI_STATISTICI, -1, -1},
}};

struct Indennita {
    const char* campo;
    const char* etichetta;
    int mappatura;
    int tasto;  // the key with Ctrl
    const char* suggerimento;
};
// The ordinary indemnity (display and detail 0) on the first tab, the extraordinary on the
// second.
constexpr std::array<Indennita, 2> INDENNITA = {{
    {"TRCIGOCREIND", "Indennit\xE0 ordinaria", 132, 112, "Dettaglio (Ctrl+F1)"},
    {"TRCIGSCREIND", "Indennit\xE0 straordinaria", 133, 113, "Dettaglio (Ctrl+F2)"},
}};

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucGestioneCIG";
    d.didascalia = "Gestione CIG";
    d.riquadri = {"", ""};
    d.proprieta = {"RecordMTele"};
    for (std::size_t n = 0; n < INDENNITA.size(); ++n) {
        ControlloDati c;
        c.tipo = ControlloDati::Tipo::Display;
        c.indice = static_cast<int>(n);
        c.campo = INDENNITA[n].campo;
        c.etichetta = INDENNITA[n].etichetta;
        c.riquadro = static_cast<int>(n);
        c.mappatura = INDENNITA[n].mappatura;
        d.controlli.push_back(c);
    }
    return d;
}

std::vector<KalListView::Colonna> colonne(const Lista& l) {
    switch (l.dialogo) {
        case Dialogo::CausaleImporto:
            return {{"Causale", l.campi[0]}, {"Importo", l.campi[1]}};
        case Dialogo::Autorizzazione:
            // The date is edited in the row's dialog only.
            return {{"Num. autorizzazione", l.campi[0]}, {"Num. ore", l.campi[1]}};
        case Dialogo::DatiStatistici:
            break;
    }
    return {{"Causale", l.campi[0]}, {"Numero ore", l.campi[1]}, {"Imponibile", l.campi[2]}};
}

std::unique_ptr<DialogoRiga> dialogo(const Lista& l, BrowseSection& sezione) {
    switch (l.dialogo) {
        case Dialogo::CausaleImporto:
            return std::make_unique<frmInsModProspCauImp>(l.didascalia, l.macro,
                                                                 l.mappatura);
        case Dialogo::Autorizzazione: {
            auto d = std::make_unique<frmCIGDatiAut>();
            // The detail window of the additional contribution reads through them.
            d->ChildApp(sezione.IUCGest_ClsChildApp());
            d->Pds(sezione.IUCGest_myPds());
            d->MacroCampi(l.macro);
            d->setWindowTitle(QString::fromLatin1(l.didascalia));
            return d;
        }
        case Dialogo::DatiStatistici:
            break;
    }
    auto d = std::make_unique<frmInsModCIGSDatiStat>();
    d->MacroCampi(l.macro);
    d->setWindowTitle(QString::fromLatin1(l.didascalia));
    return d;
}

std::vector<ElencoRighe> elenchi() {
    std::vector<ElencoRighe> v;
    for (const Lista& l : LISTE) {
        ElencoRighe e;
        e.didascalia = l.didascalia;
        e.lettera = l.lettera;
        e.colonne = colonne(l);
        e.dialogo = [l](BrowseSection& sezione) { return dialogo(l, sezione); };
        if (l.dialogo == Dialogo::CausaleImporto) e.macroQuadratura = l.macro;
        e.selezione = SelezioneDopo::Segue;
        v.push_back(std::move(e));
    }
    return v;
}

}  // namespace

ucGestioneCIG::ucGestioneCIG() : BrowseSection(definizione(), fnRigheVociMese(), elenchi()) {
    QTabWidget* schede = creaSchede({"&Ordinaria", "Straordi&naria", " Dati statisti&ci"});
    for (std::size_t p = 0; p < PAGINE.size(); ++p) {
        auto* modulo = static_cast<QFormLayout*>(fraTab(static_cast<int>(p))->layout());
        for (int n : PAGINE[p]) {
            if (n < 0) continue;
            const Lista& l = LISTE[static_cast<std::size_t>(n)];
            ElencoDettaglio& e = Elenco(n);
            e.nuovo->setToolTip(QString("Nuovo (%1+F8)").arg(l.tasto));
            e.modifica->setToolTip(QString("Modifica (%1+F7)").arg(l.tasto));
            QWidget* cornice = e.barra->parentWidget();
            Colonna()->removeWidget(cornice);
            modulo->addRow(cornice);
        }
        if (p < INDENNITA.size()) {
            Colonna()->removeWidget(Riquadro(static_cast<int>(p)));
            modulo->addRow(Riquadro(static_cast<int>(p)));
        }
    }
    Colonna()->addWidget(schede);
    for (std::size_t n = 0; n < INDENNITA.size(); ++n)
        cmdDettaglio(static_cast<int>(n))
            ->setToolTip(QString::fromLatin1(INDENNITA[n].suggerimento));
}

void ucGestioneCIG::Show() {
    BrowseSection::Show();
    sbSelezionaPrimaScheda();
}

bool ucGestioneCIG::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    const Qt::KeyboardModifiers tasti =
        modificatori & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (tasti == Qt::ControlModifier) {
        for (std::size_t n = 0; n < INDENNITA.size(); ++n) {
            if (INDENNITA[n].tasto != codiceTasto) continue;
            // The detail of the other tab answers too: enabled is asked of the button itself.
            QPushButton* pulsante = cmdDettaglio(static_cast<int>(n));
            if (pulsante->isEnabledTo(fraTab(static_cast<int>(n))))
                sbApriDettaglioQuadratura(static_cast<int>(n));
            return true;
        }
    }
    if (codiceTasto != 118 && codiceTasto != 119) return false;
    // The place of the list in its tab: Ctrl the first, Shift the second, Ctrl+Shift the third.
    int posto = -1;
    if (tasti == Qt::ControlModifier)
        posto = 0;
    else if (tasti == Qt::ShiftModifier)
        posto = 1;
    else if (tasti == (Qt::ControlModifier | Qt::ShiftModifier))
        posto = 2;
    const int scheda = Schede()->currentIndex();
    if (posto < 0 || scheda < 0 || scheda >= static_cast<int>(PAGINE.size())) return false;
    const int elenco = PAGINE[static_cast<std::size_t>(scheda)][static_cast<std::size_t>(posto)];
    if (elenco < 0) return false;
    Elenco(elenco).ButtonClick(codiceTasto == 119 ? "Nuovo" : "Modifica");
    return true;
}

}  // namespace kal::desk::editor
