#pragma once
// ucUniemensCig: the elements of the wage-supplement flow with direct payment of the worker's
// month ("unicig_r" rows of kind "UC", an event of the declaration month, and "UP", one of the
// month before), with a notice of the month to indicate when an event of the month before is
// listed, a few pay data of the month and the flow's two flags. Deleting an element removes its
// events from the worker's daily calendar and its additional-information rows; clearing the
// section deletes every element of the worker-month the same way. Shift+F9 saves the worker and
// sends the flow of the company and month, with the editor's archives closed meanwhile and
// reopened whatever the send does.

#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

class QFrame;
class QLabel;
class QPushButton;

namespace kal::desk::editor {

// The job that sends the UniEmens-CIG flow of one company and month.
inline constexpr const char* PROGID_INVIO_UNIEMENS_CIG = "KalFilingDesk.cLavMenTeUCig";

class ucUniemensCig : public BrowseSection {
  public:
    ucUniemensCig();

    void Show() override;
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) override;

    // Deletes the additional-information rows of the element (its ticket, worker-month and
    // period letter); false when their archive does not open (after its message).
    bool fnCancellaInfoAggiuntiveElemento(const toolbox::AISRecord& elemento);
    // The element dialog, with the worker-month and the section's records.
    std::unique_ptr<DialogoRiga> fnDialogoElemento();
    // Saves the worker and sends the flow of the company and month.
    void cmdInvioTelematico_Click();

    QFrame* AvvisoMesePrecedente() const { return frashapeBottom_; }
    QLabel* TestoAvviso() const { return lblShapeBottom_; }
    QPushButton* InvioTelematico() const { return cmdInvioTelematico_; }

  protected:
    void sbInizioCaricamento(int elenco) override;
    void sbRigaEliminata(int elenco, toolbox::AISRecord& eliminata) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    void sbMostraAvviso(const toolbox::AISRecord& riga);

    QFrame* frashapeBottom_ = nullptr;
    QLabel* lblShapeBottom_ = nullptr;
    QPushButton* cmdInvioTelematico_ = nullptr;
    std::string testoAvviso_;
};

}  // namespace kal::desk::editor
