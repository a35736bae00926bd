#pragma once
// ucAltreDebCred: the worker's other items to be paid ("Altre a debito") and to be credited
// ("Altre a credito"), rows of the company's tele_rv, and the contribution exemption of drivers in
// international transport. Every row change is posted at once into the worker's reconciliation.

#include <array>
#include <memory>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

class QPushButton;

namespace kal::desk::editor {

class ucAltreDebCred : public SezioneLavoratore {
  public:
    ucAltreDebCred();
    ~ucAltreDebCred() override;

    void Show() override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    void IUCGest_Refresh() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    void IUCGest_OnSettaFocusCampoErrato(cValidate&) override {}
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
    void IUCGest_TerminaUSC() override;

    // The next progressive of the rows of element letter "N" (debit) or "O" (credit).
    int32_t fnCercaUltimoRigo(const std::string& sTipoRec) const;
    static std::string fnTipoRecBrowse(int indice);
    static std::string fnMacroCampiBrowse(int indice);
    ElencoDettaglio& Elenco(int indice) { return *elenchi_.at(static_cast<std::size_t>(indice)); }
    QPushButton* cmdDettaglio() const { return cmdDettaglio_; }
    QPushButton* cmdDettaglioCalcolo() const { return cmdDettaglioCalcolo_; }
    void sbApriDettaglioMappatura(int indice);

  protected:
    bool tastoGiu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    void sbCaricaBrowse(int indice);
    void sbInserisci(int indice);
    void sbModifica(int indice);
    void sbElimina(int indice);
    std::unique_ptr<DialogoRiga> dialogo(int indice) const;
    std::vector<std::pair<std::string, std::string>> chiave(const toolbox::AISRecord& record,
                                                            const std::string& lettera) const;
    void sbAbilitaDettaglioCalcolo();

    std::array<std::unique_ptr<ElencoDettaglio>, 2> elenchi_;
    std::array<std::unique_ptr<toolbox::AISRecord>, 2> righe_;
    std::unique_ptr<toolbox::AISArchivio> teleRv_;
    QPushButton* cmdDettaglio_ = nullptr;
    QPushButton* cmdDettaglioCalcolo_ = nullptr;
};

}  // namespace kal::desk::editor
