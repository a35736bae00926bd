#pragma once
// ucAnagDipendenti_P: the master data that the worker's declaration reports for an earlier month
// ("Mese precedente"), in the TRMP_ fields of his previous-month pay-data record and the
// entertainment company in its companion (tele_rmp), with the carry-over from that month's own
// declaration and the checks of those data.

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

class QPushButton;

namespace kal::desk::editor {

class ucAnagDipendenti_P : public SezioneLavoratore {
  public:
    ucAnagDipendenti_P();

    void Show() override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    // The entertainment company's group code and activity number are bound to the previous
    // month's pay record's companion (RecordTeleRMp), and make the section a filled one.
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;

    QPushButton* cmdRiportoDati() const { return cmdRiportoDati_; }
    // The carry-over button.
    void sbRiportoDati();
    void sbAbilitaRiportoDati();

  protected:
    QWidget* controlloDelCampo(const std::string& campo) const override;
    // The previous month's own position when it names one, else the worker record's.
    std::string matricolaPosizioneUnita() const override;

  private:
    void sbAbilitaMonteOreCongedo();

    QPushButton* cmdRiportoDati_ = nullptr;
};

// The engine's carry-over of an earlier month into the previous-month records (worker record of
// the month, previous-month pay data, previous-month special data, section flags); above 0 when
// the records were filled. Tests install their own.
using RiportoMesePrecedente = int32_t (*)(int32_t azienda, const char* mtele, char* teleR,
                                          char* teleP, char* indicatori);
void impostaRiportoMesePrecedente(RiportoMesePrecedente riporto);

}  // namespace kal::desk::editor
