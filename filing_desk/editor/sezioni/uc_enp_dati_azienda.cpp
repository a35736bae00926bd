#include "filing_desk/editor/sezioni/uc_enp_dati_azienda.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <filesystem>
#include <system_error>

#include "filing_desk/core/archivio_temporaneo.hpp"
#include "filing_desk/editor/frm_enp_quadratura_azi.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_dati_azienda.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/os/cartella_privata.hpp"
#include "platform/ui/c_mouse_pointer.hpp"
#include "platform/ui/kal_display.hpp"

namespace kal::desk::editor {

namespace {

namespace ex = pds::exenpdet;

constexpr const char* ARCHIVIO_QUADRATURA = "exenpvis";
constexpr const char* MODELLO_DETTAGLI = "/usr/lav/idx/exenpdet";
// The amount travels as one stored decimal amount of the detail row.
constexpr int LUNGHEZZA_IMPORTO = ex::ENR_CONBASE.lunghezza;
constexpr int DISPLAY_IMPORTO = 2;

DefinizioneSezione definizione() {
    DefinizioneSezione d = fnDefinizioneDatiAziendaMostrati("ucEnpDatiAzienda");
    d.proprieta = {"RecordOpzioni"};
    // The position's group code and number of activities, typed as they are: no list, no check.
    ControlloDati gruppo;
    gruppo.indice = 2;
    gruppo.campo = "AT_MOMCODGR";
    gruppo.etichetta = "Codice gruppo";
    gruppo.lunghezza = 6;
    ControlloDati attivita = gruppo;
    attivita.indice = 4;
    attivita.campo = "AT_MOMNUMATT";
    attivita.etichetta = "Numero attivit\xE0";
    attivita.tipoInput = 1;
    attivita.lunghezza = 3;
    d.controlli.push_back(gruppo);
    d.controlli.push_back(attivita);
    return d;
}

bool copia(const std::string& da, const std::string& a) {
    std::error_code e;
    return std::filesystem::copy_file(env::percorsoReale(da), env::percorsoReale(a),
                                      std::filesystem::copy_options::overwrite_existing, e) &&
           !e;
}

}  // namespace

ucEnpDatiAzienda::ucEnpDatiAzienda() : SectionFrame(definizione()) {
    QGroupBox* riquadro = Riquadro(0);
    auto* modulo = static_cast<QFormLayout*>(riquadro->layout());
    ui::KalDisplay* importo = aggiungiDisplay(riquadro, DISPLAY_IMPORTO, "", "Importo da versare");
    importo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdQuadratura_ = new QPushButton("&Quadratura", riquadro);
    cmdQuadratura_->setObjectName("cmdQuadratura");
    modulo->addRow(cmdQuadratura_);
    connect(cmdQuadratura_, &QPushButton::clicked, this, [this] { cmdQuadratura_Click(); });
    collegaAiuto();
}

// The reconciliation archive of the last computation goes with the section, and its folder with
// it (left in place only when something else was put there).
ucEnpDatiAzienda::~ucEnpDatiAzienda() {
    if (!percorso_.empty()) fnCancellaFileArchivio(percorso_);
    if (!cartella_.empty()) {
        std::error_code e;
        std::filesystem::remove(cartella_, e);
    }
}

void ucEnpDatiAzienda::sbCalcolaImportoDaVersare() {
    ui::cMousePointer puntatore;
    puntatore.Pointer(11);
    const toolbox::AISRecord* azienda = IUCGest_Record();
    const auto scrivi = routineEditor().ExEnpals_fnFileQuadraturaScriviW32;
    if (azienda == nullptr || scrivi == nullptr) return;
    if (cartella_.empty())
        cartella_ = os::fnCreaCartellaUnica(std::string(ARCHIVIO_QUADRATURA) + "_");
    if (cartella_.empty()) return;
    percorso_ = cartella_ + "/" + ARCHIVIO_QUADRATURA;
    // Made afresh from the empty template each time, so that no computation adds to the last.
    if (!fnCancellaFileArchivio(percorso_)) return;
    if (!copia(std::string(MODELLO_DETTAGLI) + ".dat", percorso_ + ".dat") ||
        !copia(std::string(MODELLO_DETTAGLI) + ".idx", percorso_ + ".idx"))
        return;
    const PeriodoQuadratura periodo = fnPeriodoQuadratura(azienda);
    std::string importo(LUNGHEZZA_IMPORTO, ' ');
    scrivi(percorso_.c_str(), codiceAzienda(), periodo.anno, periodo.mese,
           periodo.posizione.c_str(), importo.data());
    KalDisplay(DISPLAY_IMPORTO)
        ->setText(QString::fromStdString(
            fnImportoQuadraturaVisto(core::Dec::carica(importo.data(), LUNGHEZZA_IMPORTO), false)));
}

void ucEnpDatiAzienda::cmdQuadratura_Click() {
    frmEnpQuadraturaAzi finestra(this);
    finestra.BrowsePathArc(percorso_);
    sbApriFinestraQuadratura(finestra, codiceAzienda(), IUCGest_ClsChildApp(), IUCGest_HtmlHelp(),
                             IUCGest_myPds(), IUCGest_Record(), recordProprieta("RecordOpzioni"));
}

}  // namespace kal::desk::editor
