#include "filing_desk/editor/sezioni/frm_dma_altri_imp_cong.hpp"

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* CAMPO_TIPOLOGIA = "DMB_TIPCONG";

}  // namespace

void sbCaricaVistaTipologiaConguaglio(const std::string& nomeCampo, ui::VistaStatica& lista) {
    if (nomeCampo != CAMPO_TIPOLOGIA) return;
    lista.ImpostaTitolo("Tipologia conguaglio");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    for (const char* riga :
         {"001|Recupero bonus di cui all'articolo 13, comma 1-bis, del TUIR (Art. 1 DL n. "
          "66/2014)",
          "002|Conguaglio esonero contributivo parit\xE0 di genere articolo 5 legge n.162/2021. "
          "Circolare n. 137/2022",
          "003|Arretrato Conguaglio esonero contributivo parit\xE0 di genere articolo 5 legge "
          "n.162/2021. Circolare n. 137/2022"})
        lista.AggiungiRiga(riga, 1, opzione);
    // The descriptions are long: the list closes as the long code lists do.
    lista.FinalizzaLista(2, 0);
}

frmDmaAltriImpCong::frmDmaAltriImpCong()
    : DialogoRiga("Altri importi a conguaglio",
                  {{"Tipologia conguaglio", CAMPO_TIPOLOGIA, 2}, {"Importo", "DMB_Z2IMPORTO", 9}}) {
    KalInput(2)->KalAzioni("F5;Lista per codice;F5;True|");
    KalInput(2)->KalUppercase(false);
    KalInput(9)->KalTipo(7);
    KalInput(9)->KalHelp("3");
    connect(KalInput(2), &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaTipologie();
    });
}

void frmDmaAltriImpCong::sbListaTipologie() {
    ui::KalInput* in = KalInput(2);
    ui::VistaStatica lista;
    sbCaricaVistaTipologiaConguaglio(in->KalMacro(), lista);
    std::string codice = ui::inAnsi(in->text());
    std::string descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    in->setText(ui::daAnsi(codice));
    in->Conferma();
}

void frmDmaAltriImpCong::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::RecordField* tipologia = Record()->Campo(CAMPO_TIPOLOGIA);
    primo = KalInput(2);
    if (tipologia->Vuoto()) {
        log.Aggiungi(2, "Tipologia conguaglio: campo obbligatorio");
        return;
    }
    ui::VistaStatica lista;
    sbCaricaVistaTipologiaConguaglio(CAMPO_TIPOLOGIA, lista);
    // Only the three codes as they stand: "2" is not "002".
    if (!lista.ContieneCodice(tipologia->Valore()))
        log.Aggiungi(2, "Tipologia conguaglio: valore non valido");
}

}  // namespace kal::desk::editor
