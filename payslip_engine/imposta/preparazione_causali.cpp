#include "payslip_engine/imposta/preparazione_causali.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/causali/causali_contratto.hpp"
#include "payslip_engine/causali/causali_tainqcoe.hpp"
#include "payslip_engine/causali/definizioni_causali.hpp"
#include "payslip_engine/causali/elementi_aggiuntivi.hpp"
#include "payslip_engine/causali/indennita_vitto.hpp"
#include "payslip_engine/causali/personalizzazione_righe.hpp"
#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/causali/riga_retfig.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/filtro_codici_righe.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/causali_eventi_presenze.hpp"
#include "payslip_engine/eventi/lavoro_domicilio.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/imposta/causali_addizionali.hpp"
#include "payslip_engine/imposta/causali_ulteriori.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/scambio_causale_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/ritenute_assistenza_730.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

// The surcharges of a direct transfer, by what the search says the other company's payslip
// already carries.
struct AddizionalePassaggio {
    const char* personalizzazione;
    int selezione;
    int32_t PassaggioDirettoEsito::*giaTrattenuta;
};

constexpr AddizionalePassaggio ADDIZIONALI_PASSAGGIO[] = {
    {"COMUN ", 0, &PassaggioDirettoEsito::conComunale},
    {"REGION", 1, &PassaggioDirettoEsito::conRegionale},
    {"COMACC", 2, &PassaggioDirettoEsito::conAccontoComunale}};

int aziendaDelContesto(const CalcoloBustaContext* ctx) {
    return std::atoi(ctx->codiceDittaTesto);
}

// The surcharge and tax-assistance withholdings of a month, in the order they take the rows.
using Ritenuta = labor::Ritenuta730;

constexpr const auto& RITENUTE_PRIMA_ACCONTO = labor::RITENUTE_730_PRIMA_ACCONTO;

constexpr const auto& RITENUTE_DOPO_ACCONTO = labor::RITENUTE_730_DOPO_ACCONTO;

// The 730 credits refunded in the payslip, in the order they take the rows, each with the amount
// the compensation of the month left to refund.
constexpr const char* RIMBORSI_730[] = {"IRPVER", "IRPVEC", "ADDREG", "ADDCOM", "TASACC",
                                        "TASACO", "ADCREG", "ADCCOM", "AACOMD", "AACOMC",
                                        "IMPVER", "IMPVEC", "CEDVER", "CEDVEC"};

// The first definition of the open archive whose personalisation is `nome` (six characters, blank
// padded), read on the personalisation key from code 0. 1 found (into `definizione`), 0 missing
// (reported), -1 read error (reported).
int primaDefinizione(isam::ArchivioAperto& causa, std::string_view nome, char* definizione) {
    if (causa.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE) != 0) {
        sbErroreLetturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return -1;
    }
    std::vector<char> immagine(static_cast<std::size_t>(causa.lunghezzaRecord()), 0);
    if (immagine.size() < static_cast<std::size_t>(ca::tracciato.lunghezza)) {
        sbErroreLetturaArchivio(ARCHIVIO_CAUSA, isam::ELUNGHEZZA);
        return -1;
    }
    pds::setTesto(immagine.data(), ca::CA_CLASSE, nome);
    pds::setLettera(immagine.data(), ca::CA_TIPO, '\0');
    pds::setIntero(immagine.data(), ca::CA_CODICE, 0);
    const int rc = causa.leggiDaChiave(immagine);
    if (rc == 0 && pds::testo(immagine.data(), ca::CA_CLASSE) == nome) {
        std::memcpy(definizione, immagine.data(), ca::tracciato.lunghezza);
        return 1;
    }
    if (rc != 0 && rc != isam::ENOREC && rc != isam::ENOCURR) {
        sbErroreLetturaArchivio(ARCHIVIO_CAUSA, rc);
        return -1;
    }
    fnSegnalaPersonalizzazioneAssente(std::string(nome).c_str());
    return 0;
}

