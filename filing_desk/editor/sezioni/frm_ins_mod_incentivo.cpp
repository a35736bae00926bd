#include "filing_desk/editor/sezioni/frm_ins_mod_incentivo.hpp"

#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/core/valore_duplicato.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* ENTI_FINANZIATORI[] = {"H00|Stato",
                                             "H01|Abruzzo",
                                             "H02|Basilicata",
                                             "H03|Calabria",
                                             "H04|Campania",
                                             "H05|Emilia Romagna",
                                             "H06|Friuli Venezia Giulia",
                                             "H07|Lazio",
                                             "H08|Liguria",
                                             "H09|Lombardia",
                                             "H10|Marche",
                                             "H11|Molise",
                                             "H12|Piemonte",
                                             "H13|Puglia",
                                             "H14|Sardegna",
                                             "H15|Sicilia",
                                             "H16|Toscana",
                                             "H17|Umbria",
                                             "H18|Valle d'Aosta",
                                             "H19|Veneto",
                                             "H20|Prov. autonoma Trento",
                                             "H21|Prov. autonoma Bolzano"};

}  // namespace

frmInsModIncentivo::frmInsModIncentivo()
    : DialogoRiga("Incentivo", {{"Tipo incentivo", "TRVINCTIP", 0},
                                {"Codice ente finanziatore", "TRVINCCODENT", 2},
                                {"Importo corrente", "TRVINCIMPCOR", 17},
                                {"Importo arretrato", "TRVINCIMPARR", 1}}) {
    setObjectName("frmInsModIncentivo");
    for (int i : {0, 2})
        KalInput(i)->KalAzioni("F5;Lista per codice;F5;True|");
    for (int i : {17, 1})
        KalInput(i)->KalTipo(7);
    connect(KalInput(0), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        if (Record() != nullptr)
            sbVistaCodiciDM10(MappaturaDM10{MAPPATURA_INCENTIVI, {}}, *Record(),
                              KalInput(0)->KalMacro());
    });
    connect(KalInput(2), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        scegliCodiceNellInput(KalInput(2), [](std::string& codice) {
            ui::VistaStatica lista;
            sbCaricaVistaCodici("TRVINCCODENT", lista);
            std::string descrizione;
            return lista.Mostra(codice, descrizione) ? 0 : 1;
        });
    });
}

void frmInsModIncentivo::ImVar(int32_t modo) {
    imVar_ = modo;
    sbAbilitaCampiChiave();
}

void frmInsModIncentivo::sbAbilitaCampiChiave() {
    if (imVar_ == 1) KalInput(0)->setEnabled(false);
}

void frmInsModIncentivo::sbCaricaVistaCodici(const std::string& campo, ui::VistaStatica& lista) {
    if (campo != "TRVINCCODENT") return;
    lista.ImpostaTitolo("Ente finanziatore");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    for (const char* riga : ENTI_FINANZIATORI)
        lista.AggiungiRiga(riga, 1, opzione);
    lista.FinalizzaLista(2, 0);
}

void frmInsModIncentivo::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::RecordField* tipo = Record()->Campo("TRVINCTIP");
    if (tipo->Vuoto()) {
        log.Aggiungi(2, "Tipo incentivo: campo obbligatorio");
        primo = KalInput(0);
    } else if (imVar_ != 0) {
        if (!fnValidaCodiceDM10(MappaturaDM10{MAPPATURA_INCENTIVI, {}}, tipo->Valore())) {
            log.Aggiungi(1, "Tipo incentivo: valore non valido");
            primo = KalInput(0);
        }
    } else if (fnEsisteValoreDuplicato(*Record(), KalInput(0)->KalMacro())) {
        log.Aggiungi(2, "Tipo incentivo: gi\xE0 presente in archivio");
        primo = KalInput(0);
    }
    const std::string ente = Record()->Campo("TRVINCCODENT")->Valore();
    if (!ente.empty()) {
        ui::VistaStatica lista;
        sbCaricaVistaCodici("TRVINCCODENT", lista);
        if (!lista.ContieneCodice(ente)) {
            log.Aggiungi(1, "Codice ente finanziatore: valore non valido");
            if (primo == nullptr) primo = KalInput(2);
        }
    }
}

}  // namespace kal::desk::editor
