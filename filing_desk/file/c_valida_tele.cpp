/*
 * Checks one XML file against a schema and writes what it finds to a text report. ValidaTelematico
 * opens the progress window and the report, then starts the validator with this object as its
 * listener. During that call OnTagStart updates the progress text, while OnMsg and OnError add
 * lines through riga. The report and the window handle are therefore shared state that is valid
 * only during a run, and both are cleared on success and on failure.
 */
#include "filing_desk/file/c_valida_tele.hpp"

#include <ctime>
#include <exception>

#include "filing_desk/core/progresso_elaborazione.hpp"
#include "filing_desk/file/controllo_schema_invio.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente_unione.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/ui/c_mouse_pointer.hpp"

namespace kal::desk {

namespace {

namespace lu = pds::lavmente_unione;

constexpr int LUNGHEZZA_PROGRESSO = 150;
constexpr int LARGHEZZA_SEPARATORE = 80;
constexpr int16_t PUNTATORE_OCCUPATO = 11;
constexpr int16_t MODELLO_EMENS = 1;

std::string ora() {
    const std::time_t adesso = std::time(nullptr);
    std::tm t{};
    localtime_r(&adesso, &t);
    char testo[16];
    std::strftime(testo, sizeof testo, "%H:%M:%S", &t);
    return testo;
}

// A number with its sign's place: a blank before a number that is not negative.
std::string conSegno(int n) {
    return (n < 0 ? "" : " ") + std::to_string(n);
}

// Only blanks are trimmed, at both ends, after the cut at the NUL: "  ab c " followed by a NUL and
// more characters gives "ab c". A text of blanks alone gives an empty string.
std::string ridotto(std::string_view t) {
    // A text of a record ends at its first NUL, as the suite's texts do.
    t = t.substr(0, t.find('\0'));
    const auto inizio = t.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    return std::string(t.substr(inizio, t.find_last_not_of(' ') - inizio + 1));
}

}  // namespace

std::string cValidaTele::campo(bool nome) const {
    // A missing record, or one shorter than the layout, gives an empty text, so no field is read
    // past the end of the buffer.
    if (oRecOpzioni_ == nullptr || oRecOpzioni_->Lunghezza() < lu::tracciato.lunghezza) return {};
    return ridotto(pds::testo(oRecOpzioni_->Dati(), nome ? lu::AGGNOMEFILE : lu::AGGFILE));
}

std::string cValidaTele::PercorsoSchema() const {
    const std::string radice =
        ctlClsChildApp_ != nullptr ? ctlClsChildApp_->RadiceDati() : env::radiceDati();
    // Any model other than 1, the default 0 included, takes the UniEmens schema.
    if (tipoModello_ == MODELLO_EMENS) return radice + "/lav/base/EMens.xsd";
    return fnPercorsoSchemaUniemens(radice);
}

void cValidaTele::riga(const std::string& testo) {
    if (report_ != nullptr) report_->ScriviRiga(testo);
}

void cValidaTele::separatore() {
    riga(std::string(LARGHEZZA_SEPARATORE, '.'));
}

int cValidaTele::ValidaTelematico() {
    ui::cMousePointer puntatore;
    // Read before the busy pointer is set, so that both the normal end and the catch block can put
    // it back.
    const int16_t precedente = puntatore.Pointer();
    std::unique_ptr<ProgressoElaborazione> finestra;
    try {
        if (ctlClsChildApp_ != nullptr && oPds_ != nullptr) {
            finestra = std::make_unique<ProgressoElaborazione>(
                *ctlClsChildApp_, *oPds_, oWizard_ != nullptr ? oWizard_->Titolo() : std::string(),
                ctlClsChildApp_->FinestraCorrente());
            finestraTesto_ = finestra->finestraTesto();
        }
        puntatore.Pointer(PUNTATORE_OCCUPATO);
        if (oPds_ != nullptr) oPds_->Sincronizza();
        xml::ValidatoreXml validatore;
        report_ = std::make_unique<ui::ScrittoreReport>();
        if (report_->Apri("cValidaTele.log") != 0) throw std::runtime_error("report non creato");
        percorsoReport_ = report_->percorso();
        validatore.FileSchema(env::percorsoReale(PercorsoSchema()));
        validatore.Namespace("");
        validatore.FileXml(env::percorsoReale(campo(false)));
        // Must come before Valida, which reports through this object; the report is already open
        // by then, so the listener's lines reach it.
        validatore.Ascoltatore(this);
        riga("Validazione file XML: " + campo(true));
        riga("Inizio validazione - ore " + ora());
        separatore();
        validatore.Valida();
        if (validatore.Stato() == xml::ValidatoreXml::STATO_VALIDO)
            riga("Validazione completata con esito positivo.");
        separatore();
        riga("Fine validazione - ore " + ora());
        // All three kinds count as errors in the total: 2 errors, 0 fatal errors and 1 anomaly
        // give "Trovati 3 errori." A file whose final state is valid gets no total, even with
        // anomalies.
        const int trovati = validatore.Errori() + validatore.ErroriFatali() + validatore.Anomalie();
        if (trovati > 0 && validatore.Stato() != xml::ValidatoreXml::STATO_VALIDO)
            riga("Trovati " + std::to_string(trovati) + " errori.");
        puntatore.Pointer(precedente);
        // The handle is zeroed before the window is destroyed, so OnTagStart cannot write to a
        // window that is gone. The window closes before the report is shown.
        finestraTesto_ = 0;
        finestra.reset();
        report_->MostraReport();
        report_.reset();
        if (oPds_ != nullptr) oPds_->Sincronizza();
        return 0;
    } catch (const std::exception&) {
        // Repeats the clean-up of the normal path, since the failure may have come at any step;
        // resetting a window or report that was never created does nothing.
        puntatore.Pointer(precedente);
        finestraTesto_ = 0;
        finestra.reset();
        report_.reset();
        return -1;
    }
}

void cValidaTele::OnTagStart(const std::string& NomeTag) {
    if (finestraTesto_ == 0) return;
    const std::string testo = "Validazione file XML: " + campo(true) + "|Sezione: " + NomeTag;
    labor::sbImpostaTestoFinestra(finestraTesto_, testo.substr(0, LUNGHEZZA_PROGRESSO).c_str());
}

void cValidaTele::OnMsg(const xml::MessaggioValidazioneXml& m) {
    if (m.errore) {
        static const char* const parole[] = {"", "Errore", "Errore fatale", "Anomalia"};
        // A kind outside 0 to 3 gives an empty word instead of an index past the table.
        const std::string parola = m.tipo >= 0 && m.tipo <= 3 ? parole[m.tipo] : "";
        riga(parola + ": linea " + conSegno(m.linea) + ", colonna " + conSegno(m.colonna));
        if (!m.nomeElemento.empty())
            riga("<" + m.nomeElemento + ">" + m.valoreElemento + "</" + m.nomeElemento + ">");
        std::string testo = core::utf8ACp1252(m.testo);
        // Each CR LF pair becomes one blank, which keeps such a message on one report line; a lone
        // line feed is left as it is.
        for (std::size_t p; (p = testo.find("\r\n")) != std::string::npos;)
            testo.replace(p, 2, " ");
        riga(testo);
    } else {
        riga("Info: " + core::utf8ACp1252(m.testo));
    }
    riga("");
}

void cValidaTele::OnError(int CodErr, const std::string& ErrMsg) {
    switch (CodErr) {
        case 0:
            riga("Errore generico: " + ErrMsg);
            break;
        case 1:
        case 2:
            riga("File XML: " + ErrMsg);
            break;
        case 3:
        case 4:
            riga("File schema: " + ErrMsg);
            break;
        case 5:
            riga(ErrMsg);
            break;
        default:
            riga("");
            break;
    }
}

}  // namespace kal::desk
