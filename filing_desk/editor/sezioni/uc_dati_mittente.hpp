#pragma once
// ucDatiMittente: who sends the UniEmens file for the company and month. The company record
// names the element of the sender table to use (ATCODMIT; 0 is the office's own default, the
// "personalizzazione CED"); the section shows and edits the sender record of the month: the
// sender's tax code and name, its type, the person responsible for the sending, the software
// house and the INPS office. It edits the two records the editor hands over and writes none.

#include <string>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

namespace kal::ui {
class KalCF;
class KalDisplay;
}  // namespace kal::ui

namespace kal::desk::editor {

class ucDatiMittente : public SezioneLavoratore {
  public:
    ucDatiMittente();

    void Show() override;
    // The layout never changes.
    void IUCGest_sbAbilitaDisabilitaCampi() override {}
    void IUCGest_Refresh() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    // Every control bound to the record holding its field: the sender record, or the company
    // record for the element number.
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;

    // The company record of the month, set by the editor as the property "RecATele".
    toolbox::AISRecord* RecATele() const { return recordProprieta("RecATele"); }

    // The description of the sender type, on one line.
    void sbMostraDescrizioneTipo();
    // F5 on the element number, on one of the three tax codes, on the INPS office.
    void sbListaElementi();
    void sbListaAnagrafica(ui::KalCF* campo);
    void sbListaSedi();
    // A typed element number: the element's data, or every sender field emptied.
    void sbCambioElemento();
    // A typed INPS office: its name, or nothing.
    void sbCambioSede();

    // The inputs by their field.
    ui::KalInput* InputElemento() const { return KalInput(INPUT_ELEMENTO); }
    ui::KalInput* InputTipo() const { return KalInput(INPUT_TIPO); }
    ui::KalInput* InputRagione() const { return KalInput(INPUT_RAGIONE); }
    ui::KalInput* InputSede() const { return KalInput(INPUT_SEDE); }
    ui::KalCF* CodiceMittente() const { return cfMittente_; }
    ui::KalCF* CodiceResponsabile() const { return cfResponsabile_; }
    ui::KalCF* CodiceSoftwareHouse() const { return cfSoftwareHouse_; }
    ui::KalDisplay* DescrizioneMittente() const { return descrizioneTipo_; }

  protected:
    QWidget* controlloDelCampo(const std::string& campo) const override;

  private:
    static constexpr int INPUT_ELEMENTO = 0;
    static constexpr int INPUT_TIPO = 1;
    static constexpr int INPUT_RAGIONE = 2;
    static constexpr int INPUT_SEDE = 3;

    ui::KalCF* aggiungiCF(QWidget* contenitore, const char* campo, const char* etichetta,
                          const char* azioni);

    ui::KalCF* cfMittente_ = nullptr;
    ui::KalCF* cfResponsabile_ = nullptr;
    ui::KalCF* cfSoftwareHouse_ = nullptr;
    ui::KalDisplay* descrizioneTipo_ = nullptr;
};

// The common register's list from a tax code: true when one was chosen, with its code and name
// (surname or firm name, then first name).
bool fnSceltaAnagraficaComune(std::string& codice, std::string& nome);

}  // namespace kal::desk::editor
