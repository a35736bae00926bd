#pragma once
// The pay rows of a sport and entertainment worker (tele_s): "Retribuzione ordinaria", one
// ordinary-pay row (kind "O": pay type, days worked, useful days in hundredths, the period and
// the pay), and "Retribuzione speciale", one special-pay row (kind "P": the cause, the amount and
// its period, the activity number and group code of the company, the worker's classification by
// INPS position, qualifications, contribution and worker type, each code checked in its table).
// Both ask for the period; a special pay needs its cause, and a cause outside the list is only a
// warning.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QLabel;

namespace kal::ui {
class VistaStatica;
}

namespace kal::desk::editor {

class frmInsModRetrOrd : public DialogoRiga {
  public:
    frmInsModRetrOrd();
    void Form_Load() override;
    QLabel* Label(int indice) const { return indice == 0 ? descrizione_ : nullptr; }
    // The pay types of "TSTIPRET"; any other field leaves the list untouched.
    static void sbCaricaVistaTipoRetribuzione(const std::string& campo, ui::VistaStatica& lista);
    // Refreshes the pay type's description, for input 0 or -1 (all).
    void sbAggiornaDescrizione(int indice);
    // F5 on the pay type: the list of types from the code typed.
    void sbListaTipiRetribuzione();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    QLabel* descrizione_ = nullptr;
};

class frmInsModRetrSpec : public DialogoRiga {
  public:
    frmInsModRetrSpec();
    void Form_Load() override;
    QLabel* Label(int indice) const { return indice == 2 ? descrizione_ : nullptr; }
    // The worker's month record, kept for the opener; nothing here reads it.
    void RecordMTele(toolbox::AISRecord* record) { recordMTele_ = record; }
    toolbox::AISRecord* RecordMTele() const { return recordMTele_; }
    // Refreshes the description of the field's code in the label of that place.
    void sbAggiornaDescrizione(const std::string& campo, int etichetta);
    // F5 on the cause: the special-pay causes from the code stored.
    void sbListaCausali();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    QLabel* descrizione_ = nullptr;
    toolbox::AISRecord* recordMTele_ = nullptr;
};

}  // namespace kal::desk::editor
