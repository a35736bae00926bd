#include "filing_engine/driver/stampe.hpp"

#include <cstdio>
#include <string>

#include "filing_engine/archives/avanzamento_stampa.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/righe_stampa_arretrati.hpp"
#include "filing_engine/company_items/stampa_dm10_virtuale.hpp"
#include "filing_engine/declarants/stampa_dmag_virtuale.hpp"
#include "filing_engine/exemptions/archivio_esonero_190.hpp"
#include "filing_engine/exemptions/stampa_esonero_190.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "filing_engine/reconciliation/stampa_quadratura_azienda.hpp"
#include "filing_engine/reconciliation/stampa_quadratura_dipendenti.hpp"
#include "filing_engine/reliefs/stampa_arretrati_r668.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/stampa_cf03.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/isam/isam.hpp"

extern "C" int32_t sbStampaDmagVirtualeW32(char* stampa) {
    using namespace kal::filing;
    const RequisitiStampa requisiti{"lav", "lav", "lavditte"};
    const uint32_t finestra =
        static_cast<uint32_t>(kal::pds::intero(stampa, kal::pds::stampa_parametri::SP_FINESTRA));
    return fnCicloStampaAziende(
        stampa, requisiti,
        [finestra](char* s, const AziendaInStampa& azienda) {
            char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
            sbNomeAziendaStampa(azienda.record, nome);
            char testo[80];
            std::snprintf(testo, sizeof testo, "Azienda    [%4d] [%-35.35s]|", azienda.azienda,
                          nome);
            sbMostraProgresso(finestra, testo);
            const int stampati = fnStampaDmagVirtualeAzienda(s, azienda.record);
            if (stampati > 0) fnChiamaCallbackStampa(s, SLOT_AVANZA_STAMPA, 0);
            return stampati;
        },
        UsoRisultati::FermaSeNegativo);
}

extern "C" void sbStampaQuadraturaAziW32(char* stampa) {
    using namespace kal::filing;
    const int somma = fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "lav", "lavditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaQuadraturaAziAzienda(s, azienda.record, 1);
        },
        UsoRisultati::Somma);
    sbChiusuraStampaQuadratura(stampa, somma);
}

extern "C" void sbStampaQuadraturaAziCauW32(char* stampa) {
    using namespace kal::filing;
    const int somma = fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "lav", "lavditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaQuadraturaAziAzienda(s, azienda.record, 2);
        },
        UsoRisultati::Somma);
    sbChiusuraStampaQuadratura(stampa, somma);
}

extern "C" void sbStampaDettaglioVersamentoCF03W32(char* stampa) {
    using namespace kal::filing;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"pag", "pag", "ditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaDettaglioVersamentoCF03Azienda(s, azienda.record);
        },
        UsoRisultati::FermaSeNegativo);
}

extern "C" void sbStampaQuadraturaDipW32(char* stampa) {
    using namespace kal::filing;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "lav", "lavditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaQuadraturaDipAzienda(s, azienda.record);
        },
        UsoRisultati::Somma);
}

extern "C" void sbStampaDm10Virtuale(char* stampa) {
    using namespace kal::filing;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "pag", "ditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaDm10VirtualeAzienda(s, azienda.record);
        },
        UsoRisultati::Somma);
}

extern "C" void sbStampaArretratiR668W32(char* stampa) {
    using namespace kal::filing;
    // With no company selected the loop makes nothing and nothing is deleted.
    const bool conAziende =
        kal::pds::intero(stampa, kal::pds::stampa_parametri::SP_NUMERO_DITTE) >= 1;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"pag", "pag", "ditte", 2017},
        [](char* s, const AziendaInStampa& azienda) {
            // The amounts are rounded in the company's currency of 2017.
            statoCalcolo().gestioneEuro = azienda.gestioneEuro;
            const int fd = fnCreaArchivioArretratiR668();
            if (fd < 0) return fd;
            kal::isam::isamcl(fd);
            return fnStampaArretratiR668Azienda(s, azienda.record);
        },
        UsoRisultati::FermaSeNegativo);
    if (conAziende) sbCancellaFileArchivio(percorsoArchivioHome("arr668st").c_str());
}

extern "C" void sbStampaEsoneroLegge190_2014W32(char* stampa, int32_t prospetto) {
    using namespace kal::filing;
    const bool conAziende =
        kal::pds::intero(stampa, kal::pds::stampa_parametri::SP_NUMERO_DITTE) >= 1;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"pag", "pag", "ditte"},
        [prospetto](char* s, const AziendaInStampa& azienda) {
            statoCalcolo().gestioneEuro = azienda.gestioneEuro;
            const int fd = fnCreaArchivioEsonero190();
            if (fd < 0) return fd;
            kal::isam::isamcl(fd);
            return fnStampaEsonero190Azienda(s, azienda.record, prospetto);
        },
        UsoRisultati::FermaSeNegativo);
    if (conAziende) sbCancellaFileArchivio(percorsoArchivioHome("eso190st").c_str());
}
