#include "filing_desk/editor/frm_dettaglio_num_forza.hpp"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/archivio_temporaneo.hpp"
#include "filing_desk/core/routine_motore.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_forza_aziendale.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

namespace rfa = pds::riga_forza_aziendale;
namespace at = pds::atele;

constexpr int LUNGHEZZA_DECIMALE = 7;

const RoutineNumeroForza* routineInstallate = nullptr;

RoutineNumeroForza legaLibreria() {
    RoutineNumeroForza r;
    void* libreria = fnLibreriaMotore();
    legaRoutineMotore(libreria, r.fnDettaglioNumLav_ForzaAziendale_ElaboraW32,
                      "fnDettaglioNumLav_ForzaAziendale_ElaboraW32");
    legaRoutineMotore(libreria, r.fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32,
                      "fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32");
    return r;
}

// A total as the engine gives it, a whole number of workers.
QString totaleVisto(const char* valore) {
    return QString::fromStdString(core::Dec::carica(valore, LUNGHEZZA_DECIMALE).testo(0));
}

}  // namespace

const RoutineNumeroForza& routineNumeroForza() {
    if (routineInstallate != nullptr) return *routineInstallate;
    static const RoutineNumeroForza libreria = legaLibreria();
    return libreria;
}

void impostaRoutineNumeroForza(const RoutineNumeroForza* routine) {
    routineInstallate = routine;
}

frmDettaglioNumForza::frmDettaglioNumForza(QWidget* genitore) : QDialog(genitore) {
    setWindowTitle("Dettaglio");
    setModal(true);
    auto* colonna = new QVBoxLayout(this);
    lista_ = new KalListView(this);
    lista_->setObjectName("KalListView");
    lista_->DefinisciColonne({{"Codice fiscale", rfa::RFA_CODICE_FISCALE.nome.data()},
                              {"Cognome", rfa::RFA_COGNOME.nome.data()},
                              {"Nome", rfa::RFA_NOME.nome.data()},
                              {"Descrizione", rfa::RFA_ESITO.nome.data()}});
    colonna->addWidget(lista_);
    auto* modulo = new QFormLayout;
    colonna->addLayout(modulo);
    const char* testi[] = {"Totale lav.a tempo pieno", "Totale lav.part-time/intermittenti"};
    for (int i = 0; i < 2; ++i) {
        etichette_[i] = new QLabel(testi[i], this);
        etichette_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        totali_[i] = new QLabel(this);
        totali_[i]->setObjectName("KalDisplay");
        modulo->addRow(etichette_[i], totali_[i]);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    colonna->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    resize(860, 420);
}

frmDettaglioNumForza::~frmDettaglioNumForza() {
    Form_Unload();
}

void frmDettaglioNumForza::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string atele = record_ != nullptr ? record_->Buffer() : std::string();
    const int anno = atele.empty() ? 0 : pds::intero(atele, at::ATANNO);
    const int mese = atele.empty() ? 0 : pds::intero(atele, at::ATMESE);
    const std::string posizione =
        atele.empty() ? std::string() : std::string(pds::testo(atele, at::ATMATRINPS));
    const RoutineNumeroForza& r = routineNumeroForza();
    if (tipoCalcolo_ == 0) {
        for (int i = 0; i < 2; ++i) {
            etichette_[i]->hide();
            totali_[i]->hide();
        }
        setWindowTitle("Elenco lavoratori inclusi nel numero lavoratori");
    } else if (tipoCalcolo_ == 1) {
        char pieni[LUNGHEZZA_DECIMALE] = {};
        char parziali[LUNGHEZZA_DECIMALE] = {};
        if (r.fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32 != nullptr)
            r.fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32(codiceAzienda_, anno, mese,
                                                                posizione.c_str(), pieni, parziali);
        totali_[0]->setText(totaleVisto(pieni));
        totali_[1]->setText(totaleVisto(parziali));
        setWindowTitle("Elenco lavoratori inclusi/esclusi dalla forza aziendale");
    }
    riga_ = std::make_unique<toolbox::AISRecord>(rfa::tracciato);
    percorso_ = fnPercorsoArchivioQuadratura(contesto_, ARCHIVIO_LAVORO);
    if (!percorso_.empty()) {
        // The work archive anew, one key: the worker's tax code.
        toolbox::AISArchivio nuovo;
        nuovo.DefinisciChiave(
            false, {{rfa::RFA_CODICE_FISCALE.offset, 0, rfa::RFA_CODICE_FISCALE.lunghezza}});
        if (nuovo.Costruisci(percorso_, rfa::tracciato.lunghezza, true)) nuovo.Chiudi();
        if (r.fnDettaglioNumLav_ForzaAziendale_ElaboraW32 != nullptr)
            r.fnDettaglioNumLav_ForzaAziendale_ElaboraW32(percorso_.c_str(), codiceAzienda_, anno,
                                                          mese, posizione.c_str(), tipoCalcolo_);
        fnApriArchivio(percorso_, archivio_, 1, 1, 0);
    }
    // The whole work archive, no fixed part of the key.
    lista_->ResetList();
    lista_->ResetKey();
    lista_->BindRecord(nullptr);
    riga_->Svuota();
    riga_->ImpostaNumeroArchivio(archivio_ != nullptr ? archivio_->NumeroArchivio() : -1);
    lista_->BindRecord(riga_->NumeroArchivio() >= 0 ? riga_.get() : nullptr);
    lista_->hide();
    lista_->Reload();
    lista_->show();
    QApplication::restoreOverrideCursor();
}

void frmDettaglioNumForza::Form_Unload() {
    if (lista_ != nullptr) lista_->BindRecord(nullptr);
    riga_.reset();
    sbChiudiArchivio(archivio_);
    if (!percorso_.empty()) fnCancellaFileArchivio(percorso_);
    percorso_.clear();
}

void frmDettaglioNumForza::done(int esito) {
    Form_Unload();
    QDialog::done(esito);
}

}  // namespace kal::desk::editor
