/*
 * Adds to a payslip of 2021 or later the wage-supplement rows for events of 2020, valued with the
 * employee's 2019 figures. The linked events are gathered first, then each one is turned into
 * days, a daily value and a capped amount, which go into an L020 row and, for a full month, into
 * an F110 row as well. Both rows pass through one setter that finds its row by DM10 code, month
 * and year, so computing the payslip again replaces a row instead of adding another.
 */
#include "payslip_engine/causali/righe_cig_2020.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/causale_cig.hpp"
#include "payslip_engine/cig/righe_cig_2020.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ba = pds::busanfp;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dc = pds::dipc;
namespace di = pds::dip;
namespace eb = pds::evcigbs;

constexpr int LUNGHEZZA_RECORD = 2048;

constexpr int LUNGHEZZA_DIPC = 4096;

// A whole month of the wage supplement counts 26 days.
constexpr int GIORNI_MESE_CIG = 26;

constexpr int ANNO_EVENTI = 2020;

constexpr int ANNO_DATI = 2019;

// The tables of the C data that hold the 2019 figures.
const pds::Campo& tabellaDipc(int tabella) {
    // Any index other than 0 and 1 falls to the monthly table.
    switch (tabella) {
        case 0:
            return dc::DC_ANF_LUGLIO_DICEMBRE;
        case 1:
            return dc::DC_ANF_GENNAIO_GIUGNO;
        default:
            return dc::DC_ANF_INPS_MENSILE;
    }
}

int raccogliLegame(const char* record, void* dati) {
    // Copies the record's bytes, so the links stay usable once the scan is over and the archive
    // closed.
    static_cast<std::vector<std::vector<char>>*>(dati)->emplace_back(
        record, record + ev_cig_busta::LUNGHEZZA);
    return 1;
}

std::string_view dm10Definizione(int codice, char* definizione) {
    // The text returned is a view into `definizione` and holds only until the next read into that
    // buffer. An item that cannot be read gives an empty text, which matches neither of the codes
    // used below.
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) != 1)
        return {};
    return pds::testo(definizione, ca::CA_CODICE_DM10);
}

}  // namespace

int fnImpostaRigaCodiceDM10(CalcoloBustaContext* ctx, char* altriDati, const char* dm10, int mese,
                            int anno, const char* quantita, const char* unitario,
                            const char* importo) {
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    int n = -1;
    int libera = -1;
    // Walks the whole table and does not stop at a free row: the first free one is only
    // remembered, so a matching row further down is still found and preferred.
    for (int j = 0; j < riga_causale::NUMERO_RIGHE; ++j) {
        if (codiceRiga(ctx, j) == 0) {
            if (libera < 0) libera = j;
            continue;
        }
        // The code test must come first: it loads the definition from which the month and year
        // tests then read.
        if (dm10Definizione(codiceRiga(ctx, j), definizione.data()) == dm10 &&
            pds::intero(definizione.data(), ca::CA_MESE_RIFERIMENTO) == mese &&
            pds::intero(definizione.data(), ca::CA_ANNO_RIFERIMENTO) == anno) {
            n = j;
            break;
        }
    }
    if (n < 0) n = libera;
    if (n < 0) return 0;
    // Clears what the row held, so that the new item does not inherit figures of the old one.
    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    if (fnLeggiCausaleDM10MeseAnno(dm10, mese, anno, definizione.data()) != 1) return 0;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione.data(), ca::CA_CODICE)) != 0)
        return 0;
    sbImpostaRigaDaDefinizione(ctx, n, definizione.data(), 'C');
    char* r = riga(ctx, n);
    std::memcpy(pds::posto(r, rcb::RCB_ORE), quantita, 7);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), unitario, 7);
    const Dec valore = Dec::carica(importo, 7);
    // `importo` comes in unsigned and takes the row's sign: 400.00 on a '-' item is stored as
    // -400.00. Quantity and unit value are copied as they are.
    setDec(r, rcb::RCB_IMPORTO, lettera(r, rcb::RCB_SEGNO) == '-' ? -valore : valore);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    // Needs n to be still the row just set, so it runs before the compaction, which can move it.
    sbImponibileTFRCausale(ctx, altriDati, n);
    sbCompattaRigheCausali(ctx);
    return 1;
}

