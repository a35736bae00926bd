#pragma once
// cValidate: the faults of one validation and where the focus goes for the first of them. The
// section fills the log and, for its first fault only, the faulty control (or grid field, or grid
// cell) and its tab page; the editor shows the log and then moves the focus there.

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ui/log_validazione.hpp"

namespace kal::desk::editor {

class IUCGest;

class cValidate {
  public:
    ui::LogValidazione& Log() { return log_; }
    const ui::LogValidazione& Log() const { return log_; }

    QWidget* ctl() const { return ctl_; }
    void ctl(QWidget* controllo) { ctl_ = controllo; }
    const std::string& Macro() const { return macro_; }
    void Macro(std::string macro) { macro_ = std::move(macro); }
    int32_t Riga() const { return riga_; }
    void Riga(int32_t riga) { riga_ = riga; }
    int32_t Colonna() const { return colonna_; }
    void Colonna(int32_t colonna) { colonna_ = colonna; }
    int32_t nTab() const { return nTab_; }
    void nTab(int32_t tab) { nTab_ = tab; }
    // Tab pages of nested tab controls: element 0 the outer control, element 1 the inner one.
    const std::vector<int32_t>& arraySSTab() const { return arraySSTab_; }
    void arraySSTab(std::vector<int32_t> pagine) { arraySSTab_ = std::move(pagine); }

    // Records the first fault's control and tab; later faults only add their messages.
    void SegnaPrimo(QWidget* controllo, int32_t tab = -1);

    // Shows the collected messages; true when the editor may go on (an empty log is not shown).
    bool Show();

    // Moves the focus to the faulty field inside the section shown now. The control is found
    // again by name (and place in its group) among the section's own controls, so a control taken
    // from an earlier instance of the same section still leads to the live one.
    void SettaFocusCampoErrato(IUCGest& sezione);

  private:
    ui::LogValidazione log_;
    QPointer<QWidget> ctl_;
    std::string macro_;
    int32_t riga_ = 0;
    int32_t colonna_ = 0;
    int32_t nTab_ = -1;
    std::vector<int32_t> arraySSTab_;
};

}  // namespace kal::desk::editor
