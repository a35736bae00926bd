/*
 * Rebuilds the working state of a stored payslip in the context. The companion records are read
 * first, then the pay-item grid is emptied and refilled from the stored item record, header rows
 * ahead of the others. Once the rows have their final numbers, each is completed from the current
 * definition of its item, and the tax-assistance step runs last on the finished grid. The
 * context's row grid, its work record and its opening data are shared by these steps, so their
 * order matters.
 */
#include "payslip_engine/imposta/compagni_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ca = pds::causa;
namespace dp = pds::dip;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr int TERNE = cb::CB_PRIMO_NUMERO.ripetizioni;

// The sickness and injury items whose row is completed before its unit is taken again.
constexpr std::string_view MALATTIA[] = {"INAOMT", "INFAMT", "INMLRP", "INMLSP", "INRCSP",
                                         "INTREM", "ITMLDT", "ITMTDT", "INRCRP", "MALDEG",
                                         "MALDEH", "HHLMAL", "GGLMAL"};
constexpr std::string_view INFORTUNIO[] = {
    "ITIFDT", "INIFIA", "CARINF", "CAREIF", "HHLINF", "GGLINF", "IFRCSP", "FEINFG",
    "FEING1", "FEING2", "FEING3", "FEING4", "FEING5", "FEINFH", "FEINTH", "FEINTG",
    "FEINH1", "FEINH2", "FEINH3", "FEINH4", "FEINH5", "INFDEG", "INFDEH"};

// Matches the whole text, so callers pass exactly six characters; families known by a prefix are
// tested apart.
bool tra(std::string_view p, std::span<const std::string_view> elenco) {
    for (std::string_view e : elenco)
        if (p == e) return true;
    return false;
}

// The recovery items whose two linked numbers stand in the slot of their digit.
int slotRecupero(std::string_view p) {
    if (p == "RECASS") return 0;
    // The digit less one is the slot: RECAS2 gives 1 and RECAS5 gives 4, leaving slot 0 to RECASS,
    // which has no digit. Other classes give -1.
    if (p.substr(0, 5) == "RECAS" && p.size() == 6 && p[5] >= '2' && p[5] <= '5') return p[5] - '1';
    return -1;
}

// Position j of the stored record into row n: code, kind, the four columns, the set mark, the
// period dates and the flag (anything but 'S' or 'N' read as 'N').
void ricostruisciRiga(CalcoloBustaContext* ctx, int n, const char* record, int j) {
    char* r = riga(ctx, n);
    scriviParola(r, rcb::RCB_CODICE, pds::intero(record, cb::CB_CODICE, j));
    pds::setLettera(r, rcb::RCB_TIPO, pds::lettera(record, cb::CB_SEGNO, j));
    pds::setDec(r, rcb::RCB_ORE, pds::dec(record, cb::CB_QUANTITA, j));
    pds::setDec(r, rcb::RCB_PERCENTUALE, pds::dec(record, cb::CB_PERCENTUALE, j));
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, pds::dec(record, cb::CB_TARIFFA, j));
    pds::setDec(r, rcb::RCB_IMPORTO, pds::dec(record, cb::CB_IMPORTO, j));
    pds::setLettera(r, rcb::RCB_BLOCCATA, pds::lettera(record, cb::CB_MARCA, j));
    pds::setData(r, rcb::RCB_DATA_INIZIO, pds::data(record, cb::CB_DATA_INIZIO, j));
    pds::setData(r, rcb::RCB_DATA_FINE, pds::data(record, cb::CB_DATA_FINE, j));
    const char flag = pds::lettera(record, cb::CB_PERIODO_CONGEDO, j);
    pds::setLettera(r, rcb::RCB_FLAG_PERIODO, flag == 'S' ? 'S' : 'N');
}

// The days of a CARRIM row's period within the payslip's month.
int giorniPeriodo(int32_t inizio, int32_t fine) {
    int a1 = 0, m1 = 0, g1 = 0, a2 = 0, m2 = 0, g2 = 0;
    char t[8];
    core::testoDaNumeroGiorno(inizio, t);
    // The date text fills all eight characters with no room for a terminator, so it is copied into
    // a string before it is scanned.
    std::sscanf(std::string(t, 8).c_str(), "%4d%2d%2d", &a1, &m1, &g1);
    core::testoDaNumeroGiorno(fine, t);
    std::sscanf(std::string(t, 8).c_str(), "%4d%2d%2d", &a2, &m2, &g2);
    // Both ends count: the 10th to the 14th of one month is 5 days. A period from 28 March to 3
    // April gives 3, the days from the start of the month in which it ends.
    return a1 == a2 && m1 == m2 ? fine - inizio + 1 : g2;
}

