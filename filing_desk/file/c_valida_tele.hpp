#pragma once
// cValidaTele: the check of a UniEmens file (or of an older EMens file) against its published XML
// schema, with a readable report of what the check found: each message with its kind, line,
// column and element, the start and end times and the number of errors. A job creates it, sets
// ClsChildApp, Pds, RecOpzioni and Wizard (and TipoModello 1 for an EMens file) and calls
// ValidaTelematico; the file comes in the options record's "AGGFILE" (full path) and
// "AGGNOMEFILE" (its name, for the texts).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "platform/xml/validatore_xml.hpp"

namespace kal::desk {

class cValidaTele : public xml::AscoltatoreValidazioneXml {
  public:
    void ClsChildApp(shell::ClsClientApplication* contesto) { ctlClsChildApp_ = contesto; }
    shell::ClsClientApplication* ClsChildApp() const { return ctlClsChildApp_; }
    void Pds(toolbox::PdsDescrittore* pds) { oPds_ = pds; }
    toolbox::PdsDescrittore* Pds() const { return oPds_; }
    void RecOpzioni(toolbox::AISRecord* opzioni) { oRecOpzioni_ = opzioni; }
    toolbox::AISRecord* RecOpzioni() const { return oRecOpzioni_; }
    void Wizard(ui::WizardProcedura* wizard) { oWizard_ = wizard; }
    ui::WizardProcedura* Wizard() const { return oWizard_; }
    void TipoModello(int16_t tipo) { tipoModello_ = tipo; }
    int16_t TipoModello() const { return tipoModello_; }

    // One check with its progress window and report; -1 when a failure broke the run off (no
    // report shown), otherwise 0. Whether the file passed is told in the report only.
    int ValidaTelematico();

    // The schema the kind of file is checked against, in the data root's "lav/base".
    std::string PercorsoSchema() const;
    const std::string& PercorsoReport() const { return percorsoReport_; }

    void OnTagStart(const std::string& NomeTag) override;
    void OnMsg(const xml::MessaggioValidazioneXml& oXVInfo) override;
    void OnError(int CodErr, const std::string& ErrMsg) override;

  private:
    std::string campo(bool nome) const;
    void riga(const std::string& testo);
    void separatore();

    shell::ClsClientApplication* ctlClsChildApp_ = nullptr;
    toolbox::PdsDescrittore* oPds_ = nullptr;
    toolbox::AISRecord* oRecOpzioni_ = nullptr;
    ui::WizardProcedura* oWizard_ = nullptr;
    int16_t tipoModello_ = 0;

    std::unique_ptr<ui::ScrittoreReport> report_;
    uint32_t finestraTesto_ = 0;
    std::string percorsoReport_;
};

}  // namespace kal::desk
