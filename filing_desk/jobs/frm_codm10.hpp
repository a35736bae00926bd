#pragma once
// frmCodm10 ("Selezione causali quadratura aziendale"): the causals a reconciliation print
// reports when "Riporto codici" is "2", edited in the print's own options record. Twenty slots,
// each a four-character DM10 code ("TMPCODM10_1" ... "TMPCODM10_20") with its description
// ("TMPDESC1" ... "TMPDESC20"), on a sheet of 10 rows: slots 1 to 10 in columns 1 and 2, slots 11
// to 20 in columns 3 and 4. The filled slots always stay together from slot 1 and only the first
// empty one can be typed into. With `FiltraCodici` the causals accepted are those of the
// employees' reconciliation of the wizard's companies for the record's month; without it any
// causal of the DM10 tables. "OK" keeps the edits once checked, "Annulla" puts the record back as
// it was given, as Esc and the close box do.

#include <QDialog>
#include <memory>
#include <string>

namespace kal::toolbox {
class AISRecord;
}
namespace kal::shell {
class ClsClientApplication;
}
namespace kal::ui {
class KalSpread;
class VistaStatica;
class WizardProcedura;
}  // namespace kal::ui
class QPushButton;

namespace kal::desk {

class frmCodm10 : public QDialog {
  public:
    explicit frmCodm10(QWidget* genitore = nullptr);
    ~frmCodm10() override;

    // The options record; the window keeps a copy of its buffer for "Annulla".
    void Record(toolbox::AISRecord* record);
    void Anno(int anno) { anno_ = anno; }
    void FiltraCodici(bool filtra) { filtraCodici_ = filtra; }
    void FormCaption(const std::string& titolo) { formCaption_ = titolo; }
    void Wizard(ui::WizardProcedura* wizard) { wizard_ = wizard; }
    ui::WizardProcedura* Wizard() const { return wizard_; }

    // Binds the sheet, enables the slots and, when filtering, builds the list of accepted
    // causals. Run by the first showing; callable before it.
    void Load();
    // True when the code cell of the slot (1 to 20) can be typed into.
    bool SlotAbilitato(int slot) const;
    // The F5 list of the slot's code cell.
    void sbListaCodici(int slot);
    // The buttons' work. Esc and the close box leave as "Annulla" does: unchecked edits never
    // stay in the record.
    void sbConferma();
    void sbAnnulla();
    void reject() override;

    ui::KalSpread* Griglia() const { return griglia_; }
    const ui::VistaStatica* ListaCausali() const { return lista_.get(); }

  protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void sbAbilitaCausali();
    void sbCaricaListaCausali();
    void sbCompattaCausali(int slot);
    void sbCodiceCambiato(int slot);
    void sbAbilitaSlot(int slot, bool abilitato);
    void sbAggiornaGriglia();
    bool fnCodiceAccettato(const std::string& codice) const;
    std::string fnDescrizione(const std::string& codice) const;

    ui::KalSpread* griglia_;
    QPushButton* ok_;
    QPushButton* annulla_;
    toolbox::AISRecord* record_ = nullptr;
    std::string copia_;
    int anno_ = 0;
    bool filtraCodici_ = false;
    std::string formCaption_;
    ui::WizardProcedura* wizard_ = nullptr;
    std::unique_ptr<shell::ClsClientApplication> contesto_;
    std::unique_ptr<ui::VistaStatica> lista_;
    bool abilitati_[20] = {};
    bool caricata_ = false;
};

}  // namespace kal::desk
