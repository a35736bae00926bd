#pragma once
// PaginaWizard: a page that a wizard step shows in place of its own content (the options page of
// a job, through its page host). The wizard sets the data members before Load, calls OnStep on
// each entry into the step, Validate when the user goes forward, and sets Record to null when
// the wizard ends, which detaches the page's controls.

#include <QWidget>
#include <string>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::ui {

class PaginaWizard : public QWidget {
    Q_OBJECT
  public:
    explicit PaginaWizard(QWidget* genitore = nullptr);
    ~PaginaWizard() override;

    // The options record the page edits; null detaches it.
    virtual void Record(toolbox::AISRecord* record) { record_ = record; }
    toolbox::AISRecord* Record() const { return record_; }
    // The name the step gave its control.
    virtual void ControlName(const std::string& nome) { controlName_ = nome; }
    const std::string& ControlName() const { return controlName_; }
    // The wizard's selection: number of companies, the company when one was chosen, the year.
    virtual void NumeroDitte(int numero) { numeroDitte_ = numero; }
    int NumeroDitte() const { return numeroDitte_; }
    virtual void CodiceAzienda(int codice) { codiceAzienda_ = codice; }
    int CodiceAzienda() const { return codiceAzienda_; }

    // Once, after the data members were first set.
    virtual void Load() {}
    // On each entry into the step.
    virtual void OnStep() {}
    // On "forward": true lets the wizard leave the step.
    virtual bool Validate() = 0;

  private:
    toolbox::AISRecord* record_ = nullptr;
    std::string controlName_;
    int numeroDitte_ = 0;
    int codiceAzienda_ = 0;
};

}  // namespace kal::ui
