#pragma once
// cQuaAziCauSt ("Stampa quadratura UNIEMENS - Dettaglio per causale"): the company reconciliation
// print with the detail by pay-item cause, created by its ProgID "KalFilingDesk.cQuaAziCauSt" by
// the host and by the reconciliation-by-cause window, which runs it by link for the position it
// shows. Its wizard step asks for the page "ucQuaAziCauSt": the page of the company
// reconciliation print, which edits the same fields, stands for it.

#include "filing_desk/jobs/c_qua_azi_st.hpp"

namespace kal::desk {

inline constexpr const char* PROGID_QUA_AZI_CAU_ST = "KalFilingDesk.cQuaAziCauSt";

class cQuaAziCauSt : public cJobStampa {
  public:
    cQuaAziCauSt();

  protected:
    void sbAggiungiCampiRunTime() override;
    void sbImpostaCollegamento() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnChiamaStampa(char* stampa) override;
};

}  // namespace kal::desk
