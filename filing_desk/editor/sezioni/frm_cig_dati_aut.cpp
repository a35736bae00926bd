#include "filing_desk/editor/sezioni/frm_cig_dati_aut.hpp"

#include <QFormLayout>
#include <QPushButton>
#include <memory>
#include <utility>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/editor/frm_contr_addiz_cig.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace cd = pds::cigcongd;
namespace rv = pds::tele_rv;

frmCIGDatiAut::frmCIGDatiAut()
    : DialogoRiga("Dati autorizzazione",
                  {{"Num. autorizzazione", ""}, {"Num. ore", ""}, {"Del", ""}}) {
    setObjectName("frmCIGDatiAut");
    Input(0)->KalLenL(15);
    Input(1)->KalTipo(5);
    Input(1)->KalLenL(6);
    Input(2)->KalTipo(6);
    dettaglio_ = new QPushButton("&Dettaglio calcolo contributo addizionale", this);
    dettaglio_->setObjectName("cmdDettaglio");
    dettaglio_->setEnabled(false);
    Modulo()->addRow(dettaglio_);
    connect(dettaglio_, &QPushButton::clicked, this, [this] { sbApriDettaglioContributo(); });
}

void frmCIGDatiAut::MacroCampi(const std::string& macro) {
    sbImpostaCampiDaMacro(macro);
    campoNumero_.clear();
    campoData_.clear();
    if (macro.empty()) return;
    campoNumero_ = Input(0)->KalMacro();
    campoData_ = Input(2)->KalMacro();
}

void frmCIGDatiAut::ImVar(int32_t modo) {
    imVar_ = modo;
    if (modo == 1) {
        Input(0)->setEnabled(false);
        Input(2)->setEnabled(false);
    }
}

std::string frmCIGDatiAut::valore(const std::string& campo) const {
    const toolbox::RecordField* f =
        Record() != nullptr && !campo.empty() ? Record()->Campo(campo) : nullptr;
    return f != nullptr ? f->Valore() : std::string();
}

void frmCIGDatiAut::sbAbilitaCampi() {
    dettaglio_->setEnabled(false);
    if (Record() == nullptr || pds_ == nullptr) return;
    // Without a record of the authorisation there is nothing to show, and no message.
    toolbox::AISArchivio cigcongd;
    if (!cigcongd.OpenTable(fnPercorsoArchivioAzienda(CodiceAzienda(), cd::tracciato.nome), 1, 1,
                            0))
        return;
    std::unique_ptr<toolbox::AISRecord> r = pds_->RecordVuoto(cd::tracciato.numeroLayout);
    if (r == nullptr) return;
    r->ImpostaNumeroArchivio(cigcongd.NumeroArchivio());
    r->Svuota();
    // Year, month, position, number and date of the row; the event's period and the worker
    // stay empty, so the read stops on the authorisation's first record.
    const std::pair<const pds::Campo&, std::string> chiave[] = {
        {cd::CIG_ANNO, valore(std::string(rv::TRVANNO.nome))},
        {cd::CIG_MESE, valore(std::string(rv::TRVMESE.nome))},
        {cd::CIG_MATRINPS, valore(std::string(rv::TRVMATRINPS.nome))},
        {cd::CIG_AUTNUM, valore(campoNumero_)},
        {cd::CIG_AUTDEL, valore(campoData_)}};
    for (const auto& [c, v] : chiave)
        r->Campo(c.nome)->ImpostaValore(v);
    if (r->Requery() != 0) return;
    for (const auto& [c, v] : chiave)
        if (r->Campo(c.nome)->Valore() != v) return;
    dettaglio_->setEnabled(true);
}

void frmCIGDatiAut::sbApriDettaglioContributo() {
    frmContrAddizCIG finestra(this);
    finestra.Record(Record());
    finestra.Pds(pds_);
    finestra.ChildApp(contesto_);
    finestra.CodiceAzienda(CodiceAzienda());
    finestra.HtmlHelp(HtmlHelp());
    finestra.MacroCampi(std::string(rv::TRVANNO.nome) + "|" + std::string(rv::TRVMESE.nome) + "|" +
                        std::string(rv::TRVMATRINPS.nome) + "|" + campoNumero_ + "|" + campoData_);
    finestra.MacroCodFisDip(std::string(rv::TRVCFDIP.nome));
    finestra.Form_Load();
    if (finestreSezioni().eseguiFinestra)
        finestreSezioni().eseguiFinestra(finestra);
    else
        finestra.exec();
}

}  // namespace kal::desk::editor
