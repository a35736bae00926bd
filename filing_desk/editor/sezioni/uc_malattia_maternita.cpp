#include "filing_desk/editor/sezioni/uc_malattia_maternita.hpp"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <array>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::desk::editor {

namespace {

struct Lista {
    const char* didascalia;
    const char* lettera;
    int32_t mappatura;  // the DM10 mapping of its causals
    const char* causale;
    const char* importo;
};
// In the order of their places.
constexpr std::array<Lista, 4> LISTE = {{
    {"Malattia a credito", "E", 108, "TRVMALCRECAU", "TRVMALCREIMP"},
    {"Maternit\xE0 a credito", "G", 113, "TRVMATCRECAU", "TRVMATCREIMP"},
    {"Maternit\xE0 a debito", "F", 109, "TRVMATDEBCAU", "TRVMATDEBIMP"},
    {"Malattia a debito", "D", 107, "TRVMALDEBCAU", "TRVMALDEBIMP"},
}};

struct Indennita {
    int indice;  // the display's place, which its detail key follows
    const char* campo;
    const char* etichetta;
    int riquadro;  // 0 sickness, 1 maternity
    int mappatura;
    int tasto;  // the key with Ctrl
    const char* suggerimento;
};
// Top to bottom: on the sickness tab the display of place 1 stands above that of place 0.
constexpr std::array<Indennita, 6> INDENNITA = {{
    {1, "TRMALCREIND", "Indennit\xE0 malattia", 0, 134, 112, "Dettaglio (Ctrl+F1)"},
    {0, "TRMALCREIND2", "Indennit\xE0 malattia 87-88", 0, 136, 113, "Dettaglio (Ctrl+F2)"},
    {2, "TRMATCREINDFAS1", "Indennit\xE0 maternit\xE0 1^ fascia", 1, 110, 114,
     "Dettaglio (Ctrl+F3)"},
    {3, "TRMATCREINDFAS2", "Indennit\xE0 maternit\xE0 2^ fascia", 1, 135, 116,
     "Dettaglio (Ctrl+F5)"},
    {4, "TRMATCREINDPAR", "Indennit\xE0 congedo parentale", 1, 111, 117, "Dettaglio (Ctrl+F6)"},
    {5, "TRMATCREINDALL", "Indennit\xE0 allattamento", 1, 112, 120, "Dettaglio (Ctrl+F9)"},
}};

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucMalattiaMaternita";
    d.didascalia = "Malattia/maternit\xE0";
    d.riquadri = {"", ""};
    d.proprieta = {"RecordMTele"};
    for (const Indennita& i : INDENNITA) {
        ControlloDati c;
        c.tipo = ControlloDati::Tipo::Display;
        c.indice = i.indice;
        c.campo = i.campo;
        c.etichetta = i.etichetta;
        c.riquadro = i.riquadro;
        c.mappatura = i.mappatura;
        d.controlli.push_back(c);
    }
    return d;
}

std::vector<ElencoRighe> elenchi() {
    std::vector<ElencoRighe> v;
    for (const Lista& l : LISTE)
        v.push_back(
            fnElencoCausaleImporto(l.didascalia, l.lettera, l.causale, l.importo, l.mappatura));
    return v;
}

bool debito(int elenco) {
    return elenco == ELENCO_MALATTIA_DEBITO || elenco == ELENCO_MATERNITA_DEBITO;
}

}  // namespace

ucMalattiaMaternita::ucMalattiaMaternita()
    : BrowseSection(definizione(), fnRigheVociMese(), elenchi()) {
    QTabWidget* schede = creaSchede({"&Malattia", "Mater&nit\xE0"});
    // Each tab: its debit list, its credit list and the indemnities beside the credit list.
    const std::array<std::array<int, 2>, 2> pagine = {
        {{ELENCO_MALATTIA_DEBITO, ELENCO_MALATTIA_CREDITO},
         {ELENCO_MATERNITA_DEBITO, ELENCO_MATERNITA_CREDITO}}};
    for (int p = 0; p < 2; ++p) {
        auto* modulo = static_cast<QFormLayout*>(fraTab(p)->layout());
        for (int n : pagine[static_cast<std::size_t>(p)]) {
            ElencoDettaglio& e = Elenco(n);
            const char* tasto = debito(n) ? "Ctrl" : "Shift";
            e.nuovo->setToolTip(QString("Nuovo (%1+F8)").arg(tasto));
            e.modifica->setToolTip(QString("Modifica (%1+F7)").arg(tasto));
            QWidget* cornice = e.barra->parentWidget();
            Colonna()->removeWidget(cornice);
            modulo->addRow(cornice);
        }
        Colonna()->removeWidget(Riquadro(p));
        modulo->addRow(Riquadro(p));
    }
    Colonna()->addWidget(schede);
    for (const Indennita& i : INDENNITA)
        cmdDettaglio(i.indice)->setToolTip(QString::fromLatin1(i.suggerimento));
}

void ucMalattiaMaternita::Show() {
    BrowseSection::Show();
    sbSelezionaPrimaScheda();
}

bool ucMalattiaMaternita::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    const Qt::KeyboardModifiers tasti =
        modificatori & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (tasti == Qt::ControlModifier) {
        for (const Indennita& i : INDENNITA) {
            if (i.tasto != codiceTasto) continue;
            // The details of the other tab answer too: enabled is asked of the button itself.
            QPushButton* pulsante = cmdDettaglio(i.indice);
            if (pulsante->isEnabledTo(fraTab(i.riquadro))) sbApriDettaglioQuadratura(i.indice);
            return true;
        }
    }
    if ((codiceTasto != 118 && codiceTasto != 119) ||
        (tasti != Qt::ControlModifier && tasti != Qt::ShiftModifier))
        return false;
    const bool malattia = Schede()->currentIndex() == 0;
    int elenco = 0;
    if (tasti == Qt::ControlModifier)
        elenco = malattia ? ELENCO_MALATTIA_DEBITO : ELENCO_MATERNITA_DEBITO;
    else
        elenco = malattia ? ELENCO_MALATTIA_CREDITO : ELENCO_MATERNITA_CREDITO;
    Elenco(elenco).ButtonClick(codiceTasto == 119 ? "Nuovo" : "Modifica");
    return true;
}

}  // namespace kal::desk::editor
