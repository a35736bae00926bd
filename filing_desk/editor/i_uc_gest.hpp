#pragma once
// IUCGest: what every section of the declaration editor offers the editor that hosts it. One
// section is hosted at a time; the editor creates it from the tree node's key, hands it its
// record and services, shows it in its data frame, has it validate itself when the user leaves it
// or saves, and releases it before the next one is created. The calling order the sections may
// rely on is: creation; binding (editing mode, record, browse archive, further records by name,
// descriptor set, then sbAbilitaDisabilitaCampi, then help, application context, company code,
// period); showing (sbAttachDetachCtls(true), visible, focus, listener); Refresh, Controls,
// AltriCampiCompilati and OnSettaFocusCampoErrato while shown; Validate on leaving or saving; and
// release (sbAttachDetachCtls(false), hidden, TerminaUSC, removal).

#include <QWidget>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kal::toolbox {
class AISRecord;
class AISArchivio;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}

namespace kal::desk::editor {

class cValidate;
class cListener;
struct GuidaHtml;

// Editing modes of the editor: key entry, a new worker record, an existing one.
inline constexpr int IMVAR_SELEZIONE = -1;
inline constexpr int IMVAR_INSERIMENTO = 0;
inline constexpr int IMVAR_VARIAZIONE = 1;

// A value the editor sets on a section by name: a record, an archive, a number or a text.
using ValoreProprieta =
    std::variant<toolbox::AISRecord*, toolbox::AISArchivio*, int32_t, std::string>;

class IUCGest {
  public:
    virtual ~IUCGest() = default;

    virtual std::string IUCGest_Caption() const = 0;
    virtual void IUCGest_HtmlHelp(GuidaHtml* guida) = 0;
    virtual GuidaHtml* IUCGest_HtmlHelp() const = 0;
    virtual void IUCGest_Record(toolbox::AISRecord* record) = 0;
    virtual toolbox::AISRecord* IUCGest_Record() const = 0;
    virtual void IUCGest_myPds(const toolbox::PdsDescrittore* pds) = 0;
    virtual const toolbox::PdsDescrittore* IUCGest_myPds() const = 0;
    virtual void IUCGest_sbAttachDetachCtls(bool bAttach) = 0;
    virtual void IUCGest_ImVar(int32_t modo) = 0;
    virtual int32_t IUCGest_ImVar() const = 0;
    virtual void IUCGest_sbAbilitaDisabilitaCampi() = 0;
    virtual void IUCGest_AttivaDisattivaControlli(bool bAttiva) = 0;
    virtual void IUCGest_TerminaUSC() = 0;
    // The section's own child controls, in creation order.
    virtual std::vector<QWidget*> IUCGest_Controls() const = 0;
    virtual void IUCGest_SettaFocus() = 0;
    virtual void IUCGest_ClsChildApp(shell::ClsClientApplication* contesto) = 0;
    virtual shell::ClsClientApplication* IUCGest_ClsChildApp() const = 0;
    virtual bool IUCGest_Validate(cValidate& cVal) = 0;
    virtual void IUCGest_Refresh() = 0;
    virtual void IUCGest_OnSettaFocusCampoErrato(cValidate& cVal) = 0;
    virtual void IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) = 0;

    // Members of the section contract beyond the interface.
    virtual void CodiceAzienda(int32_t codice) = 0;
    virtual void Periodo(int32_t periodo) = 0;
    virtual void Listener(cListener* listener) = 0;
    // True when the section holds data its bound inputs do not show (rows of a child archive).
    virtual bool AltriCampiCompilati(toolbox::AISRecord& record) = 0;
    // The further records and values the editor sets by name ("RecordMTele", "Tipo", ...): false
    // when the section has no such property, which the host treats as an error.
    virtual bool ImpostaProprieta(std::string_view nome, const ValoreProprieta& valore) = 0;
};

}  // namespace kal::desk::editor