// The quantity of a header row before it is completed: by the employee's own hours for a monthly
// employee with his option 664, otherwise by the payslip's working days or hours.
void quantitaTestata(CalcoloBustaContext* ctx, char* r) {
    const char* a = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    const char unita = pds::lettera(r, rcb::RCB_UNITA);
    // The employee's own monthly hours are used only when set, and then only for the '2' pay code
    // of his qualification or the part-time mark.
    const bool oreProprie = pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE) != Dec{} &&
                            (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                             pds::lettera(a, dp::DIP_FLAG_PART_TIME) == 'S');
    if (pds::lettera(a, dp::DIP_CLASSE_ORARIO) == '3' &&
        pds::lettera(a, dp::DIP_MODO_RIPROPORZIONE) == 'S') {
        // Own hours become days through the daily hours: 80 hours at 8 a day are 10 days. A unit
        // other than 'G' or 'H' keeps the quantity rebuilt from the stored record, here as in the
        // other branch.
        if (unita == 'G')
            pds::setDec(r, rcb::RCB_ORE,
                        oreProprie ? Dec::dividi(pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE),
                                                 pds::dec(a, dp::DIP_ORE_GIORNALIERE))
                                   : pds::dec(a, dp::DIP_ORE_MENSILI));
        else if (unita == 'H')
            pds::setDec(r, rcb::RCB_ORE,
                        oreProprie ? pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE)
                                   : pds::dec(a, dp::DIP_ORE_TEMPO_PIENO));
    } else if (unita == 'G') {
        pds::setDec(r, rcb::RCB_ORE, Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)));
    } else if (unita == 'H') {
        pds::setDec(r, rcb::RCB_ORE, pds::dec(busta, bu::BU_ORE_LAVORATE));
    }
}

// Row n completed from the current definition of its item; a definition that cannot be read
// leaves the row as rebuilt.
void completaRiga(CalcoloBustaContext* ctx, int n) {
    // The definition goes into the context's shared work record and is overwritten by the next row
    // completed, so nothing may keep a pointer into it.
    char* definizione = ctx->recordLavoro;
    if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ', ARCHIVIO_CAUSA, definizione,
                                            0) != 1)
        return;
    char* r = riga(ctx, n);
    // The class is a fixed field, so its length is given rather than looked for through a
    // terminator.
    const std::string_view p(pds::posto(definizione, ca::CA_CLASSE), 6);
    std::memcpy(pds::posto(r, rcb::RCB_DESCRIZIONE), pds::posto(definizione, ca::CA_DESCRIZIONE),
                rcb::RCB_DESCRIZIONE.lunghezza);
    pds::setLettera(r, rcb::RCB_TIPO_CALCOLO, pds::lettera(definizione, ca::CA_TIPO_CALCOLO));
    const bool malattia = tra(p, MALATTIA) || p.substr(0, 5) == "CAREN";
    const bool infortunio = tra(p, INFORTUNIO);
    if (malattia || infortunio) {
        // The unit is written after the loading step so that the definition's value stands, and
        // the hourly override below comes after both. These rows return early, so a header row
        // among them keeps its stored quantity.
        fnCaricaRigaCausale(ctx, n, definizione);
        pds::setLettera(r, rcb::RCB_UNITA, pds::lettera(definizione, ca::CA_UNITA));
        const bool orarie = p == "ITMLDT" || p == "ITMTDT" || p == "ITIFDT";
        if (orarie && pds::lettera(ctx->anagraficaDipendente, dp::DIP_CLASSE_ORARIO) == '1')
            pds::setLettera(r, rcb::RCB_UNITA, 'H');
        return;
    }
    pds::setLettera(r, rcb::RCB_UNITA, pds::lettera(definizione, ca::CA_UNITA));
    // The order matters here: the quantity is chosen by the unit just set, and must be in the row
    // before the loading step runs.
    if (pds::lettera(r, rcb::RCB_TIPO) == 'T') quantitaTestata(ctx, r);
    fnCaricaRigaCausale(ctx, n, definizione);
}

}  // namespace

