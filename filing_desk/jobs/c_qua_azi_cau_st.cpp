#include "filing_desk/jobs/c_qua_azi_cau_st.hpp"

#include <algorithm>
#include <cctype>

#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/registro_progid.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{"cQuaAziCauSt",
                             "Stampa quadratura UNIEMENS - Dettaglio per causale",
                             "QuaAziCauSt_A",
                             "ucQuaAziCauSt",
                             "quaazicaust.eme",
                             "UNI_QUA",
                             ""};

const shell::RegistrazioneProgId registrazione{PROGID_QUA_AZI_CAU_ST,
                                               [] { return std::make_unique<cQuaAziCauSt>(); }};

using core::stessoNome;

}  // namespace

cQuaAziCauSt::cQuaAziCauSt() : cJobStampa(DATI) {}

void cQuaAziCauSt::sbAggiungiCampiRunTime() {
    sbAggiungiCampiCodici(*opzioni_);
}

void cQuaAziCauSt::sbImpostaCollegamento() {
    // Every print by link or unattended carries the detail by cause.
    opzioni_->Campo("TMPLICEN")->ImpostaValore("S");
}

ui::PaginaWizard* cQuaAziCauSt::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([this](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucQuaAziCauSt")) return nullptr;
        auto* uc = new ucQuaAziSt();
        uc->Anno(labor::fnAnnoContabileLav());
        uc->ObjectComodo1(wizard_.get());
        return uc;
    });
}

bool cQuaAziCauSt::fnChiamaStampa(char* stampa) {
    const auto stampaQuadratura = routineStampa().sbStampaQuadraturaAziCauW32;
    if (stampaQuadratura == nullptr) return false;
    stampaQuadratura(stampa);
    return true;
}

}  // namespace kal::desk
