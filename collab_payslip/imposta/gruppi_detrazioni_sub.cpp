#include "collab_payslip/imposta/gruppi_detrazioni_sub.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;

struct CampoGruppo {
    bool inConguaglio;  // the field lies in the adjustment data, not in the payslip
    const pds::Campo* campo;
};

constexpr CampoGruppo campiMese[] = {
    {false, &sb::SB_DETRAZIONE_LAVORO},           {false, &sb::SB_DETRAZIONE_CONIUGE},
    {false, &sb::SB_DETRAZIONE_FIGLI},            {false, &sb::SB_DETRAZIONE_ALTRI_FAMILIARI},
    {false, &sb::SB_DETRAZIONE_FIGLIO_SOSTITUZIONE}, {true, &sc::SC_DETRAZIONE_DL3_MESE},
};
constexpr CampoGruppo campiConguaglio[] = {
    {true, &sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO},  {true, &sc::SC_DETRAZIONE_CONIUGE_CONGUAGLIO},
    {true, &sc::SC_DETRAZIONE_FIGLI_CONGUAGLIO},   {true, &sc::SC_DETRAZIONE_ALTRI_CONGUAGLIO},
    {true, &sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO}, {true, &sc::SC_ULTERIORE_DL3_CONGUAGLIO},
};

const CampoGruppo (&campi(GruppoDetrazioniSub g))[6] {
    return g == GruppoDetrazioniSub::Mese ? campiMese : campiConguaglio;
}

}  // namespace

void sbAzzeraCampiGruppoBustaSub(char* busta, char* datiConguaglio, GruppoDetrazioniSub gruppo) {
    for (const CampoGruppo& c : campi(gruppo))
        pds::setDec(c.inConguaglio ? datiConguaglio : busta, *c.campo, core::Dec{});
}

core::Dec fnTotaleCampiGruppoBustaSub(const char* busta, const char* datiConguaglio,
                                      GruppoDetrazioniSub gruppo) {
    core::Dec totale;
    for (const CampoGruppo& c : campi(gruppo))
        totale += pds::dec(c.inConguaglio ? datiConguaglio : busta, *c.campo);
    return totale;
}

}  // namespace kal::collab
