#include "payslip_engine/causali/preparazione_causali.hpp"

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
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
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
namespace sch = pds::scambio_causale_host;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr int AZIONE_CAUSALE_IN_PREPARAZIONE = 28;
constexpr const char* ARCHIVIO_TABCAE = "/usr/pag/base/tabcae";
constexpr const char* ARCHIVIO_ORARI = "/usr/pag/base/orari";

// The items whose dates and quantity the host asks when the payslip's items are prepared.
constexpr std::string_view CHIESTE_ALL_HOST[] = {"DOSAN",  "DOSAH", "MCAREN", "CARRIM", "PREAV",
                                                 "INFED",  "RICMIL", "CONOR", "CDVVGG", "CDVVHH"};

void copiaLettera(char* r, const pds::Campo& versoRiga, const char* definizione,
                  const pds::Campo& daDefinizione) {
    pds::setLettera(r, versoRiga, pds::lettera(definizione, daDefinizione));
}

// The year the arrears items of earlier years refer to, for a payslip of the year given.
int annoRiferimentoArretrati(int annoBusta) {
    if (annoBusta <= 1999) return 1997;
    if (annoBusta <= 2002) return 1998;
    if (annoBusta <= 2004) return 2002;
    return annoBusta;
}

// Step 6: the items that need their dates and quantity from the user go to the host with the
// definition work record; a positive answer brings them back into the row.
}  // namespace

void sbChiediCausaliHostPreparazione(CalcoloBustaContext* ctx) {
    char* scambio = ctx->recordLavoro;
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const int codice = codiceRiga(ctx, n);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, scambio, 0) != 1)
            continue;
        bool chiesta = pds::lettera(scambio, ca::CA_RICHIESTA_PREPARAZIONE) == 'S';
        for (std::string_view nome : CHIESTE_ALL_HOST)
            chiesta = chiesta || pds::inizia(scambio, ca::CA_CLASSE, nome);
        if (!chiesta) continue;
        char* r = riga(ctx, n);
        pds::setIntero(scambio, sch::SCH_CODICE, codice);
        pds::setData(scambio, sch::SCH_DATA_INIZIO, pds::data(r, rcb::RCB_DATA_INIZIO));
        pds::setData(scambio, sch::SCH_DATA_FINE, pds::data(r, rcb::RCB_DATA_FINE));
        pds::setDec(scambio, sch::SCH_QUANTITA, Dec{});
        ArgomentiHost argomenti;
        argomenti.buffer1 = scambio;
        if (fnChiamaHost(ctx, AZIONE_CAUSALE_IN_PREPARAZIONE, argomenti) <= 0) continue;
        pds::setData(r, rcb::RCB_DATA_INIZIO, pds::data(scambio, sch::SCH_DATA_INIZIO));
        pds::setData(r, rcb::RCB_DATA_FINE, pds::data(scambio, sch::SCH_DATA_FINE));
        pds::setDec(r, rcb::RCB_ORE, pds::dec(scambio, sch::SCH_QUANTITA));
    }
}

namespace {

// The default days or hours of a row whose quantity is zero.
void quantitaPredefinita(CalcoloBustaContext* ctx, char* r) {
    if (!pds::dec(r, rcb::RCB_ORE).zero()) return;
    const char tipo = pds::lettera(r, rcb::RCB_TIPO);
    if (tipo == 'C' && pds::lettera(r, rcb::RCB_ESPOSIZIONE) == '0') return;
    if (tipo != 'T' && tipo != 'C') return;
    const char* anagrafica = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    const bool paga2 = ctx->tabelle.codiceRetribuzioneQualifica[1] == '2';
    const bool dip1452 = pds::lettera(anagrafica, dip::DIP_FLAG_PART_TIME) == 'S';
    Dec giorni = Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
    Dec ore = pds::dec(busta, bu::BU_ORE_LAVORATE);
    if (tipo == 'T') {
        const Dec ore305 = pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
        const Dec oreGiorno = pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
        if (!ore305.zero() && pds::lettera(anagrafica, dip::DIP_TIPO_PART_TIME) == 'I' &&
            (paga2 || dip1452)) {
            // A vertical part-timer's own hours; his days follow from his daily hours.
            giorni = Dec::dividi(ore305, oreGiorno);
            ore = ore305;
        } else if (pds::lettera(anagrafica, dip::DIP_CLASSE_ORARIO) == '3' &&
                   pds::lettera(anagrafica, dip::DIP_MODO_RIPROPORZIONE) == 'S' && !paga2 &&
                   !dip1452) {
            giorni = pds::dec(anagrafica, dip::DIP_ORE_MENSILI);
            ore = pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
        }
    }
    switch (pds::lettera(r, rcb::RCB_UNITA)) {
        case 'G': pds::setDec(r, rcb::RCB_ORE, giorni); break;
        case 'H': pds::setDec(r, rcb::RCB_ORE, ore); break;
        default: break;
    }
}

}  // namespace

