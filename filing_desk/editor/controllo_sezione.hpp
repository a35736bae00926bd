#pragma once
// ControlloSezione: the common part of the editor's sections. A section is a widget whose bound
// controls (inputs, combos, check boxes, displays, grids, municipality inputs) are its children,
// each named as its field; this base binds and unbinds them, switches the input controls on and
// off, finds a control again by name for the focus of a fault, keeps what the editor hands over
// and drops it all when the section ends. A section adds its layout, its enabling rules and its
// checks.

#include <map>
#include <string>

#include "filing_desk/editor/i_uc_gest.hpp"

namespace kal::desk::editor {

class ControlloSezione : public QWidget, public IUCGest {
  public:
    explicit ControlloSezione(QWidget* genitore = nullptr);

    std::string IUCGest_Caption() const override { return {}; }
    void IUCGest_HtmlHelp(GuidaHtml* guida) override { guida_ = guida; }
    GuidaHtml* IUCGest_HtmlHelp() const override { return guida_; }
    void IUCGest_Record(toolbox::AISRecord* record) override { record_ = record; }
    toolbox::AISRecord* IUCGest_Record() const override { return record_; }
    void IUCGest_myPds(const toolbox::PdsDescrittore* pds) override { pds_ = pds; }
    const toolbox::PdsDescrittore* IUCGest_myPds() const override { return pds_; }
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    void IUCGest_ImVar(int32_t modo) override { imVar_ = modo; }
    int32_t IUCGest_ImVar() const override { return imVar_; }
    void IUCGest_sbAbilitaDisabilitaCampi() override {}
    void IUCGest_AttivaDisattivaControlli(bool bAttiva) override;
    void IUCGest_TerminaUSC() override;
    std::vector<QWidget*> IUCGest_Controls() const override;
    void IUCGest_SettaFocus() override;
    void IUCGest_ClsChildApp(shell::ClsClientApplication* contesto) override {
        contesto_ = contesto;
    }
    shell::ClsClientApplication* IUCGest_ClsChildApp() const override { return contesto_; }
    void IUCGest_Refresh() override { IUCGest_sbAbilitaDisabilitaCampi(); }
    void IUCGest_OnSettaFocusCampoErrato(cValidate& cVal) override;
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord&) override {}

    void CodiceAzienda(int32_t codice) override { codiceAzienda_ = codice; }
    void Periodo(int32_t periodo) override { periodo_ = periodo; }
    void Listener(cListener* listener) override;
    bool AltriCampiCompilati(toolbox::AISRecord&) override { return false; }
    bool ImpostaProprieta(std::string_view nome, const ValoreProprieta& valore) override;

  protected:
    // Declares a property the editor may set by name (a further record, the kind, ...).
    void dichiaraProprieta(std::string nome) { proprieta_[std::move(nome)] = ValoreProprieta{}; }
    toolbox::AISRecord* recordProprieta(const std::string& nome) const;
    int32_t interoProprieta(const std::string& nome) const;
    std::string testoProprieta(const std::string& nome) const;
    // The control of a record field shown by the section, for a fault the editor's checks name.
    virtual QWidget* controlloDelCampo(const std::string& campo) const;
    // Selects a page of the section's tab control; a section without tabs does nothing.
    virtual void selezionaPagina(int livello, int32_t pagina) {}

    int32_t codiceAzienda() const { return codiceAzienda_; }
    int32_t periodo() const { return periodo_; }
    cListener* listener() const { return listener_; }
    // Commits the focused input before a check, as the editor does before an action.
    static bool confermaCampoAttivo();

  private:
    GuidaHtml* guida_ = nullptr;
    toolbox::AISRecord* record_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    cListener* listener_ = nullptr;
    int32_t imVar_ = IMVAR_SELEZIONE;
    int32_t codiceAzienda_ = 0;
    int32_t periodo_ = 0;
    std::map<std::string, ValoreProprieta, std::less<>> proprieta_;
};

}  // namespace kal::desk::editor