// Inserts at row `*conteggio` the first definition of the personalisation as a calculated row
// (unless the payslip kind refuses it) and hands the row to `completa`. false when nothing was
// inserted; `*errore` tells a read error that ends the step.
template <class Completa>
bool inserisciPrimaDefinizione(CalcoloBustaContext* ctx, isam::ArchivioAperto& causa,
                               std::string_view nome, int* conteggio, bool* errore,
                               Completa completa) {
    *errore = false;
    if (*conteggio < 0 || *conteggio >= RIGHE) return false;
    char definizione[DIMENSIONE_RECORD] = {};
    const int trovata = primaDefinizione(causa, nome, definizione);
    if (trovata < 0) *errore = true;
    if (trovata != 1) return false;
    if (fnCausaleEsclusaTipoBusta(ctx, static_cast<int>(pds::intero(definizione, ca::CA_CODICE))) !=
        0)
        return false;
    const int n = *conteggio;
    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    completa(riga(ctx, n), definizione);
    ++*conteggio;
    return true;
}

// Step 10: the TFR-advance item of an employee hired in the period.
void inserisciAnticipoTfr(CalcoloBustaContext* ctx, int* conteggio, bool* fermati) {
    *fermati = false;
    const char* anagrafica = ctx->anagraficaDipendente;
    const char classe = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE);
    if (classe == '2' || classe == '4' || ctx->assuntoNelPeriodo != 1) return;
    const int giorni = ctx->giornoAssunzione;
    const bool aggiuntiva = pds::lettera(ctx->recordBusta, bu::BU_GENERE) == 'A';
    if (!((giorni > 0 && !aggiuntiva) || (ctx->tipoConguaglio != 0 && ctx->tipoConguaglio != 3)))
        return;
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        *fermati = true;
        return;
    }
    const std::string_view paga(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    const bool dip1452 = pds::lettera(anagrafica, dip::DIP_FLAG_PART_TIME) == 'S';
    const bool orario3 = pds::lettera(anagrafica, dip::DIP_CLASSE_ORARIO) == '3';
    const char* nome = nullptr;
    if (orario3 && pds::lettera(anagrafica, dip::DIP_MODO_RIPROPORZIONE) == 'S' && paga != "O2" &&
        paga != "I2" && !dip1452 && giorni > 0)
        nome = "ASTFR ";
    else if (pds::lettera(anagrafica, dip::DIP_TIPO_PART_TIME) == 'I' &&
             !pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE).zero() && orario3 && giorni > 0)
        nome = "ASTFRP";
    if (nome == nullptr) return;
    bool errore = false;
    inserisciPrimaDefinizione(ctx, causa, nome, conteggio, &errore, [&](char* r, const char*) {
        const char unita = pds::lettera(r, rcb::RCB_UNITA);
        if (unita == 'G') {
            pds::setDec(r, rcb::RCB_ORE, Dec::daIntero(giorni));
        } else if (unita == 'H') {
            char ore[7];
            fnMoltiplicaDecimalePerIntero(giorni, pds::posto(anagrafica, dip::DIP_ORE_GIORNALIERE),
                                          ore);
            std::memcpy(pds::posto(r, rcb::RCB_ORE), ore, sizeof ore);
        }
    });
}

}  // namespace

// The surcharges of a direct transfer the other company's payslip does not carry yet.
void inserisciAddizionaliPassaggio(CalcoloBustaContext* ctx, int* conteggio,
                                   isam::ArchivioAperto& causa) {
    const char* busta = ctx->recordBusta;
    PassaggioDirettoEsito esito{};
    esito.cosaRaccogliere = RACCOGLI_ADDIZIONALI;
    fnBustaRapportoPassaggioDiretto(aziendaDelContesto(ctx),
                                    static_cast<int>(pds::intero(busta, bu::BU_ANNO)),
                                    static_cast<int>(pds::intero(busta, bu::BU_DIPENDENTE)),
                                    static_cast<int>(pds::intero(busta, bu::BU_MESE)), &esito);
    for (const AddizionalePassaggio& a : ADDIZIONALI_PASSAGGIO)
        if (esito.*a.giaTrattenuta == 0)
            fnInserisciCausaleAddizionale(ctx, a.personalizzazione, a.selezione, ' ', conteggio,
                                          causa);
}