void sbVerificaEventiCigBusta(CalcoloBustaContext* ctx, int azienda, char* busta, char* altriDati) {
    // 1.
    if (lettera(busta, bu::BU_FLAG_CALCOLO) == 'N' || pds::intero(busta, bu::BU_ANNO) < 2021)
        return;
    // 2.
    std::vector<char> dati2019(LUNGHEZZA_DIPC, '\0');
    // Without the 2019 data there is no daily value and no ceiling, so no row can be valued.
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dati2019.data(), ANNO_DATI, pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) != 0)
        return;
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(0, percorso) <= 0) return;
    // The links are read first: the rows are set with the archive closed.
    std::vector<std::vector<char>> legami;
    fnScorriRecordEvCigBs(percorso, busta, raccogliLegame, &legami);
    // 3.
    for (const std::vector<char>& l : legami) {
        if (fnEventoCigFebAprile2020(azienda, busta, l.data(), 1) != 1) continue;
        const int32_t primo = pds::data(l.data(), eb::EB_DATA_INIZIO);
        const int32_t ultimo = pds::data(l.data(), eb::EB_DATA_FINE);
        // The event counts for the month of its last day; that month selects the 2019 figures and
        // identifies the rows.
        const int mese = core::dataDaNumero(ultimo).mese;
        ImportiMese2019 posti{};
        sbOffsetImportiMese2019(mese, &posti);
        const Dec massimale =
            dec(dati2019.data(), tabellaDipc(posti.tabellaMassimale), posti.slotMassimale);
        const Dec giornaliero =
            dec(dati2019.data(), tabellaDipc(posti.tabellaGiornaliero), posti.slotGiornaliero);
        // Both figures are needed: a zero ceiling would cut the amount to nothing, and a zero
        // daily value would give a row without worth.
        if (massimale.zero() || giornaliero.zero()) continue;
        const int giorni = fnGiorniCigCovid(primo, ultimo);
        if (giorni == 0) continue;
        char quantita[7], unitario[7], importo[7];
        scrivi(quantita, Dec::daIntero(giorni));
        scrivi(unitario, giornaliero);
        // With a daily value of 40.00 and a ceiling of 900.00, 10 days give 400.00, while 26 days
        // give 1040.00 and are cut to 900.00. The unit value stays 40.00, so quantity times unit
        // can exceed the amount.
        scrivi(importo, std::min(giornaliero * Dec::daIntero(giorni), massimale));
        // 4.
        fnImpostaRigaCodiceDM10(ctx, altriDati, "L020", mese, ANNO_EVENTI, quantita, unitario,
                                importo);
        // 5. A full month paid over every position of the person.
        int pagati = 0;
        // Counts by the person's code and not by the employee number, so that days paid under
        // several positions add up.
        sbGiorniRetribuitiCodiceFiscale(
            azienda, pds::posto(ctx->anagraficaDipendente, di::DIP_CODICE_LAVORATORE), mese,
            ANNO_EVENTI, &pagati);
        std::vector<char> anfp(LUNGHEZZA_RECORD, '\0');
        // The archive is asked only when no paid days were found: 26 days counted, or 0 counted
        // and 26 in the archive, set the F110 row; 20 days counted do not, whatever the archive
        // holds.
        if (pagati == GIORNI_MESE_CIG ||
            (pagati == 0 &&
             fnLeggiGiorniBusAnfp(azienda, busta, mese, ANNO_EVENTI, anfp.data()) == 1 &&
             pds::intero(anfp.data(), ba::BA_GIORNI) == GIORNI_MESE_CIG))
            fnImpostaRigaCodiceDM10(ctx, altriDati, "F110", mese, ANNO_EVENTI, quantita, unitario,
                                    importo);
    }
}

}  // namespace kal::payslip
