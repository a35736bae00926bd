#pragma once
// ucAnagDipendenti: the worker's master data of the month ("Denunce individuali") in his mtele
// record, with the earlier wage-supplement periods as detail rows of the company's tele_r, and
// the checks the record must pass before the editor writes it.

#include <memory>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

class QPushButton;

namespace kal::desk::editor {

class ucAnagDipendenti : public SezioneLavoratore {
  public:
    ucAnagDipendenti();
    ~ucAnagDipendenti() override;

    void Show() override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    void IUCGest_Refresh() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
    void IUCGest_TerminaUSC() override;
    bool ImpostaProprieta(std::string_view nome, const ValoreProprieta& valore) override;

    // The next free progressive of the worker's rows; 0 when tele_r does not open.
    int32_t fnCercaUltimoRigo() const;
    QPushButton* cmdDettaglio() const { return cmdDettaglio_; }
    ElencoDettaglio& Righe() { return *righe_; }

  protected:
    QWidget* controlloDelCampo(const std::string& campo) const override;

  private:
    void sbAbilitaCampiVariazione(int guida, int primo, int secondo);
    void sbAbilitaDettaglioRegolarizzazione(bool daUtente);
    void sbAbilitaMonteOreCongedo();
    void sbTipoCodiceContratto();
    void sbCaricaBrowse();
    std::vector<std::pair<std::string, std::string>> chiaveRighe(
        const toolbox::AISRecord& record) const;
    toolbox::AISArchivio* archivioBrowse() const;

    QPushButton* cmdDettaglio_ = nullptr;
    std::unique_ptr<ElencoDettaglio> righe_;
    std::unique_ptr<toolbox::AISRecord> rigaLista_;
    bool saltaAlDettaglio_ = false;
    toolbox::AISArchivio* archivio_ = nullptr;
    QMetaObject::Connection fuoco_;
};

}  // namespace kal::desk::editor
