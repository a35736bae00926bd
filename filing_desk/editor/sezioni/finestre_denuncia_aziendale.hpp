#pragma once
// The row windows of the company declaration's item lists that are not code-and-amount rows:
// statistical information ("IS"), interprofessional funds ("FI"), other debit items ("AD") and
// solidarity-fund adjustments ("CA"). Each edits one tele_da row of the declaration month; the
// section presets the key and the progressive of a new row and posts what follows.

#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QLabel;

namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

// "Informazioni statistiche": the statistical code (DM10 codes of mapping 1, F5 lists them) and
// the number of employees.
class frmInformazioniStatistiche : public DialogoRiga {
  public:
    frmInformazioniStatistiche();
    // The window has no insertion and modification modes.
    void ImVar(int32_t) override {}
    // F5 on "Tipo": the code list, the chosen code into the row.
    void sbListaCodici();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

// "Conguagli F.Solidarietà": the approval number and the amounts to debit and to credit; every
// input stays open in both modes.
class frmInsModCongAso : public DialogoRiga {
  public:
    frmInsModCongAso();
    void ImVar(int32_t modo) override { imVar_ = modo; }
    int32_t ImVar() const { return imVar_; }

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    int32_t imVar_ = 0;
};

// "Altre partite a debito": a DM10 causal of mapping 9, the amount due, the pay it is due on and
// the counters; days and hours exclude each other. A new row may not repeat a causal of the
// declaration; an existing row keeps its causal.
class frmAltrePartiteADebito : public DialogoRiga {
  public:
    frmAltrePartiteADebito();
    void ImVar(int32_t modo) override;
    void sbAbilitaCampi() override;
    void sbListaCausali();

  protected:
    void sbPrimaDelCollegamento() override { sbAbilitaCampi(); }
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    void sbAbilitaCampiChiave();
    int32_t imVar_ = 0;
};

// "Fondi interprofessionali": an adhesion ("A", with the fund code of mapping 2 and the number of
// workers) or a revocation ("R", with the revocation code of mapping 3).
class frmFondiInterProf : public DialogoRiga {
  public:
    frmFondiInterProf();
    void ImVar(int32_t) override {}
    ui::KalCombo* KalCombo() const { return tipo_; }
    QLabel* KalLabel() const { return etichettaCodice_; }
    void sbAbilitaCampi() override;
    void sbListaCodici();
    // The DM10 mapping of the codes of the row's kind: 2 adhesion, 3 revocation, 0 any code.
    int fnMappaturaTipo() const;

  protected:
    void sbPrimaDelCollegamento() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* tipo_ = nullptr;
    QLabel* etichettaCodice_ = nullptr;
};

// "Rappresentanza sindacale": month and year, the contract code and the union federation (each
// with its description beside it, F5 lists them) and the numbers of members. A new row takes
// the declaration's month and year.
class frmInsModRapprSindac : public DialogoRiga {
  public:
    frmInsModRapprSindac();
    void ImVar(int32_t modo) override;
    ui::KalCombo* KalCombo() const { return mese_; }
    // The description beside the contract code (0) or the federation (2).
    QLabel* Label(int indice) const;
    void sbAggiornaDescrizioneCodice(int indice);
    void sbListaCodici(int indice);

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* mese_ = nullptr;
    QLabel* descrizioneContratto_ = nullptr;
    QLabel* descrizioneFederazione_ = nullptr;
};

// The window of a list of the company declaration that has one of these (lists 0, 1, 7, 11, 12);
// null for the others.
std::unique_ptr<DialogoRiga> fnFinestraRigaDenunciaAziendale(int indice);

}  // namespace kal::desk::editor
