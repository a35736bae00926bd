#include "filing_desk/editor/sezioni/uc_quadratura_lav.hpp"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_gestione_tele_ril.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_display.hpp"

namespace kal::desk::editor {

namespace rq = pds::riga_quadratura_lavoratori;

namespace {

constexpr const char* ARCHIVIO_LAVORO = "unieme_dip";

std::string pulito(std::string_view testo) {
    const auto fine = testo.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string_view::npos ? std::string() : std::string(testo.substr(0, fine + 1));
}

}  // namespace

ucQuadraturaLav::ucQuadraturaLav() : SezioneLavoratore("ucQuadraturaLav", true) {
    auto* colonna = new QVBoxLayout(this);
    auto* fraMain = new QWidget(this);
    fraMain->setObjectName("fraMain");
    auto* modulo = new QFormLayout(fraMain);
    colonna->addWidget(fraMain);
    lista_ = new KalListView(fraMain);
    lista_->setObjectName("KalListView");
    lista_->DefinisciColonne({{"Caus.", riga_mappatura::CODICE_VISTO},
                              {"Descrizione", std::string(rq::RQ_DESCRIZIONE.nome)},
                              {"Debito", std::string(rq::RQ_DARE.nome)},
                              {"Credito", std::string(rq::RQ_AVERE.nome)}});
    // The description has the room of the other three columns together and more.
    lista_->setColumnWidth(1, 360);
    // The contribution and pay-variation totals and the codes of the company items show no
    // causal of their own.
    lista_->RowLoading = [](toolbox::AISRecord& r) {
        const std::string codice = pulito(pds::testo(r.Buffer(), rq::RQ_CODICE));
        const bool nascosto = codice == "10" || codice == "11" || codice.rfind('*', 0) == 0;
        r.Campo(riga_mappatura::CODICE_VISTO)->ImpostaValore(nascosto ? "" : codice);
    };
    lista_->TestoCampo = [](const toolbox::AISRecord& r, const std::string& campo) {
        const toolbox::RecordField* c = r.Campo(campo);
        if (c == nullptr) return std::string();
        return c->Decimali() > 0 || c->Tipo() == static_cast<int>(pds::TipoCampo::Decimale)
                   ? c->Decimale().testo(2)
                   : c->Valore();
    };
    modulo->addRow(lista_);
    auto* spiegazione = new QLabel(
        "Contiene tutti gli importi a debito/credito per singolo dipendente, compresi gli importi "
        "presenti in eventuali elementi aggiuntivi sviluppati per lo stesso dipendente (es. cambio "
        "qualifica).",
        fraMain);
    spiegazione->setWordWrap(true);
    modulo->addRow(spiegazione);
    debito_ = aggiungiDisplay(fraMain, 0, "", "Totali");
    credito_ = aggiungiDisplay(fraMain, 1, "", "");
    riga_ = sbDefinisciRecordTmpQuadratura();
    archivio_ = std::make_unique<toolbox::AISArchivio>();
    collegaAiuto();
}

ucQuadraturaLav::~ucQuadraturaLav() {
    lista_->BindRecord(nullptr);
    archivio_->Chiudi();
    if (!percorso_.empty())
        if (const auto cancella = routineEditor().sbSezioneUniEmens_FileQuadraturaLavCancellaW32)
            cancella(percorso_.c_str());
}

void ucQuadraturaLav::Show() {
    percorso_ = fnPercorsoArchivioQuadratura(IUCGest_ClsChildApp(), ARCHIVIO_LAVORO);
    toolbox::AISRecord* r = IUCGest_Record();
    // What other sections changed in the worker's record stays told: showing the lines changes
    // nothing of it.
    const bool cambiato = r != nullptr && r->IsChanged();
    sbCaricaQuadratura();
    if (r != nullptr && lista_->RowCount() > 0) sbInvertiTmpBrowse(r);
    if (r != nullptr) r->IsChanged(cambiato);
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
}

void ucQuadraturaLav::sbCaricaQuadratura() {
    lista_->BindRecord(nullptr);
    archivio_->Chiudi();
    riga_->ImpostaNumeroArchivio(-1);
    const RoutineEditor& routine = routineEditor();
    auto [dare, avere] = fnTotaliQuadraturaZero();
    if (!percorso_.empty() && IUCGest_Record() != nullptr) {
        if (routine.fnSezioneUniEmens_FileQuadraturaLavCreaW32 != nullptr)
            routine.fnSezioneUniEmens_FileQuadraturaLavCreaW32(percorso_.c_str());
        // An entertainment collaborator's lines are in the collaborators' reconciliation.
        const int32_t collaboratore = valore("MTLAVSPORSPET") == "C" ? 1 : 0;
        const std::string posizione = valore("MTMATRINPS");
        const std::string codiceFiscale = valore("MTCFDIP");
        if (routine.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 != nullptr)
            routine.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32(
                percorso_.c_str(), codiceAzienda(), static_cast<int32_t>(intero("MTANNO")),
                static_cast<int32_t>(intero("MTMESE")), posizione.c_str(), codiceFiscale.c_str(),
                nullptr, 0, collaboratore);
        sbApriArchivioQuadratura(*archivio_, percorso_);
        if (routine.fnSezioneUniEmens_FileQuadraturaLavTotaliW32 != nullptr)
            routine.fnSezioneUniEmens_FileQuadraturaLavTotaliW32(percorso_.c_str(), dare.data(),
                                                                 avere.data());
    }
    const bool aperto = archivio_->NumeroArchivio() >= 0;
    riga_->Svuota();
    riga_->ImpostaNumeroArchivio(aperto ? archivio_->NumeroArchivio() : -1);
    lista_->ResetList();
    lista_->ResetKey();
    lista_->BindRecord(aperto ? riga_.get() : nullptr);
    lista_->hide();
    lista_->Reload();
    lista_->show();
    debito_->setText(
        QString::fromStdString(base::importoVisualizzato(core::Dec::carica(dare.data(), 7), 2)));
    credito_->setText(
        QString::fromStdString(base::importoVisualizzato(core::Dec::carica(avere.data(), 7), 2)));
}

bool ucQuadraturaLav::IUCGest_Validate(cValidate&) {
    confermaCampoAttivo();
    return true;
}

bool ucQuadraturaLav::AltriCampiCompilati(toolbox::AISRecord&) {
    return lista_->RowCount() > 0;
}

}  // namespace kal::desk::editor