void sbRicaricaRighePreparate(CalcoloBustaContext* ctx, int conteggio) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return;
    char* definizione = ctx->recordLavoro;
    char* busta = ctx->recordBusta;
    for (int n = 0; n < conteggio && n < RIGHE; ++n) {
        const int codice = codiceRiga(ctx, n);
        if (codice <= 0) continue;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) !=
            1)
            continue;
        char* r = riga(ctx, n);
        std::memcpy(pds::posto(r, rcb::RCB_DESCRIZIONE),
                    pds::posto(definizione, ca::CA_DESCRIZIONE), rcb::RCB_DESCRIZIONE.lunghezza);
        sbDescrizioneRigaITMLDT(definizione, busta, pds::posto(r, rcb::RCB_DESCRIZIONE));
        copiaLettera(r, rcb::RCB_TIPO_CALCOLO, definizione, ca::CA_TIPO_CALCOLO);
        copiaLettera(r, rcb::RCB_UNITA, definizione, ca::CA_UNITA);
        copiaLettera(r, rcb::RCB_ESPOSIZIONE, definizione, ca::CA_ESPOSIZIONE);
        if (pds::intero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI) == 0 &&
            pds::lettera(definizione, ca::CA_CODICE_FISCALE) == '2')
            pds::setIntero(
                busta, bu::BU_ANNO_RIFERIMENTO_VOCI,
                annoRiferimentoArretrati(static_cast<int>(pds::intero(busta, bu::BU_ANNO))));
        quantitaPredefinita(ctx, r);
        fnCaricaRigaCausale(ctx, n, definizione);
        // The absences of the row are charged to the holiday and leave ledger.
        const char classe = pds::lettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE);
        if (classe != '2' && classe != '4' && classe != '7' &&
            fnOpzioneDittaDataDipendenteMese(ctx) == 0)
            fnScaricaAssenzeGoduteFeper(ctx, busta, ctx->recordDitta, ctx->anagraficaDipendente, n);
    }
}

int fnBustaSenzaPreparazioneCausali(const char* busta) {
    return busta != nullptr && fnIsBustaAggiuntivaTipoN(busta) == 1 ? 1 : 0;
}

void sbDescrizioneRigaITMLDT(const char* definizione, const char* busta, char* descrizione) {
    if (definizione == nullptr || busta == nullptr || descrizione == nullptr) return;
    if (pds::testo(definizione, ca::CA_CLASSE) != "ITMLDT") return;
    const int tabella = static_cast<int>(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE));
    if (tabella <= 0) return;
    std::vector<char> cassa(DIMENSIONE_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(tabella, 0, pds::tabcae::TIPO_SECONDO, ARCHIVIO_TABCAE,
                                            cassa.data(), 1) <= 0)
        return;
    const std::string_view testo = pds::testo(cassa.data(), pds::tabcae::TCE3_DESCRIZIONE_ITMLDT);
    if (testo.find_first_not_of(' ') == std::string_view::npos) return;
    const std::size_t lunghezza = rcb::RCB_DESCRIZIONE.lunghezza;
    std::memset(descrizione, ' ', lunghezza);
    std::memcpy(descrizione, testo.data(), std::min(testo.size(), lunghezza));
}

