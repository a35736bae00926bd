#include "filing_desk/editor/sezioni/uc_ex_dmag_denunce.hpp"

#include <QFormLayout>
#include <QLabel>
#include <charconv>

#include "filing_desk/editor/c_validate.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tipagr.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

using Tipo = ControlloDati::Tipo;

ControlloDati controllo(Tipo tipo, int indice, const char* campo, const char* etichetta,
                        int riquadro, int lunghezza = 0, const char* voci = "", int tipoInput = 0) {
    ControlloDati c;
    c.tipo = tipo;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.riquadro = riquadro;
    c.lunghezza = lunghezza;
    c.voci = voci;
    c.tipoInput = tipoInput;
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucExDmagDenunce";
    d.didascalia = "Denuncia ex DMAG";
    d.riquadri = {"Denuncia ex DMAG", "Azienda somministrata"};
    d.testo =
        "Se  l'Azienda  a  cui  si riferisce la denuncia \xE8 un'Azienda Somministratrice, la "
        "sezione deve contenere le informazioni dell'Azienda Somministrata.";
    ControlloDati tipoDitta =
        controllo(Tipo::Input, 2, "DMAGD_TIPOAZ2", "Tipo ditta 2", 0, 2, "", 1);
    tipoDitta.azioni = "F5;Lista per codice;F5;True|";
    ControlloDati codiceFiscale = controllo(Tipo::Input, 3, "DMAGD_SOMCF", "Codice fiscale", 1, 16);
    codiceFiscale.codiceFiscale = true;
    codiceFiscale.azioni = "F5;Anagrafica comune;F5;True|^R;Ricostruzione;^R;False|";
    ControlloDati cida = controllo(Tipo::Input, 0, "DMAGD_SOMCIDA", "CIDA", 1, 10);
    cida.azioni = "F5;Lista per codice;F5;True|";
    d.controlli = {controllo(Tipo::Combo, 0, "DMAGD_TIPDIC", "Tipo dichiarazione", 0, 0,
                             "P - Denuncia principale;P|V - Denuncia di variazione;V|"),
                   controllo(Tipo::Input, 1, "DMAGD_CIDA", "CIDA", 0, 10),
                   controllo(Tipo::Combo, 1, "DMAGD_TIPMAN", "Tipo manodopera", 0, 0,
                             "1 - OTD (Operaio tempo determinato);1|2 - OTI (Operaio tempo "
                             "indeterminato);2|"),
                   tipoDitta,
                   codiceFiscale,
                   cida,
                   controllo(Tipo::Display, 0, "DMAGD_SOMRAG", "Ragione sociale", 1)};
    return d;
}

std::string senzaSpaziIniziali(const std::string& testo) {
    const auto inizio = testo.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : testo.substr(inizio);
}

// The second company type's code, kept as the digits the position record gives; 0 for none.
int32_t codiceTipoDitta(const toolbox::RecordField* tipo) {
    int32_t codice = 0;
    if (tipo == nullptr) return codice;
    const std::string testo = senzaSpaziIniziali(tipo->Valore());
    std::from_chars(testo.data(), testo.data() + testo.size(), codice);
    return codice;
}

std::string senzaSpazi(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    return std::string(testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1));
}

}  // namespace

std::string fnDescrizioneTipoDitta(int32_t classe, int32_t codice) {
    namespace ta = pds::tipagr;
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/pag/base/tipagr", 1, 1)) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.titolo = "Errore !!";
        m.testo = "Errore <" + std::to_string(archivio.ErroreIsam()) +
                  "> in apertura archivio \"\\usr\\pag\\base\\tipagr\"";
        base::servizioMessaggi().mostra(m);
        return {};
    }
    toolbox::AISRecord r(ta::tracciato);
    r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    r.Campo(ta::AGTR.nome)->ImpostaValore("A");
    r.Campo(ta::AGNUMEL.nome)->ImpostaIntero(codice);
    if (r.Refresh() != 0) return {};
    const std::string classeTipo = r.Campo(ta::TIPOCAS.nome)->Valore();
    // The description belongs to the types of the class asked for only.
    if ((classeTipo == "1" && classe == 1) || (classeTipo == "0" && classe == 0))
        return r.Campo(ta::DESC.nome)->Valore();
    return {};
}

