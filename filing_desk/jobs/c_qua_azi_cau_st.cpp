#include "filing_desk/jobs/c_qua_azi_cau_st.hpp"

#include <QDate>
#include <algorithm>
#include <cctype>

#include "filing_desk/jobs/routine_stampa.hpp"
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
constexpr const char* PROGID_HOST_PAGINA = "KalFilingDesk.ucBase";

const shell::RegistrazioneProgId registrazione{PROGID_QUA_AZI_CAU_ST,
                                               [] { return std::make_unique<cQuaAziCauSt>(); }};

bool stessoNome(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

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
    if (!stessoNome(progId, PROGID_HOST_PAGINA)) return nullptr;
    auto* pagina = new ucQuaAziSt();
    pagina->Anno(QDate::currentDate().year());
    return pagina;
}

bool cQuaAziCauSt::fnChiamaStampa(char* stampa) {
    const auto stampaQuadratura = routineStampa().sbStampaQuadraturaAziCauW32;
    if (stampaQuadratura == nullptr) return false;
    stampaQuadratura(stampa);
    return true;
}

}  // namespace kal::desk
