#pragma once
// "Evento figurativo": one figurative event of an agricultural worker's pay row (a dmag_evf row):
// the period, days, hours, amount and lost daily pay of a benefit credited in place of work, with
// the CISOA data of an agricultural wage-supplement event. Nothing but "Dal" can be typed until the
// period has its first day; emptying it empties the whole event. The checks read the worker's
// kind of labour and the pay row as the opener holds it, saved or not.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QLabel;

namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

class frmInsModDmagEvFig : public DialogoRiga {
  public:
    frmInsModDmagEvFig();

    // The worker's declaration of the month (its kind of labour) and the pay row being edited.
    void RecordDenuncia(const toolbox::AISRecord* record) { recordDenuncia_ = record; }
    void RecordDatRet(const toolbox::AISRecord* record) { recordDatRet_ = record; }
    // 0 new event, 1 an existing one: "Dal" stays open in both.
    void ImVar(int32_t modo) override { imVar_ = modo; }
    int32_t ImVar() const { return imVar_; }

    ui::KalCombo* TipoRetribuzione() const { return tipoRetribuzione_; }
    QLabel* lblInfoEventi() const { return infoEventi_; }
    // Opens the manual at the page on figurative events.
    void lblInfoEventi_Click();

    // The setting naming the manual of the figurative events, and its page.
    static constexpr const char* IMPOSTAZIONE_GUIDA_EVENTI = "GuidaEventiFigurativi";
    static constexpr int32_t ARGOMENTO_INFO_EVENTI = 2500;

  protected:
    void sbAbilitaCampi() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
    // The event goes to the company's dmag_evf by its path.
    bool fnScriviRiga() override;

  private:
    const toolbox::AISRecord* recordDenuncia_ = nullptr;
    const toolbox::AISRecord* recordDatRet_ = nullptr;
    ui::KalCombo* tipoRetribuzione_ = nullptr;
    QLabel* infoEventi_ = nullptr;
    int32_t imVar_ = 0;
};

}  // namespace kal::desk::editor
