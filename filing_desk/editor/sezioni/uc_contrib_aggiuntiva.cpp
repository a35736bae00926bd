#include "filing_desk/editor/sezioni/uc_contrib_aggiuntiva.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "filing_desk/editor/c_listener.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

struct Importo {
    const char* campo;
    int16_t mappatura;
    const char* suggerimento;
};
constexpr Importo IMPORTI[] = {
    {"TRCACONTR", 103, "Dettaglio (Ctrl+F1)"},
    {"TRCACONTRREG", 104, "Dettaglio (Ctrl+F2)"},
    {"TRCARECREG", 105, "Dettaglio (Ctrl+F3)"},
    {"TRFONINTCON", 106, "Dettaglio (Ctrl+F5)"},
};

}  // namespace

ucContribAggiuntiva::ucContribAggiuntiva() : SezioneLavoratore("ucContribAggiuntiva", false) {
    dichiaraProprieta("RecordMTele");
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(creaSchede({"&Contribuzione aggiuntiva", "F&ondo integrativo"}));
    auto* uno = new QGroupBox("Contribuzione 1%");
    auto* regolarizzazione = new QGroupBox("Regolarizzazione contribuzione 1%");
    qobject_cast<QFormLayout*>(fraTab(0)->layout())->addRow(uno);
    qobject_cast<QFormLayout*>(fraTab(0)->layout())->addRow(regolarizzazione);
    aggiungiInput(uno, 0, "TRCAIMP", "Imponibile");
    QWidget* contenitori[] = {uno, regolarizzazione, regolarizzazione, fraTab(1)};
    for (int n = 0; n < 4; ++n) {
        if (n == 3) aggiungiInput(fraTab(1), 1, "TRFONINTIMP", "Imponibile");
        ui::KalDisplay* d = aggiungiDisplay(contenitori[n], n, IMPORTI[n].campo,
                                            n == 2 ? "Recupero" : "Contributo");
        d->setProperty("CodiceMappatura", IMPORTI[n].mappatura);
        auto* b = new QPushButton("...", contenitori[n]);
        b->setObjectName("cmdDettaglio");
        b->setToolTip(IMPORTI[n].suggerimento);
        qobject_cast<QFormLayout*>(contenitori[n]->layout())->addRow(b);
        connect(b, &QPushButton::clicked, this, [this, n] { sbApriDettaglio(n); });
        cmdDettaglio_[static_cast<std::size_t>(n)] = b;
    }
    collegaAiuto();
}

void ucContribAggiuntiva::Show() {
    IUCGest_sbAbilitaDisabilitaCampi();
    sbSelezionaPrimaScheda();
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
}

bool ucContribAggiuntiva::IUCGest_Validate(cValidate&) {
    confermaCampoAttivo();
    return true;
}

void ucContribAggiuntiva::IUCGest_AttivaDisattivaControlli(bool bAttiva) {
    KalInput(0)->setEnabled(bAttiva);
    KalInput(1)->setEnabled(bAttiva);
}

void ucContribAggiuntiva::sbApriDettaglio(int n) {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr || n < 0 || n > 3) return;
    DettaglioMappatura d;
    d.record = r;
    d.recordMTele = recordProprieta("RecordMTele");
    d.anno = static_cast<int16_t>(intero("TRANNO"));
    d.mese = static_cast<int16_t>(intero("TRMESE"));
    d.codiceFiscale = valore("TRCFDIP");
    d.matricolaInps = valore("TRMATRINPS");
    d.codiceMappatura = IMPORTI[n].mappatura;
    d.codiceAzienda = codiceAzienda();
    d.contesto = IUCGest_ClsChildApp();
    d.guida = IUCGest_HtmlHelp();
    std::string totale;
    if (!fnApriDettaglioMappatura(d, totale)) return;
    // The total travels as the stored bytes of a 7-byte decimal, never through a code page; its
    // decimal value is stored as it is.
    toolbox::RecordField* f = r->Campo(IMPORTI[n].campo);
    if (f == nullptr || totale.size() != static_cast<std::size_t>(f->Lunghezza())) return;
    f->ImpostaDecimale(core::Dec::carica(totale.data(), f->Lunghezza()));
    if (OspiteSezioni* o = ospite()) o->sbQuadratura_FunzioneRicalcolo();
}

bool ucContribAggiuntiva::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    if ((modificatori & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) !=
        Qt::ControlModifier)
        return false;
    int n = -1;
    if (codiceTasto == 112) n = 0;
    if (codiceTasto == 113) n = 1;
    if (codiceTasto == 114) n = 2;
    if (codiceTasto == 116) n = 3;
    if (n < 0) return false;
    // A button on the page not shown sits in a disabled frame but is not disabled itself.
    if (!cmdDettaglio(n)->testAttribute(Qt::WA_ForceDisabled)) sbApriDettaglio(n);
    return true;
}

}  // namespace kal::desk::editor