// Answers the code of the first companion read that fails, leaving the later records and the rows
// untouched. A 0 does not prove that rows were loaded: it is also the answer when the item archive
// cannot be opened or holds no record for the payslip, and then neither completion nor the
// tax-assistance step runs.
int fnCaricaDatiCompagniBusta(CalcoloBustaContext* ctx, char* altriDati, int conNuovoConguaglio) {
    const char* busta = ctx->recordBusta;
    if (const int rc = labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati, 1, 0); rc != 0)
        return rc;
    if (conNuovoConguaglio != 0) {
        if (const int rc = labor::files::fnLAVAccessoDatiNuovoConguaglioW32(
                busta, ctx->datiNuovoConguaglio, 1, 0);
            rc != 0)
            return rc;
    }
    if (const int rc =
            labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, ctx->recordRBuste, 1, 0);
        rc != 0)
        return rc;
    if (const int rc =
            labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, ctx->datiSBuste, 5, 0);
        rc != 0)
        return rc;
    if (const int rc =
            labor::files::fnLAVAccessoDatiArchivioBusteCE_W32(busta, ctx->datiBusteCE, 5, 0);
        rc != 0)
        return rc;

    // The grid is emptied before the item record is looked for, so a payslip without one ends with
    // no rows rather than those of the payslip handled before.
    for (int n = 0; n < RIGHE; ++n)
        fnEliminaRigaCausale(ctx, n);

    std::vector<char> record(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    {
        isam::ArchivioAperto cbuste("cbuste", 'r', 'm');
        if (!cbuste) {
            char testo[80];
            std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: cbuste",
                          cbuste.errore());
            sbErroreBusta(99, testo);
            return 0;
        }
        for (const pds::Campo* c :
             {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
            pds::copia(record.data(), busta, *c);
        // The key fields copied from the payslip are completed with the record kind 'C'; the exact
        // read then fills the same buffer.
        pds::setLettera(record.data(), cb::CB_TIPO, 'C');
        if (cbuste.leggiEsatto(record) != 0) return 0;
    }
    const char* c = record.data();
    std::memcpy(ctx->righeNote, pds::posto(c, cb::CB_RIGHE_NOTE), sizeof ctx->righeNote);
    std::memcpy(ctx->uscita1705, pds::posto(c, cb::CB_OPZIONE_NUMERO), 2);
    std::memcpy(ctx->uscita1707, pds::posto(c, cb::CB_CHIAVE_QUALIFICA), 2);

    int n = 0;
    // The whole record is scanned for header rows, past empty positions too. Stored kinds C, T, C
    // thus become rows T, C, C. Each position yields at most one row over the two passes, so `n`
    // cannot run past the grid.
    for (int j = 0; j < RIGHE; ++j) {
        if (pds::intero(c, cb::CB_CODICE, j) != 0 && pds::lettera(c, cb::CB_SEGNO, j) == 'T')
            ricostruisciRiga(ctx, n++, c, j);
    }
    int terna = 0;
    std::vector<char> definizione(DIMENSIONE_RECORD);
    // Unlike the header pass, this one ends at the first empty position.
    for (int j = 0; j < RIGHE && pds::intero(c, cb::CB_CODICE, j) != 0; ++j) {
        if (pds::lettera(c, cb::CB_SEGNO, j) != 'C') continue;
        // An item whose definition cannot be read is dropped without advancing `n`, so the rows
        // stay compact. A header row is kept in that case, only not completed.
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(c, cb::CB_CODICE, j), 0, ' ',
                                                ARCHIVIO_CAUSA, definizione.data(), 0) != 1)
            continue;
        ricostruisciRiga(ctx, n, c, j);
        char* r = riga(ctx, n);
        const std::string_view p(pds::posto(definizione.data(), ca::CA_CLASSE), 6);
        if (p.substr(0, 5) == "LADOM") {
            // The linked numbers are stored by order of these items and not by row position: the
            // first LADOM row takes set 0, the second set 1. Rows beyond the stored sets stay in
            // the grid without numbers.
            if (terna < TERNE) {
                scriviParola(r, rcb::RCB_TERNA, pds::intero(c, cb::CB_PRIMO_NUMERO, terna), 0);
                scriviParola(r, rcb::RCB_TERNA, pds::intero(c, cb::CB_CODICE_CASSA_EDILE, terna),
                             1);
                scriviParola(r, rcb::RCB_TERNA, pds::intero(c, cb::CB_CODICE_CASSA_EDILE_2, terna),
                             2);
                ++terna;
            }
        } else if (const int s = slotRecupero(p); s >= 0) {
            // The slot comes from the item's own digit and not from its place in the record. Words
            // 1 and 2 are filled here; word 0 belongs to the LADOM case.
            scriviParola(r, rcb::RCB_TERNA, pds::intero(c, cb::CB_CODICE_CASSA_EDILE, s), 1);
            scriviParola(r, rcb::RCB_TERNA, pds::intero(c, cb::CB_CODICE_CASSA_EDILE_2, s), 2);
        } else {
            const char marcatore = pds::lettera(c, cb::CB_MARCATORE, j);
            // Other letters are not carried over, so the row keeps what it had in that field.
            if (marcatore == 'X' || marcatore == 'Y')
                pds::setLettera(r, rcb::RCB_FORZATURA, marcatore);
            if (p == "MCAREN") ctx->apertura.giorniCarenzaAttivi = 1;
            // Uses the period dates just rebuilt into the row. With more than one such row the
            // last one's days remain, since the value is replaced and not added up.
            if (p == "CARRIM")
                Dec::daIntero(giorniPeriodo(pds::data(r, rcb::RCB_DATA_INIZIO),
                                            pds::data(r, rcb::RCB_DATA_FINE)))
                    .salva(ctx->apertura.giorniRimborsoMalattia, 7);
        }
        ++n;
    }
    // Completion waits until the row numbers are final and covers header rows and pay items alike.
    for (int i = 0; i < n; ++i)
        completaRiga(ctx, i);

    // The outcome check is an argument, so it runs before the calculation that receives its
    // answer. Both are skipped when the variation flag is set.
    if (ctx->flagVariazione == 0)
        fnCalcolaAssistenzaFiscale730(ctx, ctx->recordBusta, 1,
                                      fnControllaEsitoRimborsiAssistenzaFiscale(ctx, 0));
    return 0;
}

}  // namespace kal::payslip
