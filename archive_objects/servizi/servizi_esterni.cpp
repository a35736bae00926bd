#include "archive_objects/servizi/servizi_esterni.hpp"

#include <memory>
#include <string_view>

#include "archive_objects/base/servizi_contabili.hpp"
#include "archive_objects/servizi/azienda_contabile.hpp"
#include "archive_objects/servizi/causali_magazzino.hpp"
#include "archive_objects/servizi/codice_a_barre.hpp"
#include "archive_objects/servizi/coefficienti_redditivita.hpp"
#include "archive_objects/servizi/compagni_scadenze.hpp"
#include "archive_objects/servizi/decifratura_password.hpp"
#include "archive_objects/servizi/movimenti_iva.hpp"
#include "archive_objects/servizi/piano_conti.hpp"
#include "archive_objects/servizi/registro_anagrafiche.hpp"
#include "archive_objects/servizi/registro_web.hpp"
#include "archive_objects/servizi/selettore_codici_iva.hpp"
#include "archive_objects/servizi/sincronizzazione_cli_for.hpp"
#include "archive_objects/servizi/tabelle_codici.hpp"
#include "archive_objects/servizi/utente_corrente.hpp"
#include "archive_objects/servizi/variazioni_cli_for.hpp"
#include "archive_objects/tabelle_generali/configurazione_servizi.hpp"

namespace kal::archivi {

namespace {

// The grouping codes are made under the accounting library's name and the customer and
// supplier library's: both are the company's one table.
bool raggruppamenti(std::string_view progId) {
    return progId == PROGID_RAGGRUPPAMENTI || progId == "KalLedgerObjects10.cCntBusRAGGRUP";
}

}  // namespace

void installaServiziEsterni() {
    impostaCreaControlloCodiceABarre([] { return std::make_unique<ControlloCodiceABarreEan>(); });
    impostaCreaShellUtilita([] { return std::make_unique<UtenteDelProcesso>(); });
    impostaCreaWebLog([] { return std::make_unique<RegistroWebNominativi>(); });
    impostaCreaAzienda([] { return std::make_unique<AziendaDaRecord>(); });
    impostaCreaTabellaPaesi([](std::string_view progId) -> std::unique_ptr<TabellaPaesi> {
        if (progId == PROGID_ISO) return std::make_unique<TabellaPaesiArchivio>(tabellaPaesiIso());
        if (progId == PROGID_PAESI)
            return std::make_unique<TabellaPaesiArchivio>(tabellaPaesiEsteri());
        return nullptr;
    });
    impostaCreaArchivioCodici([](std::string_view progId) -> std::unique_ptr<ArchivioCodici> {
        if (raggruppamenti(progId))
            return std::make_unique<ArchivioCodiciAzienda>(archivioRaggruppamenti());
        if (progId == PROGID_RITENUTE)
            return std::make_unique<ArchivioCodiciAzienda>(archivioRitenute());
        return nullptr;
    });
    impostaCoefficienteRedditivita(coefficienteRedditivita);
    impostaCreaPianoDeiConti([] { return std::make_unique<SaldiPianoDeiConti>(); });
    // Of the accounting services, the deviations between periods, the routines that keep the
    // customers' and suppliers' accounts and master data in step, and the alignment of their
    // dated variations.
    ServiziContabili servizi = serviziContabili();
    servizi.WsbCntCalcolaScostamentoPeriodiCliFor = calcolaScostamentoPeriodi;
    installaSincronizzazioneCliFor(servizi);
    installaAllineamentoVariazioni(servizi);
    impostaServiziContabili(std::move(servizi));
    impostaCreaRegistroAnagrafiche([] { return std::make_unique<RegistroAnagraficheArchivio>(); });
    impostaCreaContiPianoDeiConti([] { return std::make_unique<ContiPianoDeiContiAzienda>(); });
    impostaCreaFlussiFinanziari([] { return std::make_unique<FlussiFinanziariAzienda>(); });
    impostaCreaClientiParcellazione([] { return std::make_unique<ClientiParcellazioneStudio>(); });
    impostaCreaContiCorrentiSoggetti(
        [] { return std::make_unique<ContiCorrentiSoggettiAzienda>(); });
    impostaCreaRegistrazioniPrimaNota(
        [] { return std::make_unique<RegistrazioniPrimaNotaAzienda>(); });
    impostaCreaCollegamentiPrimaNota(
        [] { return std::make_unique<CollegamentiPrimaNotaAzienda>(); });
    impostaCreaSelettoreCodiciIva([] { return std::make_unique<SelettoreCodiciIvaVista>(); });
    impostaCreaArchivioMovimentiIva(
        [](std::string_view progId) -> std::unique_ptr<ArchivioMovimentiIva> {
            using G = MovimentiIvaAzienda::Genere;
            const std::pair<std::string_view, G> generi[] = {
                {PROGID_AZIENDE_CONTABILITA, G::AziendeContabilita},
                {PROGID_AZIENDE_AGENZIE, G::AziendeAgenzie},
                {PROGID_IVA_CONTABILITA, G::IvaContabilita},
                {PROGID_IVA_AGENZIE, G::IvaAgenzie},
                {PROGID_MOVIMENTI_BEU, G::Beu},
                {PROGID_FILIALI, G::Filiali}};
            for (const auto& [nome, genere] : generi)
                if (progId == nome) return std::make_unique<MovimentiIvaAzienda>(genere);
            return nullptr;
        });
    impostaCreaOggettoContabileGruppoIva(
        [](std::string_view progId) -> std::unique_ptr<OggettoContabileGruppoIva> {
            using G = OggettoContabileAzienda::Genere;
            const std::pair<std::string_view, G> generi[] = {
                {"KalLedgerObjects1.cCntBusAZIE", G::Aziende},
                {"KalLedgerObjects1.cCntBusCREDITI", G::Crediti},
                {"KalLedgerObjects1.cCntBusCNTIAT", G::Attivita},
                {"KalLedgerObjects1.cCntBusIVA", G::DatiIva},
                {"KalLedgerObjects1.cCntBusCNTIFI", G::Filiali},
                {"KalLedgerObjects1.cCntBusCNTCPE", G::Periodi},
                {"KalLedgerObjects1.cCntBusCNTPRN", G::PrimaNota}};
            for (const auto& [nome, genere] : generi)
                if (progId == nome) return std::make_unique<OggettoContabileAzienda>(genere);
            return nullptr;
        });
    impostaCreaDecifraturaPassword([] { return std::make_unique<DecifraturaNonDisponibile>(); });
    // Of the areas a causal links to, the warehouse's: the others' libraries are not installed,
    // and their steps complete nothing.
    impostaCreaLettoreCausaleCollegata(
        [](std::string_view progId) -> std::unique_ptr<LettoreCausaleCollegata> {
            if (progId == ARCHIVIO_CAUSALI_MAGAZZINO)
                return std::make_unique<LettoreCausaliMagazzino>();
            return nullptr;
        });
}

}  // namespace kal::archivi
