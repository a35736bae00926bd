#include "payslip_engine/interfaccia/fondo_pensione_esportato.hpp"

#include <cstdio>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;

// "Azienda [0001] (Dip. 7 - Anno 2024 - Mese 12 - Tipo 'B' - Num. 0) :\n   Errore in ..."
int errore(char* testo, int ditta, const char* busta, int esito, const char* archivio) {
    if (testo == nullptr) return esito;
    std::snprintf(testo, DIMENSIONE_TESTO_ERRORE_FONDO,
                  "Azienda [%04d] (Dip. %d - Anno %d - Mese %d - Tipo '%c' - Num. %d) :\n   "
                  "Errore in lettura archivio '%s'",
                  ditta, pds::intero(busta, bu::BU_DIPENDENTE), pds::intero(busta, bu::BU_ANNO),
                  pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
                  pds::intero(busta, bu::BU_NUMERO), archivio);
    return esito;
}

}  // namespace

int fnCalcolaFondoPensioneEsoneratoEsportato(char* busta, char* altriDati, char* nuovoConguaglio,
                                             char* sBuste, int ditta, char* testo) {
    if (busta == nullptr || nuovoConguaglio == nullptr) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // The company's currency of the payslip's year: lire before 2002, euro after.
    labor::svc4::fnSettaGestioneEuro_LireW32(ditta, anno, &valoriModulo().flagValuta);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0'), supplementare(DIMENSIONE_RECORD, '\0'),
        dipc(2 * DIMENSIONE_RECORD, '\0'), azienda(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, dipendente,
                                                          labor::files::MODO_LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -1, "dip");
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementare.data(), anno, dipendente, labor::files::MODO_LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -2, "dipa");
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dipc.data(), anno, dipendente, labor::files::MODO_LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -3, "dipc");
    if (fnLeggiArchivioBaseAzienda(ditta, azienda.data(), "pag", "ditte", 0) != 0)
        return errore(testo, ditta, busta, -4, "ditte");
    for (const pds::Campo* c : {&ab::AB_NC_FONDO_ESONERATO, &ab::AB_NC_CONTRIBUTI_ESONERATI,
                                &ab::AB_NC_CONTRIBUTI_ESONERATI_2})
        pds::setDec(nuovoConguaglio, *c, core::Dec{});
    // Only for the employees whose fund share carries an exemption.
    if (pds::lettera(supplementare.data(), da::DA_ESONERO_PRESENTE) != 'S' &&
        fnDecontribuzioneSudAttiva(azienda.data(), dipc.data(), anno, dipendente) == 0 &&
        pds::lettera(supplementare.data(), da::DA_PIANO_R668) != 'S')
        return 0;
    fnCalcolaFondoPensioneEsonerato(
        busta, altriDati, anagrafica.data(), nullptr,
        pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI), pds::posto(busta, bu::BU_CONTRIBUTO_FONDO),
        pds::posto(nuovoConguaglio, ab::AB_NC_FONDO_ESONERATO),
        pds::posto(nuovoConguaglio, ab::AB_NC_CONTRIBUTI_ESONERATI),
        pds::posto(nuovoConguaglio, ab::AB_NC_CONTRIBUTI_ESONERATI_2), nullptr, nullptr, ditta, 1,
        99, nullptr, nuovoConguaglio, sBuste, 0);
    return 0;
}

}  // namespace kal::payslip
