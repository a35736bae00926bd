#pragma once
// The exemption detail menu of the company declaration: the drop-down button "Dettaglio" in the
// frame of the list "Altre partite a credito". Each of its twelve items is enabled while the
// declaration's month lies in the exemption's period and the month holds a credit row of that
// cause; choosing it opens the exemption's detail dialog on the row and writes the row back when
// the dialog reports a change. When a credit row is modified through its row dialog, the row's
// used and residual exemption are recomputed here.

#include <QToolButton>
#include <cstdint>
#include <string>
#include <string_view>

class QAction;
class QMenu;

namespace kal::toolbox {
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}

namespace kal::desk::editor {

struct GuidaHtml;

// The menu's items, in menu order: text and key (the codes looked up are the key's parts between
// the separators "_").
struct VoceEsonero {
    const char* testo;
    const char* chiave;
};
extern const VoceEsonero vociEsoneri[12];

// True when the exemption of the key or code applies in that month (both ends of its period
// included).
bool fnEsoneroApplicabile(std::string_view chiave, int anno, int mese);

class ToolbarDettaglioEsoneri : public QToolButton {
  public:
    explicit ToolbarDettaglioEsoneri(QWidget* genitore = nullptr);

    // What the company declaration section hands over: the company record of the month, its
    // declaration record, the number of its open tele_da archive, the context, the descriptor set,
    // the company code and the help object.
    void Record(toolbox::AISRecord* atele) { atele_ = atele; }
    void RecordMTele(toolbox::AISRecord* mtele) { mtele_ = mtele; }
    void ArchivioTeleDA(int numeroArchivio) { teleDA_ = numeroArchivio; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }

    // The enabling of every item, in menu order; of one item.
    void sbAbilitaMenuEsoneri();
    void sbAbilitaVoceEsonero(const std::string& chiave);
    // The period test on the company record's month.
    bool fnEsoneroApplicabile(std::string_view chiave) const;
    // The month's credit row of the key's first code that has one; into `buffer` (2,048 bytes)
    // unless the caller passes it empty.
    bool fnLeggiEsoneroTeleDA(const std::string& chiave, std::string& buffer) const;
    // The item chosen: the dialog of the key on its row, the row rewritten when it changed.
    void sbApriDettaglioEsonero(const std::string& chiave);
    // The credit row just modified by its row dialog (the list's record, bound to tele_da): its
    // used and residual exemption recomputed and the row rewritten.
    void sbAggiornaDettaglioEsoneri(toolbox::AISRecord& riga);

    QAction* Voce(const std::string& chiave) const;
    QMenu* Menu() const { return menu_; }

  private:
    bool fnRiscriviRiga(toolbox::AISRecord& riga);

    QMenu* menu_ = nullptr;
    toolbox::AISRecord* atele_ = nullptr;
    toolbox::AISRecord* mtele_ = nullptr;
    int teleDA_ = -1;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
};

}  // namespace kal::desk::editor