int fnInserisciCausaliDopoRicarica(CalcoloBustaContext* ctx, int* conteggio) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || conteggio == nullptr) return 0;
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const bool passaggioDiretto = pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5';

    // 10. The TFR advance of an employee hired in the period.
    bool fermati = false;
    inserisciAnticipoTfr(ctx, conteggio, &fermati);
    if (fermati) return -1;

    // 11-15. The COVEL and recovery items and the withholdings, from one opening of the
    // definitions.
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (causa) {
        bool errore = false;
        if (pds::lettera(anagrafica, dip::DIP_COVEL) == 'S')
            inserisciPrimaDefinizione(
                ctx, causa, "COVEL ", conteggio, &errore, [](char* r, const char* definizione) {
                    pds::setDec(r, rcb::RCB_PERCENTUALE,
                                pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA));
                });
        const Dec recupero = Dec::carica(ctx->preparazione.importoRecuperoCompenso, 7);
        if (!recupero.zero())
            inserisciPrimaDefinizione(ctx, causa, "RECOM ", conteggio, &errore,
                                      [&](char* r, const char*) {
                                          pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, recupero);
                                          pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
                                      });

        // 12. The 730 tax assistance of the month: the credits are set against the debts where
        // the office asks for it, also on the termination payslip that must refund a net credit.
        fnCalcolaAssistenzaFiscale730(ctx, busta, 1,
                                      fnControllaEsitoRimborsiAssistenzaFiscale(ctx, 0));

        // 13. The surcharges of the other payslips of a direct transfer.
        if (passaggioDiretto) inserisciAddizionaliPassaggio(ctx, conteggio, causa);

        // 14. The withholdings of the month, unless the employee was hired in it with his
        // withholdings suspended.
        if (fnAssuntoEntroMeseConFlag(
                dip::DIP_RITENUTE_SOSPESE, static_cast<int>(pds::intero(busta, bu::BU_ANNO)),
                static_cast<int>(pds::intero(busta, bu::BU_MESE)),
                static_cast<int>(pds::intero(anagrafica, dip::DIP_NUMERO))) == 0) {
            for (const Ritenuta& r : RITENUTE_PRIMA_ACCONTO)
                fnInserisciCausaleAddizionale(ctx, r.personalizzazione, r.selezione, r.segno,
                                              conteggio, causa);
            fnRimborsoAccontiIrpef2011(ctx, conteggio, causa);
            for (const Ritenuta& r : RITENUTE_DOPO_ACCONTO)
                fnInserisciCausaleAddizionale(ctx, r.personalizzazione, r.selezione, r.segno,
                                              conteggio, causa);
        }

        // 15. The refunds of the 730 credits that the compensation left.
        for (const char* nome : RIMBORSI_730)
            if (const char* credito = fnImportoCredito730(ctx, nome); credito != nullptr)
                fnInserisciCausaleAssistenzaFiscale(ctx, nome, credito, conteggio, causa);
    }

    // 16. The home-work rows of the main base payslip.
    if (pds::lettera(anagrafica, dip::DIP_LAVORO_DOMICILIO) == 'S' &&
        pds::intero(busta, bu::BU_NUMERO) == 0 && pds::lettera(busta, bu::BU_GENERE) == 'B')
        fnAggiornaArchivioDomi(ctx, *conteggio, 0);

    return *conteggio;
}

}  // namespace kal::payslip
