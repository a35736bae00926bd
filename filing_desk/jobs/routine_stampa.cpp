#include "filing_desk/jobs/routine_stampa.hpp"

#include "filing_desk/core/routine_motore.hpp"

namespace kal::desk {

namespace {

const RoutineStampa* installate = nullptr;

RoutineStampa legaLibreria() {
    void* libreria = fnLibreriaMotore();
    RoutineStampa r;
    legaRoutineMotore(libreria, r.sbStampaQuadraturaAziW32, "sbStampaQuadraturaAziW32");
    legaRoutineMotore(libreria, r.sbStampaQuadraturaAziCauW32, "sbStampaQuadraturaAziCauW32");
    legaRoutineMotore(libreria, r.sbStampaQuadraturaDipW32, "sbStampaQuadraturaDipW32");
    legaRoutineMotore(libreria, r.sbStampaDm10Virtuale, "sbStampaDm10Virtuale");
    legaRoutineMotore(libreria, r.ExEnpals_sbStampaQuadraturaW32, "ExEnpals_sbStampaQuadraturaW32");
    legaRoutineMotore(libreria, r.sbStampaArretratiR668W32, "sbStampaArretratiR668W32");
    legaRoutineMotore(libreria, r.sbStampaEsoneroLegge190_2014W32,
                      "sbStampaEsoneroLegge190_2014W32");
    legaRoutineMotore(libreria, r.sbStampaDmagVirtualeW32, "sbStampaDmagVirtualeW32");
    legaRoutineMotore(libreria, r.sbStampaDettaglioVersamentoCF03W32,
                      "sbStampaDettaglioVersamentoCF03W32");
    legaRoutineMotore(libreria, r.sbStampaArretratiRiduzioneEdiliziaL207W32,
                      "sbStampaArretratiRiduzioneEdiliziaL207W32");
    legaRoutineMotore(libreria, r.fnVerificaEsoneroContributiW32, "fnVerificaEsoneroContributiW32");
    legaRoutineMotore(libreria, r.sbAzzeramentoMensilizzazioneW32,
                      "sbAzzeramentoMensilizzazioneW32");
    return r;
}

}  // namespace

const RoutineStampa& routineStampa() {
    if (installate != nullptr) return *installate;
    static const RoutineStampa libreria = legaLibreria();
    return libreria;
}

void impostaRoutineStampa(const RoutineStampa* routine) {
    installate = routine;
}

}  // namespace kal::desk
