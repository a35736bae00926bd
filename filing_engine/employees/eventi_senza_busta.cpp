#include "filing_engine/employees/eventi_senza_busta.hpp"

#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/costruisci_settimane.hpp"
#include "filing_engine/calendar/malattia_straordinari.hpp"
#include "filing_engine/calendar/ore_mese.hpp"
#include "filing_engine/calendar/tabelle_eventi_mese.hpp"
#include "filing_engine/cig/importi_eventi_cig.hpp"
#include "filing_engine/cig/segna_eventi_cig.hpp"
#include "filing_engine/employees/elabora_eventi_cig.hpp"
#include "filing_engine/employees/senza_busta_data_settimana.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

// The table of the wage-supplement events, as in the payslip's own tele_p step.
constexpr int TABELLA_EVENTI_CIG = 1;
constexpr int LUNGHEZZA_RECORD = 2048;

}  // namespace

TabellaEventi& fnTabellaEventiSenzaBusta() {
    return fnTabellaEventiMese(TABELLA_EVENTI_CIG);
}

int32_t fnPreparaEventiSenzaBusta(const char* parametri, const char* azienda,
                                  const char* dipendente, const char* riferimento) {
    // Without a payslip of the month there are no payslip events of its own to load: the
    // other data and pay items are not read.
    std::vector<char> altri(LUNGHEZZA_RECORD, 0), causali(LUNGHEZZA_RECORD, 0);
    std::vector<char> classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
    int flagClassi = 0;
    sbPreparaTabelleEventiMese(parametri, azienda, dipendente, riferimento, altri.data(),
                               causali.data(), false, &flagClassi, classi.data());
    return fnDataSettimanaSenzaBusta(azienda, riferimento);
}

int fnEventiMeseSenzaBusta(const char* parametri, const char* azienda, const char* dipendente,
                           const char* supplementari, const char* mtele, char* riferimento,
                           int32_t dataSettimana, int moduli) {
    TabellaEventi& righe = fnTabellaEventiSenzaBusta();
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    int esito = 0;
    if (fnElaboraEventiCigBusta(righe, parametri, riferimento, azienda, dipendente, anno, mese, 0,
                                supplementari, mtele, moduli) >= 1)
        esito = 1;
    if (fnSegnaEventiCigBuste(righe, parametri, riferimento, azienda, dipendente, anno, mese, 0) >=
        1)
        esito = 1;
    // The weeks after the worker's last week are out of service: the calendar is marked as if
    // the relationship ended on the week date.
    char* cessazione = pds::posto(riferimento, bu::BU_DATA_CESSAZIONE);
    const int32_t cessazioneVera = core::caricaInt32(cessazione);
    core::salvaInt32(cessazione, dataSettimana);
    sbPreparaCalendarioMese(righe.scrittura().righe(), parametri, dipendente, riferimento);
    core::salvaInt32(cessazione, cessazioneVera);
    return esito;
}

void sbSettimaneEventiSenzaBusta(const char* parametri, int fdMtele, const char* mtele,
                                 const char* riferimento, const char* dipendente,
                                 const char* supplementari, const char* azienda,
                                 const char* altriDati, const char* causali,
                                 const char* nuovoConguaglio) {
    fnCostruisciSettimane(fnTabellaEventiSenzaBusta(), parametri, fdMtele, mtele, riferimento,
                          dipendente, supplementari, azienda, 1, GIORNI_FINESTRA, altriDati,
                          causali, nuovoConguaglio, SETTIMANE_DA_INIZIO_MESE);
    sbRiproporzionaSettimaneAccreditate(parametri, nullptr, mtele, riferimento, dipendente,
                                        azienda);
    sbRiduciMalattiaStraordinari(parametri, mtele, riferimento, causali, nuovoConguaglio,
                                 dipendente, azienda);
    if (fnIsPeriodoDaMarzo2017(parametri) == 1)
        sbValorizzaImportiEventiTeleR(parametri, azienda, dipendente, mtele);
}

}  // namespace kal::filing