int sbConvertiUnitaRigaAssenza(CalcoloBustaContext* ctx, int n) {
    if (ctx == nullptr || n < 0 || n >= RIGHE) return 0;
    const int codice = codiceRiga(ctx, n);
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return 0;
    }
    std::vector<char> definizione(static_cast<std::size_t>(causa.lunghezzaRecord()), 0);
    if (definizione.size() < static_cast<std::size_t>(ca::tracciato.lunghezza)) {
        sbErroreLetturaArchivio(ARCHIVIO_CAUSA, isam::ELUNGHEZZA);
        return 0;
    }
    pds::setLettera(definizione.data(), ca::CA_TIPO, ' ');
    pds::setIntero(definizione.data(), ca::CA_CODICE, codice);
    const int letto =
        causa.selezionaChiave(0) == 0 ? causa.leggiEsatto(definizione) : causa.errore();
    if (letto != 0) {
        char testo[96];
        if (letto == isam::ENOREC)
            std::snprintf(testo, sizeof testo,
                          "Attenzione !! Cod. Causale <%d> non e' piu' presente in archivio",
                          codice);
        else
            std::snprintf(testo, sizeof testo,
                          " Errore %d in lettura archivio : /usr/pag/base/caus", letto);
        sbErroreBusta(99, testo);
        return 0;
    }
    const char* anagrafica = ctx->anagraficaDipendente;
    const char unitaDipendente = pds::lettera(anagrafica, dip::DIP_UNITA_ASSENZE);
    const char unitaCausale = pds::lettera(definizione.data(), ca::CA_UNITA);
    if (unitaCausale == unitaDipendente) return 0;
    const bool versoOre = unitaCausale == 'G' && unitaDipendente == 'H';
    const bool versoGiorni = unitaCausale == 'H' && unitaDipendente == 'G';
    if (!versoOre && !versoGiorni) return 0;

    // The timetable of the period: the resumption record's, else the employee's own.
    char ripresa[pds::ripres::tracciato.lunghezza] = {};
    int orario = fnLeggiRipres(static_cast<int>(pds::intero(anagrafica, dip::DIP_NUMERO)),
                               ctx->annoRiferimento, ctx->meseRiferimento, ripresa);
    if (pds::lettera(ripresa, pds::ripres::RP_TIPO) != 'R') return 0;
    if (orario == 0) orario = static_cast<int>(pds::intero(anagrafica, dip::DIP_CODICE_ORARIO));
    std::vector<char> tabellaOrario(DIMENSIONE_RECORD, 0);
    {
        isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
        if (!orari || orari.lunghezzaRecord() < pds::orari::tracciato.lunghezza) {
            sbErroreAperturaArchivio(ARCHIVIO_ORARI, orari ? isam::ELUNGHEZZA : orari.errore());
            return 0;
        }
        std::vector<char> chiave(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
        pds::setLettera(chiave.data(), pds::orari::OR_TIPO, 'A');
        pds::setIntero(chiave.data(), pds::orari::OR_CODICE, orario);
        const int rc = orari.leggiEsatto(chiave);
        if (rc != 0) {
            char testo[96];
            std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: %s", rc,
                          ARCHIVIO_ORARI);
            sbErroreBusta(99, testo);
            return 0;
        }
        std::memcpy(tabellaOrario.data(), chiave.data(),
                    std::min(chiave.size(), tabellaOrario.size()));
    }
    // The hours of the timetable's first day stand for its working day.
    const Dec oreGiorno = pds::dec(tabellaOrario.data(), pds::orari::OR_ORE_GIORNO, 0);
    if (oreGiorno.zero()) return 0;

    const char unitaCercata = versoOre ? 'H' : 'G';
    pds::setLettera(definizione.data(), ca::CA_TIPO, ' ');
    pds::setIntero(definizione.data(), ca::CA_CODICE, 1);
    for (int rc = causa.leggiDaChiave(definizione); rc == 0;
         rc = causa.leggiSuccessivo(definizione)) {
        const char* d = definizione.data();
        const char classe = pds::lettera(d, ca::CA_GRUPPO);
        if ((classe != '1' && classe != '5' && classe != '6') ||
            pds::lettera(d, ca::CA_UNITA) != unitaCercata)
            continue;
        char* r = riga(ctx, n);
        scriviParola(r, rcb::RCB_CODICE, static_cast<int32_t>(pds::intero(d, ca::CA_CODICE)));
        pds::setLettera(r, rcb::RCB_UNITA, unitaCercata);
        const Dec quantita = pds::dec(r, rcb::RCB_ORE);
        pds::setDec(r, rcb::RCB_ORE,
                    versoOre ? quantita * oreGiorno : Dec::dividi(quantita, oreGiorno));
        break;
    }
    return 0;
}

}  // namespace kal::payslip
