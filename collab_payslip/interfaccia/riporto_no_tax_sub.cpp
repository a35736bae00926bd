#include "collab_payslip/interfaccia/riporto_no_tax_sub.hpp"

#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace lf = labor::files;

constexpr int LEGGI = 1;
constexpr int SCRIVI = 3;

int anno(const char* busta) {
    return pds::intero(busta, sb::SB_ANNO);
}
int collaboratore(const char* busta) {
    return pds::intero(busta, sb::SB_COLLABORATORE);
}

// The numeric sheet of the payslip's year, read, changed by `riporta` and written back: 0, or 1
// when it could not be read or written.
template <class Riporta>
int aggiornaScheda(const char* busta, Riporta riporta) {
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno(busta), collaboratore(busta),
                                              LEGGI, 1) != 0)
        return 1;
    riporta(scheda.data());
    return lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno(busta), collaboratore(busta),
                                                 SCRIVI, 1) != 0
               ? 1
               : 0;
}

// The income the deductions were worked on into the master of the payslip's year, as the income
// to use, when the payslip has one and is not yet on the numeric sheet: 0 done or nothing to do,
// 1 a read or write failed.
int riportaRedditoSuAnagrafica(const char* busta) {
    if (pds::dec(busta, sb::SB_REDDITO_DETRAZIONI).zero() ||
        pds::lettera(busta, sb::SB_AGGIORNATA) == 'S')
        return 0;
    std::vector<char> a(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(a.data(), anno(busta), collaboratore(busta), LEGGI,
                                                1) != 0)
        return 1;
    pds::setLettera(a.data(), sd::SD_USA_REDDITO_ANAGRAFICA, 'S');
    pds::setDec(a.data(), sd::SD_REDDITO_DETRAZIONI, pds::dec(busta, sb::SB_REDDITO_DETRAZIONI));
    return lf::fnLAVAccessoAnagraficaDipendentiW32(a.data(), anno(busta), collaboratore(busta),
                                                   SCRIVI, 1) != 0
               ? 1
               : 0;
}

void copia(char* verso, const pds::Campo& campoVerso, const char* da, const pds::Campo& campoDa) {
    pds::setDec(verso, campoVerso, pds::dec(da, campoDa));
}

bool conguaglio(const char* busta) {
    return pds::lettera(busta, sb::SB_CONGUAGLIO) == 'C';
}

}  // namespace

int fnAggiornaNumericaBustaSub(CalcoloBustaSubContext* /*ctx*/, const char* busta) {
    if (conguaglio(busta)) return 0;
    const int esito = aggiornaScheda(busta, [busta](char* s) {
        pds::setIntero(s, ns::NS_GIORNI_DETRAZIONE,
                       pds::intero(busta, sb::SB_GIORNI_DETRAZIONE_ANNO));
        copia(s, ns::NS_NO_TAX_AREA_PERCENTUALE, busta, sb::SB_NO_TAX_AREA_PERCENTUALE);
        copia(s, ns::NS_NO_TAX_AREA_DEDUZIONE, busta, sb::SB_NO_TAX_AREA_DEDUZIONE);
        copia(s, ns::NS_NO_TAX_AREA_QUOTA_BASE, busta, sb::SB_NO_TAX_AREA_QUOTA_BASE);
        copia(s, ns::NS_NO_TAX_AREA_QUOTA_REDDITO, busta, sb::SB_NO_TAX_AREA_QUOTA_REDDITO);
        // A mark the payslip leaves blank keeps the sheet's own.
        if (const char c = pds::lettera(busta, sb::SB_NO_TAX_AREA_BASE_PER_GIORNI);
            c != ' ' && c != '\0')
            pds::setLettera(s, ns::NS_NO_TAX_AREA_BASE_PER_GIORNI, c);
    });
    if (esito != 0) return esito;
    return riportaRedditoSuAnagrafica(busta);
}

int fnRiportaNoTaxFamilySuNumericaSub(CalcoloBustaSubContext* ctx) {
    const char* busta = ctx->busta;
    if (conguaglio(busta)) return 0;
    const char* e = ctx->datiConguaglio;
    const int esito = aggiornaScheda(busta, [e](char* s) {
        copia(s, ns::NS_NO_TAX_FAMILY_PERCENTUALE, e, sc::SC_NO_TAX_FAMILY_ANNUA_PERCENTUALE);
        copia(s, ns::NS_NO_TAX_FAMILY_TOTALE, e, sc::SC_NO_TAX_FAMILY_ANNUA_TOTALE);
        copia(s, ns::NS_NO_TAX_FAMILY_CONIUGE, e, sc::SC_DETRAZIONE_CONIUGE);
        copia(s, ns::NS_NO_TAX_FAMILY_FIGLI, e, sc::SC_DETRAZIONE_FIGLI);
        copia(s, ns::NS_NO_TAX_FAMILY_FIGLI_SOGLIA, e, sc::SC_NO_TAX_FAMILY_ANNUA_FIGLI_SOGLIA);
        copia(s, ns::NS_NO_TAX_FAMILY_FIGLIO_IN_LUOGO, e, sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO);
        copia(s, ns::NS_NO_TAX_FAMILY_FIGLI_DISABILI, e, sc::SC_NO_TAX_FAMILY_ANNUA_FIGLI_DISABILI);
        copia(s, ns::NS_NO_TAX_FAMILY_ALTRI, e, sc::SC_DETRAZIONE_ALTRI_FAMILIARI);
    });
    if (esito != 0) return esito;
    return riportaRedditoSuAnagrafica(busta);
}

}  // namespace kal::collab