ucExDmagDenunce::ucExDmagDenunce() : SectionFrame(definizione()) {
    descrizioneTipoDitta_ = new QLabel(this);
    descrizioneTipoDitta_->setObjectName("Label");
    descrizioneTipoDitta_->setProperty("Index", 2);
    if (ui::KalInput* tipo = KalInput(2)) {
        if (auto* modulo = qobject_cast<QFormLayout*>(tipo->parentWidget()->layout())) {
            int riga = 0;
            QFormLayout::ItemRole ruolo{};
            modulo->getWidgetPosition(tipo, &riga, &ruolo);
            modulo->insertRow(riga + 1, QString(), descrizioneTipoDitta_);
        }
        connect(tipo, &ui::KalInput::KalChange, this, [this](int) { sbAggiornaTipoDitta(); });
        connect(tipo, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
            if (tasto == "F5") sbListaTipiDitta();
        });
    }
    if (ui::KalInput* cf = KalInput(3))
        connect(cf, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
            if (tasto == "F5") sbListaAziendeSomministrate();
        });
}

void ucExDmagDenunce::Show() {
    SectionFrame::Show();
    sbAggiornaTipoDitta();
    if (toolbox::AISRecord* r = IUCGest_Record()) r->IsChanged(false);
}

void ucExDmagDenunce::sbAggiornaTipoDitta() {
    const toolbox::AISRecord* r = IUCGest_Record();
    const toolbox::RecordField* tipo = r != nullptr ? r->Campo("DMAGD_TIPOAZ2") : nullptr;
    // No type given, no description to look for.
    if (tipo == nullptr || tipo->Vuoto()) {
        descrizioneTipoDitta_->clear();
        return;
    }
    descrizioneTipoDitta_->setText(ui::daAnsi(fnDescrizioneTipoDitta(1, codiceTipoDitta(tipo))));
}

void ucExDmagDenunce::sbListaTipiDitta() {
    namespace ta = pds::tipagr;
    toolbox::AISRecord* r = IUCGest_Record();
    toolbox::RecordField* tipo = r != nullptr ? r->Campo("DMAGD_TIPOAZ2") : nullptr;
    if (tipo == nullptr) return;
    // The types from the one the input holds.
    std::string chiave(ta::tracciato.lunghezza, '\0');
    pds::setTesto(chiave.data(), ta::AGTR, "A");
    pds::setIntero(chiave.data(), ta::AGNUMEL, codiceTipoDitta(tipo));
    ui::VistaTabella lista;
    if (lista.Mostra("pagtipv3", "", chiave, "", -1) != 0) return;
    tipo->ImpostaValore(std::to_string(pds::intero(chiave.data(), ta::AGNUMEL)));
    if (ui::KalInput* in = KalInput(2)) in->CampoAggiornato();
    descrizioneTipoDitta_->setText(ui::daAnsi(senzaSpazi(pds::testo(chiave.data(), ta::DESC))));
}

void ucExDmagDenunce::sbListaAziendeSomministrate() {
    namespace au = pds::unica;
    toolbox::AISRecord* r = IUCGest_Record();
    toolbox::RecordField* cf = r != nullptr ? r->Campo("DMAGD_SOMCF") : nullptr;
    toolbox::RecordField* ragione = r != nullptr ? r->Campo("DMAGD_SOMRAG") : nullptr;
    if (cf == nullptr || ragione == nullptr) return;
    std::string chiave(au::tracciato.lunghezza, ' ');
    pds::setTesto(chiave.data(), au::AUCODFI, cf->Valore());
    ui::VistaTabella lista;
    if (lista.Mostra("uniuniv1", "", chiave, "", -1) != 0) {
        if (ui::KalInput* in = KalInput(3)) in->setFocus();
        return;
    }
    // The subject chosen gives the tax code and the name; the CIDA code stays as it was.
    cf->ImpostaValore(std::string(pds::testo(chiave.data(), au::AUCODFI)));
    ragione->ImpostaValore(senzaSpazi(pds::testo(chiave.data(), au::AUCOGNO)));
    for (ui::KalInput* in : {KalInput(3)})
        if (in != nullptr) in->CampoAggiornato();
    if (ui::KalDisplay* d = KalDisplay(0)) d->CampoAggiornato();
}

void ucExDmagDenunce::sbAbilitaCampiSezione() {
    const bool inserimento = IUCGest_ImVar() == 0;
    if (ui::KalCombo* c = KalCombo(1)) c->setEnabled(inserimento);
    if (ui::KalInput* i = KalInput(1)) i->setEnabled(inserimento);
}

bool ucExDmagDenunce::fnControlliSezione(cValidate& cVal) {
    if (!vuoto("DMAGD_TIPMAN")) return true;
    cVal.Log().Aggiungi(2, "Tipo manodopera: campo obbligatorio");
    if (cVal.ctl() == nullptr) cVal.ctl(KalCombo(1));
    return false;
}

}  // namespace kal::desk::editor
