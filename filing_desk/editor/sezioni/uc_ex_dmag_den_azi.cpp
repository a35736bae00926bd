#include "filing_desk/editor/sezioni/uc_ex_dmag_den_azi.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "filing_desk/core/archivio_temporaneo.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_dettaglio_otd_oti.hpp"
#include "platform/descriptors/home/dettaglio_otd_oti.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace dt = pds::dettaglio_otd_oti;

ucExDmagDenAzi::ucExDmagDenAzi() : SezioneLavoratore("ucExDmagDenAzi", false) {
    auto* colonna = new QVBoxLayout(this);
    auto* corpo = new QWidget(this);
    corpo->setLayout(new QFormLayout);
    colonna->addWidget(corpo);
    aggiungiInput(corpo, 0, "ATDANUMLAV", "Quadratura numero di lavoratori")->KalTipo(1);
    const char* etichette[] = {"Numero lavoratori OTD", "Numero lavoratori OTI"};
    for (int n = 0; n < 2; ++n) {
        contatori_[static_cast<std::size_t>(n)] = aggiungiDisplay(corpo, n, "", etichette[n]);
        auto* b = new QPushButton("Dettaglio", corpo);
        b->setObjectName("cmdDettaglio");
        b->setProperty("Index", n);
        qobject_cast<QFormLayout*>(corpo->layout())->addRow(b);
        connect(b, &QPushButton::clicked, this, [this, n] { sbApriDettaglio(n + 1); });
        dettagli_[static_cast<std::size_t>(n)] = b;
    }
    // The company's declarations of the month, as the file declares them for the position.
    aggiungiCheck(corpo, 0, "AT_DICHRESP",
                  "Autorizzazione alla ris&cossione previdenza ed assistenza integrativa")
        ->setProperty("KalHelp", "516");
    auto* solidarieta =
        new QGroupBox(ui::daAnsi("Contributo solidariet\xE0 legge 166/1991"), corpo);
    solidarieta->setObjectName("fraSolidarieta");
    solidarieta->setLayout(new QFormLayout);
    qobject_cast<QFormLayout*>(corpo->layout())->addRow(solidarieta);
    ui::KalInput* totale = aggiungiInput(solidarieta, 1, "AT_IMP16691", "Totale importi");
    totale->KalTipo(7);
    totale->KalLenL(9);
    aggiungiCheck(corpo, 3, "AT_DICHBEN", "&Benefici contributivi")->setProperty("KalHelp", "517");
    aggiungiCheck(corpo, 4, "AT_DICQUOCON", "Trattenuta &quota lavoratore")
        ->setProperty("KalHelp", "518");
    aggiungiCheck(corpo, 8, "AT_PIU50DIP", "Pi\xF9 di &50 dipendenti");
    collegaAiuto();
}

ucExDmagDenAzi::~ucExDmagDenAzi() {
    // The work archive lives as long as the section.
    if (!percorso_.empty()) fnCancellaFileArchivio(percorso_);
}

void ucExDmagDenAzi::sbCreaArchivioLavoro() {
    if (!percorso_.empty()) return;
    const shell::ClsClientApplication* contesto = IUCGest_ClsChildApp();
    const std::string cartella =
        contesto != nullptr ? contesto->CartellaLavoro() : env::KalGetEnv32("HOME");
    if (cartella.empty()) return;
    percorso_ = cartella + "/" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // One key on the worker code; a failure leaves the counts shown and the lists empty.
    toolbox::AISArchivio archivio;
    archivio.DefinisciChiave(false, {{static_cast<int>(dt::DO_LAVORATORE.offset), 0,
                                      static_cast<int>(dt::DO_LAVORATORE.lunghezza)}});
    archivio.Costruisci(percorso_, static_cast<int>(dt::tracciato.lunghezza), true);
}

void ucExDmagDenAzi::Show() {
    sbCreaArchivioLavoro();
    sbContaLavoratori();
    // Counting is no change of the company record.
    if (toolbox::AISRecord* r = IUCGest_Record()) r->IsChanged(false);
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
}

void ucExDmagDenAzi::sbContaLavoratori() {
    int32_t otd = 0, oti = 0;
    const auto conta = routineEditor().ExDmag_fnDettaglio_OtdOti_ElaboraW32;
    if (conta != nullptr && IUCGest_Record() != nullptr) {
        const std::string posizione = std::string(valore("ATMATRINPS")) + std::string(10, ' ');
        conta(percorso_.c_str(), codiceAzienda(), static_cast<int32_t>(intero("ATANNO")),
              static_cast<int32_t>(intero("ATMESE")), posizione.substr(0, 10).c_str(), &otd, &oti);
    }
    contatori_[0]->setText(QString::number(otd));
    contatori_[1]->setText(QString::number(oti));
}

void ucExDmagDenAzi::sbApriDettaglio(int tipoCalcolo) {
    frmDettaglioOtdOti finestra(this);
    finestra.Record(IUCGest_Record());
    finestra.Pds(IUCGest_myPds());
    finestra.CodiceAzienda(codiceAzienda());
    finestra.HtmlHelp(IUCGest_HtmlHelp());
    finestra.TipoCalcolo(tipoCalcolo);
    finestra.PathTemp(percorso_);
    finestra.Form_Load();
    if (finestreSezioni().eseguiFinestra)
        finestreSezioni().eseguiFinestra(finestra);
    else
        finestra.exec();
}

bool ucExDmagDenAzi::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    if (!vuoto("ATDANUMLAV")) return true;
    cVal.Log().Aggiungi(2, "Quadratura numero di lavoratori: campo obbligatorio");
    cVal.SegnaPrimo(KalInput(0));
    return false;
}

}  // namespace kal::desk::editor
